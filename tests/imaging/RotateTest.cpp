/*
 * Tests RotateDib by building small uncompressed BMP blocks in memory from a pixel function,
 * turning them, and comparing the result with a picture built directly from the turned function.
 * MakePicture lays out the header, the full colour table and the padded rows in either row order.
 * Turned gives the pixel function a turn should produce, and PixelRows extracts the row bytes so
 * that padding must match too. Other tests cover the size of the returned block, round trips, RLE
 * input checked against ExpandRleDib, and damaged or unsupported input, which must give an empty
 * block.
 */
#include "imaging/Rotate.h"

#include "imaging/Rle.h"
#include "platform/Endian.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

using namespace vrn;

namespace {

using Bytes = std::vector<std::uint8_t>;
// Pixel value at screen column x, screen row y (0 = top).
using PixelFunction = std::function<std::uint32_t(std::uint32_t x, std::uint32_t y)>;

// Rows are padded to a multiple of 4 bytes. For example, 5 pixels at 4 bits are 20 bits, and (20 +
// 31) / 32 * 4 = 4 bytes; 3 pixels at 24 bits are 72 bits, giving 12 bytes.
std::uint32_t StoredRowSize(int bits, std::uint32_t width) { return (width * bits + 31) / 32 * 4; }

// Pictures of 8 bits or fewer carry the full table of 2^bits entries; deeper pictures carry none.
std::uint32_t PaletteEntries(int bits) { return bits <= 8 ? 1u << bits : 0; }

// At 1 and 4 bits the value is ORed into the row, so the row must start zeroed and v must fit in
// the depth. The leftmost pixel takes the highest bits of its byte. 24-bit values go low byte
// first, and any depth not listed is written as 32 bits.
void PutStoredPixel(std::uint8_t* row, int bits, std::uint32_t x, std::uint32_t v)
{
    switch (bits) {
    case 1: row[x / 8] |= static_cast<std::uint8_t>(v << (7 - x % 8)); break;
    case 4: row[x / 2] |= static_cast<std::uint8_t>(v << (x % 2 == 0 ? 4 : 0)); break;
    case 8: row[x] = static_cast<std::uint8_t>(v); break;
    case 16: writeLe16(row + 2 * x, static_cast<std::uint16_t>(v)); break;
    case 24:
        row[3 * x] = static_cast<std::uint8_t>(v);
        row[3 * x + 1] = static_cast<std::uint8_t>(v >> 8);
        row[3 * x + 2] = static_cast<std::uint8_t>(v >> 16);
        break;
    default: writeLe32(row + 4 * x, v); break;
    }
}

// BF_SIZE is taken from b.size(), so b must already have its final size. Table entry i is i *
// 0x030201, so the entries differ from one another and a moved or damaged table would show in the
// comparison.
void WriteHeader(Bytes& b, int bits, std::int32_t width, std::int32_t height, std::uint32_t compression,
                 std::uint32_t offBits)
{
    writeLe16(b.data() + BF_TYPE, kBitmapMagic);
    writeLe32(b.data() + BF_SIZE, static_cast<std::uint32_t>(b.size()));
    writeLe32(b.data() + BF_OFFBITS, offBits);
    writeLe32(b.data() + BI_SIZE, 40);
    writeLe32(b.data() + BI_WIDTH, static_cast<std::uint32_t>(width));
    writeLe32(b.data() + BI_HEIGHT, static_cast<std::uint32_t>(height));
    writeLe16(b.data() + BI_PLANES, 1);
    writeLe16(b.data() + BI_BITCOUNT, static_cast<std::uint16_t>(bits));
    writeLe32(b.data() + BI_COMPRESSION, compression);
    for (std::uint32_t i = 0; i < PaletteEntries(bits); ++i)
        writeLe32(b.data() + BMP_COLOUR_TABLE + 4 * i, i * 0x030201u);
}

// An uncompressed picture, bottom-up or top-down, with a full colour table below 24 bits.
Bitmap MakePicture(int bits, std::uint32_t width, std::uint32_t height, const PixelFunction& pixel,
                   bool topDown = false)
{
    // The 54 header bytes come first, then 4 bytes per table entry, then the rows.
    const std::uint32_t offBits = 54 + 4 * PaletteEntries(bits);
    const std::uint32_t rowSize = StoredRowSize(bits, width);
    // The zero fill is what PutStoredPixel's OR needs, and it keeps the padding bytes clear.
    Bytes b(offBits + rowSize * height, 0);
    const auto signedHeight = static_cast<std::int32_t>(height);
    WriteHeader(b, bits, static_cast<std::int32_t>(width), topDown ? -signedHeight : signedHeight, BI_RGB, offBits);
    writeLe32(b.data() + BI_SIZEIMAGE, rowSize * height);
    for (std::uint32_t y = 0; y < height; ++y) {
        // A top-down picture stores screen row y first, and a bottom-up one stores it last: with
        // height 3, y = 0 goes to stored row 2.
        std::uint8_t* row = b.data() + offBits + (topDown ? y : height - 1 - y) * rowSize;
        for (std::uint32_t x = 0; x < width; ++x)
            PutStoredPixel(row, bits, x, pixel(x, y));
    }
    return ByteBlock::copyOf(b.data(), b.size());
}

// A pattern without symmetries, so that a wrong turn or a mirror shows.
PixelFunction Pattern(int bits)
{
    // Masking to the depth keeps a 1- or 4-bit value from spilling into its neighbour's bits.
    const std::uint32_t mask = bits == 24 ? 0xFFFFFFu : (1u << bits) - 1;
    return [mask](std::uint32_t x, std::uint32_t y) { return ((x * 5 + y * 11 + x * y + 1) * 0x01030507u) & mask; };
}

// Screen pixel function of the picture `f` (w x h) after a turn by `angle`.
PixelFunction Turned(const PixelFunction& f, std::uint32_t w, std::uint32_t h, int angle)
{
    // For 90 the result is h wide. Its screen (x, y) reads the source at column y, row h - 1 - x,
    // so source (0,0) lands at x = h - 1, y = 0, the top right, which is a clockwise turn. The 270
    // case reads (w - 1 - y, x) and puts source (0,0) at the bottom left. Any angle other than 90
    // or 180 is treated as 270.
    switch (angle) {
    case 90: return [=](std::uint32_t x, std::uint32_t y) { return f(y, h - 1 - x); };
    case 180: return [=](std::uint32_t x, std::uint32_t y) { return f(w - 1 - x, h - 1 - y); };
    default: return [=](std::uint32_t x, std::uint32_t y) { return f(w - 1 - y, x); };
    }
}

Bytes BytesOf(const Bitmap& b, std::size_t from, std::size_t count)
{
    return Bytes(b.data() + from, b.data() + from + count);
}

// Pixel rows including their padding.
Bytes PixelRows(const Bitmap& b)
{
    const BitmapHeader h = ReadBitmapHeader(b);
    // Top-down pictures store a negative height, so its absolute value gives the row count.
    const std::uint32_t rows = static_cast<std::uint32_t>(h.height < 0 ? -h.height : h.height);
    return BytesOf(b, h.offBits, StoredRowSize(h.bitCount, static_cast<std::uint32_t>(h.width)) * rows);
}

std::string Describe(int bits, std::uint32_t w, std::uint32_t h, int angle, bool topDown)
{
    return std::to_string(bits) + "-bit " + std::to_string(w) + "x" + std::to_string(h) + " by " +
           std::to_string(angle) + (topDown ? " top-down" : "");
}

}  // namespace

TEST(RotateDib, QuarterTurnsMoveTheTopLeftPixelToTheRightCorner)
{
    for (const int bits : {1, 4, 8, 24}) {
        const PixelFunction topLeftOnly = [](std::uint32_t x, std::uint32_t y) { return x == 0 && y == 0 ? 1u : 0u; };
        // A 3x2 picture with only the top-left pixel set to 1.
        const Bitmap picture = MakePicture(bits, 3, 2, topLeftOnly);

        const Bitmap right = RotateDib(picture, 90);
        ASSERT_FALSE(right.empty()) << bits;
        EXPECT_EQ(ReadBitmapHeader(right).width, 2);
        EXPECT_EQ(ReadBitmapHeader(right).height, 3);
        const auto onlyAt = [](std::uint32_t cx, std::uint32_t cy) {
            return PixelFunction([=](std::uint32_t x, std::uint32_t y) { return x == cx && y == cy ? 1u : 0u; });
        };
        // Comparing with a 2x3 picture that has only (1, 0) set checks the padding bytes as well
        // as the pixel.
        EXPECT_EQ(PixelRows(right), PixelRows(MakePicture(bits, 2, 3, onlyAt(1, 0)))) << bits << " top right";

        const Bitmap left = RotateDib(picture, 270);
        ASSERT_FALSE(left.empty()) << bits;
        EXPECT_EQ(PixelRows(left), PixelRows(MakePicture(bits, 2, 3, onlyAt(0, 2)))) << bits << " bottom left";
    }
}

TEST(RotateDib, EveryPixelLandsWhereTheTurnPutsItAndPaddingStaysClear)
{
    // Odd widths and one-pixel sides make rows end partway through a byte at 1 and 4 bits, and
    // make the padding differ before and after the turn.
    const struct { std::uint32_t w, h; } sizes[] = {{5, 3}, {9, 2}, {1, 7}, {13, 1}};
    for (const int bits : {1, 4, 8, 24})
        for (const auto size : sizes)
            for (const int angle : {90, 180, 270})
                for (const bool topDown : {false, true}) {
                    const std::string what = Describe(bits, size.w, size.h, angle, topDown);
                    const PixelFunction f = Pattern(bits);
                    const Bitmap picture = MakePicture(bits, size.w, size.h, f, topDown);
                    const Bitmap rotated = RotateDib(picture, angle);
                    ASSERT_FALSE(rotated.empty()) << what;

                    // Quarter turns swap width and height; a half turn keeps them.
                    const bool quarter = angle != 180;
                    const std::uint32_t w = quarter ? size.h : size.w;
                    const std::uint32_t h = quarter ? size.w : size.h;
                    // The expected picture is built in the same row order, so the turned block
                    // must keep the source's top-down or bottom-up sign.
                    const Bitmap expected = MakePicture(bits, w, h, Turned(f, size.w, size.h, angle), topDown);
                    const BitmapHeader rh = ReadBitmapHeader(rotated);
                    const BitmapHeader eh = ReadBitmapHeader(expected);
                    EXPECT_EQ(rh.width, eh.width) << what;
                    EXPECT_EQ(rh.height, eh.height) << what;
                    EXPECT_EQ(rh.bitCount, bits) << what;
                    EXPECT_EQ(rh.compression, 0u) << what;
                    EXPECT_EQ(rh.offBits, eh.offBits) << what;
                    EXPECT_EQ(rh.sizeImage, eh.sizeImage) << what;
                    EXPECT_EQ(rh.fileSize, rotated.size()) << what;
                    // The block is expected to be as large as the larger of the source block and
                    // the turned layout.
                    EXPECT_EQ(rotated.size(), std::max(picture.size(), expected.size())) << what;
                    // The table bytes between the info header and the rows must come through
                    // unchanged.
                    EXPECT_EQ(BytesOf(rotated, BMP_COLOUR_TABLE, rh.offBits - BMP_COLOUR_TABLE),
                              BytesOf(picture, BMP_COLOUR_TABLE, rh.offBits - BMP_COLOUR_TABLE)) << what;
                    EXPECT_EQ(PixelRows(rotated), PixelRows(expected)) << what;
                }
}

TEST(RotateDib, OppositeTurnsRestoreThePicture)
{
    const struct { int first, second; } pairs[] = {{90, 270}, {270, 90}, {180, 180}};
    for (const int bits : {1, 4, 8, 24})
        for (const auto& p : pairs) {
            const std::string what = Describe(bits, 7, 3, p.first, false) + " then " + std::to_string(p.second);
            const Bitmap picture = MakePicture(bits, 7, 3, Pattern(bits));
            const Bitmap once = RotateDib(picture, p.first);
            ASSERT_FALSE(once.empty()) << what;
            const Bitmap back = RotateDib(once, p.second);
            ASSERT_FALSE(back.empty()) << what;
            // Only the info header is compared, because the block keeps the larger size and
            // BF_SIZE can grow on the way. At 24 bits and 7x3, the rows take 24 * 3 = 72 bytes and
            // the turned rows take 12 * 7 = 84, so the round trip ends with 84 bytes after the
            // header.
            EXPECT_EQ(BytesOf(back, BI_SIZE, 30), BytesOf(picture, BI_SIZE, 30)) << what;  // up to biClrImportant
            EXPECT_EQ(PixelRows(back), PixelRows(picture)) << what;
        }
}

TEST(RotateDib, BlockIsTheLargerOfSourceAndRotatedRows)
{
    const struct { std::uint32_t w, h; std::size_t extra, expectedSize; } cases[] = {
        {1, 8, 0, 54 + 4 * 8},    // 8 rows of 4 bytes become one row of 24 bytes: source is larger
        {8, 1, 0, 54 + 4 * 8},    // one row of 24 bytes becomes 8 rows of 4 bytes
        {2, 2, 10, 54 + 16 + 10}, // bytes behind the rows keep the block's size
    };
    for (const auto& c : cases) {
        const Bitmap plain = MakePicture(24, c.w, c.h, Pattern(24));
        Bytes bytes = BytesOf(plain, 0, plain.size());
        // Bytes past the rows, filled with 0xEE, count toward the source size that the result must
        // keep.
        bytes.resize(bytes.size() + c.extra, 0xEE);
        const Bitmap picture = ByteBlock::copyOf(bytes.data(), bytes.size());
        const Bitmap rotated = RotateDib(picture, 90);
        ASSERT_EQ(rotated.size(), c.expectedSize) << c.w << "x" << c.h;
        const BitmapHeader h = ReadBitmapHeader(rotated);
        EXPECT_EQ(h.fileSize, c.expectedSize);
        // sizeImage covers only the turned rows, h pixels wide and w tall, even when the block is
        // larger.
        EXPECT_EQ(h.sizeImage, StoredRowSize(24, c.h) * c.w);
    }
}

TEST(RotateDib, CompressedPicturesRotateLikeTheirDecodedPixels)
{
    struct Case {
        const char* what;
        int bits;
        std::uint32_t width, height;
        Bytes stream;
        std::vector<std::vector<std::uint32_t>> storedRows;  // decoded, first stored row first
    };
    // In the RLE8 third row, the delta skips column 0, so it and the column after the two 7s keep
    // index 0.
    const Case cases[] = {
        {"RLE8", 8, 4, 3,
         {3, 5, 0, 0,                    // run of three 5s, end of line
          0, 3, 1, 2, 3, 0, 1, 9, 0, 0,  // absolute 1 2 3 (padded), one 9, end of line
          0, 2, 1, 0, 2, 7, 0, 1},       // delta one right, two 7s, end of picture
         {{5, 5, 5, 0}, {1, 2, 3, 9}, {0, 7, 7, 0}}},
        {"RLE4", 4, 5, 2,
         {5, 0x12, 0, 0,                 // 1 2 1 2 1, end of line
          0, 3, 0x34, 0x50, 2, 0x66, 0, 1},
         {{1, 2, 1, 2, 1}, {3, 4, 5, 6, 6}}},
    };
    for (const auto& c : cases) {
        // Compressed blocks get the same header and table, with the raw stream right after the
        // table and sizeImage set to the stream length.
        const std::uint32_t offBits = 54 + 4 * PaletteEntries(c.bits);
        Bytes bytes(offBits + c.stream.size(), 0);
        WriteHeader(bytes, c.bits, static_cast<std::int32_t>(c.width), static_cast<std::int32_t>(c.height),
                    c.bits == 8 ? BI_RLE8 : BI_RLE4, offBits);
        writeLe32(bytes.data() + BI_SIZEIMAGE, static_cast<std::uint32_t>(c.stream.size()));
        std::copy(c.stream.begin(), c.stream.end(), bytes.begin() + offBits);
        const Bitmap rle = ByteBlock::copyOf(bytes.data(), bytes.size());
        // The plain twin holds the decoded rows. storedRows lists the bottom row first, so screen
        // row y reads entry height - 1 - y.
        const Bitmap plain = MakePicture(c.bits, c.width, c.height, [&](std::uint32_t x, std::uint32_t y) {
            return c.storedRows[c.height - 1 - y][x];
        });

        for (const int angle : {90, 180, 270}) {
            const Bitmap rotated = RotateDib(rle, angle);
            ASSERT_FALSE(rotated.empty()) << c.what << " " << angle;
            const BitmapHeader h = ReadBitmapHeader(rotated);
            EXPECT_EQ(h.compression, 0u) << c.what;
            // Turning compressed input must match turning the plain twin byte for byte in the
            // rows, and the result is expected to be uncompressed.
            EXPECT_EQ(PixelRows(rotated), PixelRows(RotateDib(plain, angle))) << c.what << " " << angle;
            const Bitmap expanded = ExpandRleDib(rle);
            // Over the turned block's whole length, the bytes must also equal the turn of
            // ExpandRleDib's output.
            EXPECT_EQ(BytesOf(rotated, 0, rotated.size()), BytesOf(RotateDib(expanded, angle), 0, rotated.size()))
                << c.what << " " << angle;
        }
    }
}

// Pictures come from logo files: a header that does not agree with its block must not lead
// to reads outside it (checked under ASAN), and what cannot be turned gives an empty block.
TEST(RotateDib, RefusesWhatItCannotTurn)
{
    const auto picture = [](int bits, std::uint32_t w, std::uint32_t h) {
        // Depths of 16 and 32 use the 8-bit pattern, because Pattern's 1u << bits is undefined at
        // 32 bits.
        const Bitmap b = MakePicture(bits, w, h, Pattern(bits == 16 || bits == 32 ? 8 : bits));
        return BytesOf(b, 0, b.size());
    };
    // Starts from a valid 8-bit 5x3 picture and overwrites one header field, 2 or 4 bytes wide, so
    // each case changes a single value.
    const auto patched = [&](std::size_t field, std::uint32_t value, int width = 4) {
        Bytes b = picture(8, 5, 3);
        if (width == 2)
            writeLe16(b.data() + field, static_cast<std::uint16_t>(value));
        else
            writeLe32(b.data() + field, value);
        return b;
    };
    struct Case { const char* what; Bytes bytes; int angle; };
    // Angles other than 90, 180 and 270 are refused, as are 16- and 32-bit depths, bit fields, an
    // RLE mark that does not match the depth, and headers whose offsets, sizes or dimensions do
    // not fit the block. 0x80000000 is the one height whose negation does not fit in 32 bits.
    const Case cases[] = {
        {"angle 0", picture(8, 5, 3), 0},
        {"angle 45", picture(8, 5, 3), 45},
        {"angle 360", picture(8, 5, 3), 360},
        {"angle -90", picture(8, 5, 3), -90},
        {"16-bit", picture(16, 5, 3), 90},
        {"32-bit", picture(32, 5, 3), 90},
        {"bit fields", [&] { Bytes b = picture(16, 5, 3); writeLe32(b.data() + BI_COMPRESSION, BI_BITFIELDS); return b; }(), 90},
        {"RLE8 mark on a 4-bit picture", [&] { Bytes b = picture(4, 5, 3); writeLe32(b.data() + BI_COMPRESSION, BI_RLE8); return b; }(), 90},
        {"empty block", {}, 90},
        {"header cut short", [&] { Bytes b = picture(8, 5, 3); b.resize(50); return b; }(), 90},
        {"not BM", patched(BF_TYPE, 0x4142, 2), 90},
        {"core header", patched(BI_SIZE, 12), 90},
        {"rows cut short", [&] { Bytes b = picture(8, 5, 3); b.pop_back(); return b; }(), 90},
        {"offset past the end", patched(BF_OFFBITS, 0xFFFFFFF0), 90},
        {"offset inside the header", patched(BF_OFFBITS, 20), 90},
        {"zero width", patched(BI_WIDTH, 0), 90},
        {"negative width", patched(BI_WIDTH, 0xFFFFFFFB), 90},
        {"zero height", patched(BI_HEIGHT, 0), 90},
        {"lowest height", patched(BI_HEIGHT, 0x80000000u), 180},
        {"huge width", patched(BI_WIDTH, 0x7FFFFFFF), 270},
        {"huge height", patched(BI_HEIGHT, 0x7FFFFFFF), 90},
        {"damaged RLE header", [&] {
             Bytes b = picture(8, 5, 3);
             writeLe32(b.data() + BI_COMPRESSION, BI_RLE8);
             // With this many colours used, the table the RLE header implies runs far past the
             // block.
             writeLe32(b.data() + BI_CLRUSED, 0x10000000);
             return b;
         }(), 90},
    };
    for (const auto& c : cases) {
        const Bitmap block = ByteBlock::copyOf(c.bytes.data(), c.bytes.size());
        EXPECT_TRUE(RotateDib(block, c.angle).empty()) << c.what;
    }
}
