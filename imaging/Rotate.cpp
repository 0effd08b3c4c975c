/*
 * Turns an uncompressed or RLE picture by a quarter or half turn into a new block. RotateDib
 * accepts only 90, 180 and 270 and expands RLE8 and RLE4 pictures first. RotateUncompressed then
 * checks the header against the block through ReadRowLayout, sizes the result, copies everything
 * before the pixels and patches the size fields. Each pixel is moved one at a time through the
 * Pixels accessor for its depth.
 */
#include "imaging/Rotate.h"

#include "imaging/Rle.h"
#include "platform/Endian.h"

#include <algorithm>
#include <cstring>
#include <limits>

namespace vrn {

namespace {

// Where the rows of an uncompressed picture lie, checked against its block.
struct RowLayout {
    int bitCount = 0;
    std::uint32_t width = 0;
    std::uint32_t rows = 0;
    bool topDown = false;
    // offBits is where the pixel rows start in the block; rowSize is one stored row with its
    // padding.
    std::uint64_t offBits = 0;
    std::uint64_t rowSize = 0;
};

bool IsRotatableDepth(int bitCount)
{
    return bitCount == 1 || bitCount == 4 || bitCount == 8 || bitCount == 24;
}

bool IsRle(const BitmapHeader& h)
{
    return (h.compression == BI_RLE8 && h.bitCount == 8) || (h.compression == BI_RLE4 && h.bitCount == 4);
}

// Pictures come from logo files, so nothing in the header is trusted before it has been
// held against the block.
bool ReadRowLayout(const Bitmap& picture, RowLayout& layout)
{
    const BitmapHeader h = ReadBitmapHeader(picture);
    if (!h.valid || h.infoSize < kInfoHeaderSize || h.compression != BI_RGB || !IsRotatableDepth(h.bitCount))
        return false;
    // The most negative height is refused because negating it to count top-down rows would
    // overflow a 32-bit int.
    if (h.width <= 0 || h.height == 0 || h.height == std::numeric_limits<std::int32_t>::min())
        return false;
    layout.bitCount = h.bitCount;
    layout.width = static_cast<std::uint32_t>(h.width);
    layout.topDown = h.height < 0;
    layout.rows = static_cast<std::uint32_t>(layout.topDown ? -h.height : h.height);
    layout.offBits = h.offBits;
    layout.rowSize = BitmapRowSize(h.bitCount, h.width);
    // offBits is checked against the size first, so the subtraction cannot wrap and the rows are
    // known to fit behind it.
    return layout.offBits >= kHeaderSize && layout.offBits <= picture.size() &&
           layout.rowSize * layout.rows <= picture.size() - layout.offBits;
}

// Pixel access at each depth; bits and nibbles are counted from the most significant end.
// Writes OR into the target, which starts zero-filled.
template <int Bits>
struct Pixels;

template <>
struct Pixels<1> {
    // For x = 10 this reads byte 1 and shifts by 7 - 2 = 5, the sixth bit from the top.
    static std::uint32_t get(const std::uint8_t* row, std::uint32_t x) { return (row[x >> 3] >> (7 - (x & 7))) & 1u; }
    static void put(std::uint8_t* row, std::uint32_t x, std::uint32_t v)
    {
        row[x >> 3] |= static_cast<std::uint8_t>(v << (7 - (x & 7)));
    }
};

template <>
struct Pixels<4> {
    // For x = 3 this reads byte 1 and takes its low nibble; even x take the high nibble.
    static std::uint32_t get(const std::uint8_t* row, std::uint32_t x) { return (row[x >> 1] >> ((x & 1) ? 0 : 4)) & 0xFu; }
    static void put(std::uint8_t* row, std::uint32_t x, std::uint32_t v)
    {
        row[x >> 1] |= static_cast<std::uint8_t>(v << ((x & 1) ? 0 : 4));
    }
};

template <>
struct Pixels<8> {
    static std::uint32_t get(const std::uint8_t* row, std::uint32_t x) { return row[x]; }
    static void put(std::uint8_t* row, std::uint32_t x, std::uint32_t v) { row[x] = static_cast<std::uint8_t>(v); }
};

template <>
struct Pixels<24> {
    static std::uint32_t get(const std::uint8_t* row, std::uint32_t x)
    {
        const std::uint8_t* p = row + 3 * std::size_t{x};
        // The three bytes are packed in stored order and unpacked the same way by put, so their
        // colour meaning never matters.
        return p[0] | (p[1] << 8) | (static_cast<std::uint32_t>(p[2]) << 16);
    }
    static void put(std::uint8_t* row, std::uint32_t x, std::uint32_t v)
    {
        std::uint8_t* p = row + 3 * std::size_t{x};
        p[0] = static_cast<std::uint8_t>(v);
        p[1] = static_cast<std::uint8_t>(v >> 8);
        p[2] = static_cast<std::uint8_t>(v >> 16);
    }
};

// Source (x, y), y counted from the first stored row, goes to target column tx of stored
// row ty. `storedAngle` is the turn of the stored rows: for bottom-up rows it is the turn on
// the screen, for top-down rows a quarter turn runs the other way round.
template <int Bits>
void MovePixels(const std::uint8_t* src, const RowLayout& from, std::uint8_t* dst, std::uint64_t dstRowSize,
                int storedAngle)
{
    const std::uint32_t w = from.width;
    const std::uint32_t h = from.rows;
    for (std::uint32_t y = 0; y < h; ++y) {
        const std::uint8_t* row = src + y * from.rowSize;
        for (std::uint32_t x = 0; x < w; ++x) {
            std::uint32_t tx = 0;
            std::uint32_t ty = 0;
            switch (storedAngle) {
            // For w = 3, h = 2, source (0, 0) lands at column 0 of stored row 2; the target has w
            // rows of h pixels.
            case 90: tx = y; ty = w - 1 - x; break;
            case 180: tx = w - 1 - x; ty = h - 1 - y; break;
            // RotateDib admits only 90, 180 and 270, so the default branch only ever sees 270.
            default: tx = h - 1 - y; ty = x; break;  // 270
            }
            Pixels<Bits>::put(dst + ty * dstRowSize, tx, Pixels<Bits>::get(row, x));
        }
    }
}

void MovePixelsAtDepth(const std::uint8_t* src, const RowLayout& from, std::uint8_t* dst,
                       std::uint64_t dstRowSize, int storedAngle)
{
    switch (from.bitCount) {
    case 1: MovePixels<1>(src, from, dst, dstRowSize, storedAngle); break;
    case 4: MovePixels<4>(src, from, dst, dstRowSize, storedAngle); break;
    case 8: MovePixels<8>(src, from, dst, dstRowSize, storedAngle); break;
    case 24: MovePixels<24>(src, from, dst, dstRowSize, storedAngle); break;
    default: break;
    }
}

Bitmap RotateUncompressed(const Bitmap& picture, int angle)
{
    RowLayout from;
    if (!ReadRowLayout(picture, from))
        return {};
    // A quarter turn swaps the roles of width and row count; a half turn keeps both.
    const bool quarter = angle != 180;
    const std::uint32_t width = quarter ? from.rows : from.width;
    const std::uint32_t rows = quarter ? from.width : from.rows;
    const std::uint64_t rowSize = BitmapRowSize(from.bitCount, width);
    const std::uint64_t pixelBytes = rowSize * rows;
    // A source block of 1000 bytes whose rotated pixels end at 862 keeps 1000, so the result is
    // never smaller than the source.
    const std::uint64_t size = std::max<std::uint64_t>(picture.size(), from.offBits + pixelBytes);
    if (size > ByteBlock::kMaxSize)
        return {};
    Bitmap rotated = ByteBlock::allocate(static_cast<std::size_t>(size));
    if (!rotated)
        return {};

    std::uint8_t* out = rotated.data();
    // The file header, info header and colour table are copied whole; only the fields below
    // change.
    std::memcpy(out, picture.data(), static_cast<std::size_t>(from.offBits));
    writeLe32(out + BF_SIZE, static_cast<std::uint32_t>(size));
    writeLe32(out + BI_WIDTH, width);
    // The count goes through a signed 64-bit value so that it can be negated, keeping a top-down
    // picture top-down.
    writeLe32(out + BI_HEIGHT, from.topDown ? static_cast<std::uint32_t>(-static_cast<std::int64_t>(rows)) : rows);
    writeLe32(out + BI_SIZEIMAGE, static_cast<std::uint32_t>(pixelBytes));

    // For top-down rows a quarter turn runs the other way, so 90 becomes 270 and 270 becomes 90;
    // 180 is the same either way.
    const int storedAngle = from.topDown && quarter ? 360 - angle : angle;
    MovePixelsAtDepth(picture.data() + from.offBits, from, out + from.offBits, rowSize, storedAngle);
    return rotated;
}

}  // namespace

Bitmap RotateDib(const Bitmap& picture, int angle)
{
    if (angle != 90 && angle != 180 && angle != 270)
        return {};
    const BitmapHeader h = ReadBitmapHeader(picture);
    // The expanded copy is uncompressed at the same depth, so ReadRowLayout's BI_RGB check accepts
    // it.
    if (h.valid && IsRle(h)) {
        const Bitmap expanded = ExpandRleDib(picture);
        return expanded ? RotateUncompressed(expanded, angle) : Bitmap{};
    }
    return RotateUncompressed(picture, angle);
}

}  // namespace vrn
