/*
 * Tests that build TIFF data in memory with TiffBuilder, convert it to a Windows bitmap through
 * TiffBitmapSize and TiffToBmp, and check the header fields and pixel bytes that come out. Convert
 * follows the clipboard path: it asks for the size, allocates exactly that many bytes, converts,
 * and checks that the written file-size field matches the size query. The refusal tests check that
 * both calls return TIFF_UNSUPPORTED or TIFF_BAD_PAIR and leave a fresh destination all zero.
 * Other tests cover byte order, strip order, colour maps, resolution units, the count of valid
 * source bytes, plain bitmap copies and reading the source from a path.
 */
#include "imaging/Tiff.h"

#include "imaging/ImgFile.h"
#include "platform/Endian.h"

#include "TiffBuilder.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

using namespace vrn;

namespace {

using Bytes = std::vector<std::uint8_t>;
using test::TiffBuilder;
using test::kShort;
using test::kLong;
using test::kRational;

// A colour map of 3 x `entries` 16-bit values, all zero except those given.
std::vector<std::uint16_t> ColourMap(unsigned entries, unsigned index, std::uint16_t r, std::uint16_t g, std::uint16_t b)
{
    // The map is three planes in a row: every red value, then every green, then every blue, each
    // plane `entries` long. With 256 entries and index 5, red lands at 5, green at 261 and blue at
    // 517.
    std::vector<std::uint16_t> map(3 * entries, 0);
    map[index] = r;
    map[entries + index] = g;
    map[2 * entries + index] = b;
    return map;
}

// Copies into a block exactly as long as the data, so any read past the TIFF's end also falls
// outside the block.
Bitmap BlockOf(const Bytes& bytes) { return ByteBlock::copyOf(bytes.data(), bytes.size()); }

// The clipboard route: ask for the size, allocate exactly that, convert.
Bitmap Convert(const Bytes& tiff)
{
    std::uint32_t size = 0;
    // EXPECT rather than ASSERT because this helper returns a value. On failure the size stays 0
    // and an empty bitmap comes back, which the callers' size assertions then catch.
    EXPECT_EQ(TiffBitmapSize(tiff.data(), tiff.size(), size), TIFF_OK);
    if (size == 0)
        return {};
    Bitmap source = BlockOf(tiff);
    Bitmap bitmap = ByteBlock::allocate(size);
    // The last argument is the count of valid source bytes, here the whole block. With no path
    // given, the source is read from the block.
    EXPECT_EQ(TiffToBmp(source, TIFF_SOURCE_TIFF, bitmap, TIFF_DESTINATION_BITMAP, nullptr, source.size()), TIFF_OK);
    // The file-size field the conversion writes must equal the size the query promised, or a
    // destination sized from the query would be wrong.
    EXPECT_EQ(readLe32(bitmap.data() + BF_SIZE), size);
    return bitmap;
}

Bytes BytesAt(const Bitmap& bitmap, std::size_t offset, std::size_t count)
{
    // No bounds check is made, so callers must keep offset plus count within the bitmap.
    return Bytes(bitmap.data() + offset, bitmap.data() + offset + count);
}

bool AllZero(const Bitmap& block)
{
    // Refusal tests allocate a fresh destination and expect it all zero afterwards. That check
    // only holds if a new block starts zeroed, so any nonzero byte means the conversion wrote
    // something.
    for (std::size_t i = 0; i < block.size(); ++i)
        if (block.data()[i] != 0)
            return false;
    return true;
}

}  // namespace

TEST(TiffToBmp, BigEndianRgbStripBecomesBottomUpBgrWithPadding)
{
    TiffBuilder tiff(true);
    tiff.rgbStrip(2, 2, {1, 2, 3, 4, 5, 6,  // first TIFF row: top of the picture
                         7, 8, 9, 10, 11, 12});
    const Bitmap bmp = Convert(tiff.build());
    // 70 = 14-byte file header + 40-byte info header (the 54 in offBits) + 2 rows of 8 bytes. Each
    // row is 2 pixels × 3 bytes = 6, padded to a multiple of 4.
    ASSERT_EQ(bmp.size(), 70u);

    const BitmapHeader h = ReadBitmapHeader(bmp);
    ASSERT_TRUE(h.valid);
    EXPECT_EQ(h.fileSize, 70u);
    EXPECT_EQ(h.offBits, 54u);
    EXPECT_EQ(h.infoSize, 40u);
    EXPECT_EQ(h.width, 2);
    EXPECT_EQ(h.height, 2);
    EXPECT_EQ(h.planes, 1);
    EXPECT_EQ(h.bitCount, 24);
    EXPECT_EQ(h.compression, 0u);
    EXPECT_EQ(h.sizeImage, 0u);
    EXPECT_EQ(h.clrUsed, 0u);
    EXPECT_EQ(h.clrImportant, 0u);
    // Rows come out bottom up, so the second TIFF row (7..12) is written first. Each pixel is
    // turned from RGB into BGR, so 7, 8, 9 becomes 9, 8, 7, and the row ends with two padding
    // zeros.
    EXPECT_EQ(BytesAt(bmp, 54, 8), (Bytes{9, 8, 7, 12, 11, 10, 0, 0}));
    EXPECT_EQ(BytesAt(bmp, 62, 8), (Bytes{3, 2, 1, 6, 5, 4, 0, 0}));
}

TEST(TiffToBmp, LittleEndianBilevelRowsAreCopiedUnderBlackAndWhiteTable)
{
    TiffBuilder tiff(false);
    tiff.singleStrip(32, 3, 1, {0x01, 0x02, 0x03, 0x04, 0x11, 0x12, 0x13, 0x14, 0x21, 0x22, 0x23, 0x24});
    const Bitmap bmp = Convert(tiff.build());
    // 32 one-bit pixels make a 4-byte row. The offset 62 is 54 plus a colour table of two 4-byte
    // entries.
    ASSERT_EQ(bmp.size(), 62u + 4 * 3);

    const BitmapHeader h = ReadBitmapHeader(bmp);
    EXPECT_EQ(h.offBits, 62u);
    EXPECT_EQ(h.bitCount, 1);
    EXPECT_EQ(h.clrUsed, 2u);
    EXPECT_EQ(h.clrImportant, 2u);
    EXPECT_EQ(BytesAt(bmp, 54, 8), (Bytes{0, 0, 0, 0, 255, 255, 255, 0}));
    // The bits are copied as they are, with no inversion; only the order of the three rows is
    // reversed.
    EXPECT_EQ(BytesAt(bmp, 62, 12), (Bytes{0x21, 0x22, 0x23, 0x24, 0x11, 0x12, 0x13, 0x14, 0x01, 0x02, 0x03, 0x04}));
}

TEST(TiffToBmp, BilevelByteCountZeroMeansWholeHeightAndNarrowRowsArePadded)
{
    TiffBuilder tiff(false);
    const std::uint32_t strip = tiff.addBytes({0xA0, 0xB0, 0xC0});
    // These are the standard tags for width (256), height (257), bits per sample (258), strip
    // offsets (273) and strip byte counts (279). A byte count of 0 is taken to mean the strip
    // covers the whole height: 3 rows of 1 byte each.
    tiff.longEntry(256, 3).longEntry(257, 3).shortEntry(258, 1).longEntry(273, strip).longEntry(279, 0);
    const Bitmap bmp = Convert(tiff.build());
    ASSERT_EQ(bmp.size(), 62u + 3 * 4);
    // Each 1-byte row is padded to 4 bytes, and the rows are again written last to first.
    EXPECT_EQ(BytesAt(bmp, 62, 12), (Bytes{0xC0, 0, 0, 0, 0xB0, 0, 0, 0, 0xA0, 0, 0, 0}));
}

TEST(TiffToBmp, FourBitPixelsTakeHighNibbleFirstThroughTheMap)
{
    TiffBuilder tiff(false);
    // A 4-bit map holds 3 × 16 entries.
    std::vector<std::uint16_t> map(48, 0);
    for (unsigned i = 1; i <= 3; ++i) {
        map[i] = static_cast<std::uint16_t>(i * 0x1000 + 0xAA);  // low bytes must be ignored
        map[16 + i] = static_cast<std::uint16_t>(i * 0x2000);
        map[32 + i] = static_cast<std::uint16_t>(i * 0x3000);
    }
    const std::uint32_t mapAt = tiff.addShorts(map);
    // Width 3 reads the nibbles 1, 2 and 3 from 0x12 and 0x30; the final 0 nibble lies past the
    // width. Tag 320 is the colour map, with 48 SHORT values.
    tiff.singleStrip(3, 1, 4, {0x12, 0x30}).entry(320, kShort, 48, mapAt);
    const Bitmap bmp = Convert(tiff.build());
    // There is no colour table and the size is 54 + 12, so palette pixels are expanded to 24-bit
    // BGR. Three pixels make 9 bytes, padded to 12.
    ASSERT_EQ(bmp.size(), 54u + 12);
    // Index 1 has red 0x10AA, green 0x2000 and blue 0x3000. Their high bytes, in BGR order, give
    // 0x30, 0x20, 0x10; indexes 2 and 3 scale the same way.
    EXPECT_EQ(BytesAt(bmp, 54, 12), (Bytes{0x30, 0x20, 0x10, 0x60, 0x40, 0x20, 0x90, 0x60, 0x30, 0, 0, 0}));
}

TEST(TiffToBmp, EightBitPixelsUseHighBytesOfMapEntriesInEitherByteOrder)
{
    for (const bool bigEndian : {false, true}) {
        TiffBuilder tiff(bigEndian);
        // Entry 5 has red 0xFF00, green 0x8000 and blue 0; the expected BGR pixel is 00, 80, FF
        // followed by one padding byte.
        const std::uint32_t mapAt = tiff.addShorts(ColourMap(256, 5, 0xFF00, 0x8000, 0x0000));
        tiff.singleStrip(1, 1, 8, {5}).entry(320, kShort, 768, mapAt);
        const Bitmap bmp = Convert(tiff.build());
        // 58 = 54 + one 3-byte pixel padded to 4. The `<< bigEndian` output names the failing byte
        // order.
        ASSERT_EQ(bmp.size(), 58u) << bigEndian;
        EXPECT_EQ(BytesAt(bmp, 54, 4), (Bytes{0x00, 0x80, 0xFF, 0})) << bigEndian;
    }
}

TEST(TiffToBmp, ResolutionFollowsTheUnit)
{
    // The vertical rational is the horizontal one with its denominator doubled.
    const struct { std::uint16_t unit; std::uint32_t numerator, denominator; std::int32_t x, y; } cases[] = {
        {2, 72, 1, 2834, 1417},      // inch: 2834.6 and 1417.3 truncated
        {2, 300, 1, 11811, 5905},
        {3, 72, 1, 7200, 3600},      // centimetre
        {3, 1, 3, 33, 16},           // 33.3 and 16.7 truncated
        {1, 72, 1, 0, 0},            // no absolute unit
        {0, 72, 1, 0, 0},            // unit tag absent
        {2, 72, 0, 0, 0},            // a zero denominator gives no resolution instead of infinity
        {2, 0xFFFFFFFF, 1, 0, 0},    // too large for the header fields
    };
    for (const auto& c : cases) {
        TiffBuilder tiff(false);
        // With a zero denominator, doubling it still leaves both rationals at zero.
        const std::uint32_t x = tiff.addRational(c.numerator, c.denominator);
        const std::uint32_t y = tiff.addRational(c.numerator, c.denominator * 2);
        // Tags 282 and 283 are the X and Y resolution rationals. The picture is a single row of
        // eight 1-bit pixels.
        tiff.singleStrip(8, 1, 1, {0xFF}).entry(282, kRational, 1, x).entry(283, kRational, 1, y);
        // A unit of 0 in the table means tag 296 is left out altogether; the conversion then gives
        // 0 even though the rationals are present.
        if (c.unit != 0)
            tiff.shortEntry(296, c.unit);
        const Bitmap bmp = Convert(tiff.build());
        // Every case must still convert. A bad or missing resolution only zeroes the fields and
        // never refuses the picture.
        ASSERT_FALSE(bmp.empty());
        const BitmapHeader h = ReadBitmapHeader(bmp);
        EXPECT_EQ(h.xPelsPerMeter, c.x) << c.unit << " " << c.numerator << "/" << c.denominator;
        EXPECT_EQ(h.yPelsPerMeter, c.y) << c.unit << " " << c.numerator << "/" << c.denominator;
    }
}

TEST(TiffToBmp, ResolutionWithoutTheRationalsIsZero)
{
    TiffBuilder tiff(false);
    // The unit is given, but the two rationals are not.
    tiff.singleStrip(8, 1, 1, {0xFF}).shortEntry(296, 2);
    const BitmapHeader h = ReadBitmapHeader(Convert(tiff.build()));
    EXPECT_EQ(h.xPelsPerMeter, 0);
    EXPECT_EQ(h.yPelsPerMeter, 0);
}

TEST(TiffToBmp, StripsAreTakenLastToFirst)
{
    // Strip arrays of either element type, at an offset or (two 16-bit values) in the entry.
    const struct { bool bigEndian; std::uint16_t offsetType, countType; bool rowPerStrip; } cases[] = {
        {false, kLong, kLong, false}, {true, kLong, kLong, true},  {true, kShort, kShort, false},
        {false, kShort, kLong, false}, {true, kShort, kShort, true}, {false, kLong, kShort, true},
    };
    for (const auto& c : cases) {
        TiffBuilder tiff(c.bigEndian);
        // Each pixel is 8-bit RGB, with three depths stored as an array.
        const std::uint32_t bits = tiff.addShorts({8, 8, 8});
        std::vector<std::uint32_t> offsets, counts;
        if (c.rowPerStrip) {
            // Either one strip per row, or a 2-row strip followed by a 1-row strip. Both must
            // produce the same output.
            offsets = {tiff.addBytes({1, 1, 1}), tiff.addBytes({2, 2, 2}), tiff.addBytes({3, 3, 3})};
            counts = {3, 3, 3};
        } else {
            offsets = {tiff.addBytes({1, 1, 1, 2, 2, 2}), tiff.addBytes({3, 3, 3})};
            counts = {6, 3};
        }
        const auto values = [&](std::uint16_t type, const std::vector<std::uint32_t>& v) -> std::uint32_t {
            if (type == kLong)
                return tiff.addLongs(v);
            if (v.size() == 2)
                return v[0] | v[1] << 16;  // both in the entry
            return tiff.addShorts({static_cast<std::uint16_t>(v[0]), static_cast<std::uint16_t>(v[1]),
                                   static_cast<std::uint16_t>(v[2])});
        };
        // The number of strips, 3 or 2, serves as the count for both strip arrays.
        const auto count = static_cast<std::uint32_t>(offsets.size());
        tiff.longEntry(256, 1).longEntry(257, 3).entry(258, kShort, 3, bits)
            .entry(273, c.offsetType, count, values(c.offsetType, offsets))
            .entry(279, c.countType, count, values(c.countType, counts));
        const Bitmap bmp = Convert(tiff.build());
        // There are 3 rows, each one BGR pixel plus one padding byte. The three samples are equal,
        // so the byte order within a pixel cannot hide the order of the strips.
        ASSERT_EQ(bmp.size(), 54u + 3 * 4);
        // The last strip's row comes first, because bitmap rows run bottom up.
        EXPECT_EQ(BytesAt(bmp, 54, 12), (Bytes{3, 3, 3, 0, 2, 2, 2, 0, 1, 1, 1, 0}))
            << c.bigEndian << " " << c.offsetType << " " << c.countType << " " << c.rowPerStrip;
    }
}

TEST(TiffToBmp, RgbWhoseSampleDepthsLieAtAnOffsetThatLooksLikeADepthStaysRgb)
{
    // Little-endian, the three depths at offset 8: the first half of the value field reads 8.
    TiffBuilder tiff(false);
    const std::uint32_t bits = tiff.addShorts({8, 8, 8});
    // The first array added sits directly after the 8-byte header. The entry's value field
    // therefore holds offset 8, whose first 16 bits read as a depth of 8. The reader must follow
    // the count of 3 and use the offset instead.
    ASSERT_EQ(bits, 8u);
    const std::uint32_t strip = tiff.addBytes({10, 20, 30});
    tiff.longEntry(256, 1).longEntry(257, 1).entry(258, kShort, 3, bits).longEntry(273, strip).longEntry(279, 3);
    const Bitmap bmp = Convert(tiff.build());
    ASSERT_EQ(bmp.size(), 58u);
    // The pixel comes out 24-bit in BGR order.
    EXPECT_EQ(BytesAt(bmp, 54, 3), (Bytes{30, 20, 10}));
}

TEST(TiffToBmp, CompressedDataIsRefusedWithoutOutput)
{
    TiffBuilder tiff(false);
    // Tag 259 is compression, here given a value other than none.
    tiff.singleStrip(8, 1, 1, {0xFF}).shortEntry(259, 5);
    const Bytes data = tiff.build();
    std::uint32_t size = 0;
    EXPECT_EQ(TiffBitmapSize(data.data(), data.size(), size), TIFF_UNSUPPORTED);
    Bitmap source = BlockOf(data);
    Bitmap destination = ByteBlock::allocate(256);
    EXPECT_EQ(TiffToBmp(source, TIFF_SOURCE_TIFF, destination, TIFF_DESTINATION_BITMAP, nullptr, source.size()),
              TIFF_UNSUPPORTED);
    EXPECT_TRUE(AllZero(destination));
}

// Each of these must be refused by the size query and by the conversion, without touching
// the destination and without reading outside the exactly sized source (checked under ASAN).
TEST(TiffToBmp, DamagedOrUnsupportedDataIsRefused)
{
    // Builds a valid 8-bit RGB picture with one 6-byte strip. rgb(1, 2, 6) is exactly right; each
    // case changes one argument or entry.
    const auto rgb = [](std::uint32_t width, std::uint32_t height, std::uint32_t count) {
        TiffBuilder tiff(false);
        const std::uint32_t bits = tiff.addShorts({8, 8, 8});
        const std::uint32_t strip = tiff.addBytes(Bytes(6, 7));
        tiff.longEntry(256, width).longEntry(257, height).entry(258, kShort, 3, bits)
            .longEntry(273, strip).longEntry(279, count);
        return tiff;
    };
    struct Case { const char* what; Bytes data; };
    std::vector<Case> cases;

    cases.push_back({"empty", {}});
    cases.push_back({"mixed byte order mark", [] { Bytes b = TiffBuilder(false).build(); b[1] = 'M'; return b; }()});
    cases.push_back({"unknown byte order mark", [] { Bytes b = TiffBuilder(false).build(); b[0] = b[1] = 'X'; return b; }()});
    // Only the 4-byte header, with no directory offset after it.
    cases.push_back({"header only", Bytes{'I', 'I', 42, 0}});
    cases.push_back({"directory past the end", [] {
        Bytes b = TiffBuilder(false).singleStrip(8, 1, 1, {0}).build();
        // Points the directory offset at the first byte past the data.
        writeLe32(b.data() + 4, static_cast<std::uint32_t>(b.size()));
        return b;
    }()});
    cases.push_back({"entries past the end", [] {
        Bytes b = TiffBuilder(false).singleStrip(8, 1, 1, {0}).build();
        b.resize(b.size() - 6);
        return b;
    }()});
    // The offset lies far beyond the data, while the byte count stays 6.
    cases.push_back({"strip offset past the end", [&] { return rgb(1, 2, 6).longEntry(273, 0xFFFFFFF0).build(); }()});
    cases.push_back({"strip count past the end", [&] { return rgb(1, 2, 6).longEntry(279, 0x10000).build(); }()});
    // Three 1-pixel RGB rows need 9 bytes, but the strip holds 6, which covers only 2 rows.
    cases.push_back({"rows short of the height", [&] { return rgb(1, 3, 6).build(); }()});
    // One row needs 3 bytes, so the 6 bytes hold a row the height does not have; the byte count
    // must fit the height exactly.
    cases.push_back({"rows beyond the height", [&] { return rgb(1, 1, 6).build(); }()});
    cases.push_back({"zero width", [&] { return rgb(0, 2, 6).build(); }()});
    cases.push_back({"zero height", [&] { return rgb(1, 0, 6).build(); }()});
    // A byte count of 0 means the whole height, which here would be about 0x7FFFFFFF × 3 bytes.
    cases.push_back({"huge width", [&] { return rgb(0x7FFFFFFF, 1, 0).build(); }()});
    // This width does not fit the signed 32-bit width field of the bitmap header.
    cases.push_back({"width beyond a header field", [&] { return rgb(0x80000000u, 1, 6).build(); }()});
    cases.push_back({"huge height, whole-height strip", [&] { return rgb(1, 0x7FFFFFFF, 0).build(); }()});
    cases.push_back({"no strips", [] {
        TiffBuilder t(false);
        // The picture has no strip offset tag and no byte count tag.
        return t.longEntry(256, 8).longEntry(257, 1).shortEntry(258, 1).build();
    }()});
    cases.push_back({"strip arrays past the end", [] {
        TiffBuilder t(false);
        const std::uint32_t strip = t.addBytes({0, 0});
        const std::uint32_t offsets = t.addLongs({strip});
        return t.longEntry(256, 8).longEntry(257, 2).shortEntry(258, 1)
            .entry(273, kLong, 2, offsets).entry(279, kLong, 2, 0xFFFFFFFE).build();
    }()});
    cases.push_back({"8-bit without a colour map", [] { return TiffBuilder(false).singleStrip(1, 1, 8, {5}).build(); }()});
    cases.push_back({"4-bit without a colour map", [] { return TiffBuilder(false).singleStrip(2, 1, 4, {0x12}).build(); }()});
    cases.push_back({"colour map cut short", [] {
        TiffBuilder t(false);
        const Bytes strip{5};
        t.singleStrip(1, 1, 8, strip);
        return t.longEntry(320, 9).build();  // 1536 bytes from offset 9 are not there
    }()});
    cases.push_back({"resolution past the end", [] {
        // Unlike a zero denominator, a resolution rational that lies outside the data refuses the
        // whole conversion.
        return TiffBuilder(false).singleStrip(8, 1, 1, {0}).entry(282, kRational, 1, 0x7FFFFFF0).build();
    }()});
    cases.push_back({"16-bit grey", [] { return TiffBuilder(false).singleStrip(1, 1, 16, {0, 0}).build(); }()});

    for (const auto& c : cases) {
        // A sentinel value, so the test can show that a refused size query leaves its output
        // untouched.
        std::uint32_t size = 12345;
        // An empty case gets a default Bitmap, which may have no data pointer, so the size query
        // falls back to the vector's own pointer with length 0.
        Bitmap source = c.data.empty() ? Bitmap{} : BlockOf(c.data);
        EXPECT_EQ(TiffBitmapSize(source.data() ? source.data() : c.data.data(), c.data.size(), size),
                  TIFF_UNSUPPORTED) << c.what;
        EXPECT_EQ(size, 12345u) << c.what;
        Bitmap destination = ByteBlock::allocate(4096);
        EXPECT_EQ(TiffToBmp(source, TIFF_SOURCE_TIFF, destination, TIFF_DESTINATION_BITMAP, nullptr, c.data.size()),
                  TIFF_UNSUPPORTED) << c.what;
        EXPECT_TRUE(AllZero(destination)) << c.what;
    }
}

TEST(TiffToBmp, DestinationSmallerThanTheResultIsRefused)
{
    TiffBuilder tiff(true);
    tiff.rgbStrip(2, 2, Bytes(12, 1));
    Bitmap source = BlockOf(tiff.build());
    // The correct result is 70 bytes (as in the first test), so a destination one byte short must
    // be refused without a partial write.
    Bitmap destination = ByteBlock::allocate(69);
    EXPECT_EQ(TiffToBmp(source, TIFF_SOURCE_TIFF, destination, TIFF_DESTINATION_BITMAP, nullptr, source.size()),
              TIFF_UNSUPPORTED);
    EXPECT_TRUE(AllZero(destination));
}

TEST(TiffToBmp, OnlyTheValidBytesOfTheSourceCount)
{
    // The strip lies in the block but behind the byte count the caller gave.
    TiffBuilder tiff(false);
    const Bytes data = tiff.singleStrip(8, 1, 1, {0x55}).build();
    Bitmap source = BlockOf(data);
    Bitmap destination = ByteBlock::allocate(256);
    // 9 valid bytes cover the header and one more byte, so the strip lies behind the count even
    // though it is in the block.
    EXPECT_EQ(TiffToBmp(source, TIFF_SOURCE_TIFF, destination, TIFF_DESTINATION_BITMAP, nullptr, 9),
              TIFF_UNSUPPORTED);
    // This claims one byte more than the block holds. It is refused rather than read past the
    // block.
    EXPECT_EQ(TiffToBmp(source, TIFF_SOURCE_TIFF, destination, TIFF_DESTINATION_BITMAP, nullptr, data.size() + 1),
              TIFF_UNSUPPORTED);
    EXPECT_TRUE(AllZero(destination));
}

TEST(TiffToBmp, BitmapSourceIsCopiedUnchanged)
{
    const Bytes bytes{'B', 'M', 1, 2, 3, 4, 5};
    Bitmap source = BlockOf(bytes);
    Bitmap destination = ByteBlock::allocate(8);
    // Only the 5 valid bytes are copied; the source's last two bytes and the destination's last
    // three stay as they were.
    ASSERT_EQ(TiffToBmp(source, TIFF_SOURCE_BITMAP, destination, TIFF_DESTINATION_BITMAP, nullptr, 5), TIFF_OK);
    EXPECT_EQ(BytesAt(destination, 0, 8), (Bytes{'B', 'M', 1, 2, 3, 0, 0, 0}));

    Bitmap small = ByteBlock::allocate(4);
    // A destination smaller than the valid byte count is refused, and nothing is copied.
    EXPECT_EQ(TiffToBmp(source, TIFF_SOURCE_BITMAP, small, TIFF_DESTINATION_BITMAP, nullptr, 5), TIFF_UNSUPPORTED);
    EXPECT_TRUE(AllZero(small));
}

TEST(TiffToBmp, UnsupportedPairsOfKinds)
{
    // Each pair of raw kind numbers here must be rejected as a pair with TIFF_BAD_PAIR, which is
    // distinct from TIFF_UNSUPPORTED, and must leave the destination untouched.
    const struct { int source, destination; } pairs[] = {{1, 1}, {2, 1}, {3, 2}, {0, 2}, {2, 3}};
    for (const auto& p : pairs) {
        Bitmap source = BlockOf(TiffBuilder(false).singleStrip(8, 1, 1, {0}).build());
        Bitmap destination = ByteBlock::allocate(256);
        EXPECT_EQ(TiffToBmp(source, p.source, destination, p.destination, nullptr, source.size()), TIFF_BAD_PAIR)
            << p.source << "->" << p.destination;
        EXPECT_TRUE(AllZero(destination));
    }
}

TEST(TiffToBmp, ReadsTheSourceFromAPath)
{
    const Bytes data = TiffBuilder(true).rgbStrip(2, 2, Bytes(12, 9)).build();
    const std::string path = ::testing::TempDir() + "vrn_tiff_test_source.tif";
    ASSERT_EQ(ImgWriteFile(path.c_str(), data.size(), data.data()), 0);

    Bitmap source;
    Bitmap destination = ByteBlock::allocate(70);
    // With a path and a valid count of 0, the file is read into the empty source block. The
    // block's size afterwards equals the file's size.
    EXPECT_EQ(TiffToBmp(source, TIFF_SOURCE_TIFF, destination, TIFF_DESTINATION_BITMAP, path.c_str(), 0), TIFF_OK);
    EXPECT_EQ(source.size(), data.size());
    EXPECT_EQ(readLe32(destination.data() + BF_SIZE), 70u);
    EXPECT_EQ(BytesAt(destination, 54, 8), (Bytes{9, 9, 9, 9, 9, 9, 0, 0}));

    Bitmap copy = ByteBlock::allocate(data.size());
    // The bitmap kind copies the file's bytes unchanged, even though they are TIFF data.
    EXPECT_EQ(TiffToBmp(source, TIFF_SOURCE_BITMAP, copy, TIFF_DESTINATION_BITMAP, path.c_str(), 0), TIFF_OK);
    EXPECT_EQ(BytesAt(copy, 0, copy.size()), data);
    // The file is removed before the missing-file case, so that case cannot find it by accident.
    std::remove(path.c_str());

    const std::string missing = ::testing::TempDir() + "vrn_tiff_test_missing.tif";
    // A file that cannot be read gives TIFF_UNREADABLE rather than TIFF_UNSUPPORTED.
    EXPECT_EQ(TiffToBmp(source, TIFF_SOURCE_TIFF, destination, TIFF_DESTINATION_BITMAP, missing.c_str(), 0),
              TIFF_UNREADABLE);
}
