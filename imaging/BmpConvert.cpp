/*
 * Converts the pixels of a BMP file image into 24-bit, bottom-up, padded rows in a caller's
 * buffer. BmpPixelsConvertible checks the header against the block size. ConvertBmpPixels repeats
 * that check, then takes one path: RLE through DecodeRle and a ColourSink, palette depths through
 * ColourTable, 16 and 32 bits through channel masks, and 24 bits by copying. Every path writes
 * through a RowMap, which flips top-down sources. The target must hold BmpRowCount rows of
 * BitmapRowSize(24, width) bytes; pixels that are not written keep the bytes already there.
 */
#include "imaging/BmpConvert.h"

#include "imaging/Rle.h"
#include "platform/Endian.h"

#include <algorithm>
#include <limits>

namespace vrn {
namespace {

// Three 4-byte masks stored from offset 54; BmpPixelsConvertible checks them against the block
// size before masksOf reads them.
constexpr std::size_t kMasksSize = 12;  // red, green, blue masks of a bit-field file

bool isPaletteDepth(std::uint16_t bitCount) { return bitCount == 1 || bitCount == 4 || bitCount == 8; }

bool isRle(const BitmapHeader& h)
{
    // Only RLE8 at 8 bits and RLE4 at 4 bits count as RLE; compressionFitsDepth refuses any other
    // pairing.
    return (h.bitCount == 8 && h.compression == BI_RLE8) || (h.bitCount == 4 && h.compression == BI_RLE4);
}

bool compressionFitsDepth(const BitmapHeader& h)
{
    // Depths other than 1, 4, 8, 16, 24 and 32 are refused outright.
    switch (h.bitCount) {
    case 1:
    case 24: return h.compression == BI_RGB;
    case 4:
    case 8: return h.compression == BI_RGB || isRle(h);
    case 16:
    case 32: return h.compression == BI_RGB || h.compression == BI_BITFIELDS;
    default: return false;
    }
}

// The colour table always sits behind a 40-byte info header; it ends where the pixels begin
// (or the file ends). Indices beyond the entries actually present read as black.
class ColourTable {
public:
    // The count is clipped to both the pixel offset and the block end. Example: an 8-bit file with
    // offBits 1078 gives (1078-54)/4 = 256 entries, capped at 1<<8 = 256. An offBits of 54 or less
    // leaves the count at 0.
    ColourTable(const std::uint8_t* file, std::size_t size, const BitmapHeader& h) : entries_(file + kHeaderSize)
    {
        const std::size_t end = std::min<std::size_t>(h.offBits, size);
        if (end > kHeaderSize)
            count_ = std::min<std::size_t>((end - kHeaderSize) / 4, std::size_t{1} << h.bitCount);
    }

    bool empty() const { return count_ == 0; }

    void put(std::uint8_t* bgr, unsigned index) const
    {
        // An index past the entries present leaves the three target bytes as they were.
        if (index >= count_)
            return;
        const std::uint8_t* entry = entries_ + 4 * std::size_t{index};
        bgr[0] = entry[0];
        bgr[1] = entry[1];
        bgr[2] = entry[2];
    }

private:
    const std::uint8_t* entries_;
    std::size_t count_ = 0;
};

struct Masks {
    std::uint32_t red, green, blue;
};

Masks masksOf(const std::uint8_t* file, const BitmapHeader& h)
{
    // Without BI_BITFIELDS the masks default to 5-5-5 for 16 bits, and to 8-8-8 otherwise (the
    // 32-bit case).
    if (h.compression == BI_BITFIELDS)
        return {readLe32(file + BMP_COLOUR_TABLE), readLe32(file + BMP_COLOUR_TABLE + 4),
                readLe32(file + BMP_COLOUR_TABLE + 8)};
    if (h.bitCount == 16)
        return {0x7C00, 0x03E0, 0x001F};
    return {0xFF0000, 0x00FF00, 0x0000FF};
}

unsigned trailingZeros(std::uint32_t mask, unsigned limit)
{
    unsigned shift = 0;
    // The limit stops the count for a zero mask, which then returns the limit itself.
    while (shift < limit && ((mask >> shift) & 1) == 0)
        ++shift;
    return shift;
}

// A 16-bit channel is scaled from its own range up to 0..255; a zero mask gives 0.
class Channel16 {
public:
    // Example: the mask 0x7C00 gives shift 10 and maximum 31.
    explicit Channel16(std::uint32_t mask)
        : mask_(mask), shift_(static_cast<std::uint16_t>(trailingZeros(mask, 16))),
          maximum_(static_cast<std::uint16_t>(mask >> shift_))
    {
    }

    std::uint8_t operator()(std::uint32_t pixel) const
    {
        if (maximum_ == 0)
            return 0;
        // With maximum 31, a field of 31 gives 255 and a field of 16 gives 16*255/31 = 131.
        return static_cast<std::uint8_t>((((pixel & mask_) >> shift_) & 0xFF) * 255u / maximum_);
    }

private:
    std::uint32_t mask_;
    std::uint16_t shift_;
    std::uint16_t maximum_;
};

// A 32-bit channel takes the low 8 bits of the masked, shifted value as they are.
class Channel32 {
public:
    // A zero mask gives shift 32, which operator() tests before shifting, because shifting a
    // 32-bit value by 32 is undefined.
    explicit Channel32(std::uint32_t mask) : mask_(mask), shift_(trailingZeros(mask, 32)) {}

    std::uint8_t operator()(std::uint32_t pixel) const
    {
        if (shift_ >= 32)  // only a zero mask counts that far
            return 0;
        // For the mask 0xFF0000 this yields bits 16 to 23; the cast keeps only the low 8 bits of a
        // wider field.
        return static_cast<std::uint8_t>((pixel & mask_) >> shift_);
    }

private:
    std::uint32_t mask_;
    unsigned shift_;
};

// Where source rows come from and where they go: target rows are bottom-up whatever the
// source's order.
class RowMap {
public:
    // Strides are padded per depth. Example: width 10 at 8 bits gives 12-byte source rows and
    // 32-byte target rows (30 bytes padded to 32).
    RowMap(const std::uint8_t* file, const BitmapHeader& h, std::uint8_t* target)
        : source_(file + h.offBits), sourceRowSize_(BitmapRowSize(h.bitCount, h.width)), target_(target),
          targetRowSize_(BitmapRowSize(24, h.width)), rows_(BmpRowCount(h)), topDown_(h.height < 0)
    {
    }

    std::uint32_t rows() const { return rows_; }
    const std::uint8_t* sourceRow(std::uint32_t stored) const { return source_ + stored * sourceRowSize_; }
    std::uint8_t* targetRow(std::uint32_t stored) const
    {
        // A negative height means stored row 0 is the top row. With 5 rows, stored row 0 lands in
        // target row 4.
        const std::uint32_t bottomUp = topDown_ ? rows_ - 1 - stored : stored;
        return target_ + bottomUp * targetRowSize_;
    }

private:
    const std::uint8_t* source_;
    std::uint64_t sourceRowSize_;
    std::uint8_t* target_;
    std::uint64_t targetRowSize_;
    std::uint32_t rows_;
    bool topDown_;
};

void convertPaletteRows(const RowMap& map, const ColourTable& table, const BitmapHeader& h)
{
    const unsigned bits = h.bitCount;
    // That is 8, 2 or 1 pixels per byte for 1, 4 or 8 bits.
    const unsigned perByte = 8 / bits;
    const unsigned valueMask = (1u << bits) - 1;
    for (std::uint32_t r = 0; r < map.rows(); ++r) {
        const std::uint8_t* src = map.sourceRow(r);
        std::uint8_t* dst = map.targetRow(r);
        for (std::uint32_t x = 0; x < static_cast<std::uint32_t>(h.width); ++x) {
            // The leftmost pixel sits in the most significant bits of its byte.
            const unsigned slot = x % perByte;
            // Example at 4 bits: x = 3 is slot 1, so the shift is 8-4*2 = 0, the low nibble of
            // byte 1. At 1 bit, x = 0 shifts by 7.
            const unsigned index = (src[x / perByte] >> (8 - bits * (slot + 1))) & valueMask;
            table.put(dst + 3 * std::size_t{x}, index);
        }
    }
}

void convert16Rows(const RowMap& map, const Masks& masks, std::int32_t width)
{
    const Channel16 red(masks.red), green(masks.green), blue(masks.blue);
    for (std::uint32_t r = 0; r < map.rows(); ++r) {
        const std::uint8_t* src = map.sourceRow(r);
        std::uint8_t* dst = map.targetRow(r);
        for (std::int32_t x = 0; x < width; ++x, src += 2, dst += 3) {
            // Each 16-bit pixel is a little-endian word; the target takes blue, green, red in that
            // byte order.
            const std::uint32_t pixel = readLe16(src);
            dst[0] = blue(pixel);
            dst[1] = green(pixel);
            dst[2] = red(pixel);
        }
    }
}

void convert32Rows(const RowMap& map, const Masks& masks, std::int32_t width)
{
    const Channel32 red(masks.red), green(masks.green), blue(masks.blue);
    for (std::uint32_t r = 0; r < map.rows(); ++r) {
        const std::uint8_t* src = map.sourceRow(r);
        std::uint8_t* dst = map.targetRow(r);
        for (std::int32_t x = 0; x < width; ++x, src += 4, dst += 3) {
            const std::uint32_t pixel = readLe32(src);
            dst[0] = blue(pixel);
            dst[1] = green(pixel);
            dst[2] = red(pixel);
        }
    }
}

void copy24Rows(const RowMap& map, std::int32_t width)
{
    // 24-bit source rows are already in target byte order, so only the unpadded pixel bytes are
    // copied; the target's pad bytes are left alone.
    const std::size_t pixelBytes = 3 * static_cast<std::size_t>(width);
    for (std::uint32_t r = 0; r < map.rows(); ++r)
        std::copy_n(map.sourceRow(r), pixelBytes, map.targetRow(r));
}

// Paints RLE pixels in their colours straight into the target rows.
class ColourSink final : public RlePixelSink {
public:
    ColourSink(const RowMap& map, const ColourTable& table) : map_(map), table_(table) {}

    // The decoder's row is in stored order, and targetRow maps it bottom-up as the other paths do.
    void paint(std::uint32_t x, std::uint32_t row, std::uint8_t index) override
    {
        table_.put(map_.targetRow(row) + 3 * std::size_t{x}, index);
    }

private:
    const RowMap& map_;
    const ColourTable& table_;
};

bool pixelDataPresent(std::size_t size, const BitmapHeader& h)
{
    // The pixel data must start inside the block.
    if (h.offBits >= size)
        return false;
    // RLE data is not measured here; ConvertBmpPixels hands DecodeRle only the bytes from offBits
    // to the end of the block.
    if (isRle(h))
        return true;
    // The last row need not carry its padding. Example: 24 bits, width 5, 3 rows needs offBits +
    // 2*16 + 15 bytes.
    const std::uint64_t lastRowBytes = (static_cast<std::uint64_t>(h.width) * h.bitCount + 7) / 8;
    const std::uint64_t needed =
        std::uint64_t{h.offBits} + (BmpRowCount(h) - 1) * BitmapRowSize(h.bitCount, h.width) + lastRowBytes;
    return needed <= size;
}

}  // namespace

std::uint32_t BmpRowCount(const BitmapHeader& h)
{
    // The height is negated in 64 bits, so that negating it cannot overflow a 32-bit int.
    return h.height < 0 ? static_cast<std::uint32_t>(-static_cast<std::int64_t>(h.height))
                        : static_cast<std::uint32_t>(h.height);
}

bool BmpPixelsConvertible(const std::uint8_t* file, std::size_t size, const BitmapHeader& h)
{
    if (!file || !h.valid || size < kHeaderSize || !compressionFitsDepth(h))
        return false;
    // INT32_MIN is refused because its row count has no positive 32-bit height.
    if (h.width <= 0 || h.height == 0 || h.height == std::numeric_limits<std::int32_t>::min())
        return false;
    // A palette depth needs at least one colour-table entry inside the block.
    if (isPaletteDepth(h.bitCount) && ColourTable(file, size, h).empty())
        return false;
    if (h.compression == BI_BITFIELDS && size < kHeaderSize + kMasksSize)
        return false;
    return pixelDataPresent(size, h);
}

bool ConvertBmpPixels(const std::uint8_t* file, std::size_t size, const BitmapHeader& h, std::uint8_t* target)
{
    // The full check runs here too, so callers need not call BmpPixelsConvertible first.
    if (!target || !BmpPixelsConvertible(file, size, h))
        return false;
    const RowMap map(file, h, target);
    if (isRle(h)) {
        const ColourTable table(file, size, h);
        ColourSink sink(map, table);
        // True is returned once the decoder has run; its outcome is not inspected here.
        DecodeRle(file + h.offBits, size - h.offBits, h.bitCount, static_cast<std::uint32_t>(h.width), map.rows(), sink);
        return true;
    }
    // Both BI_RGB and BI_BITFIELDS reach the 16-bit and 32-bit cases, with masksOf choosing their
    // masks.
    switch (h.bitCount) {
    case 1:
    case 4:
    case 8: convertPaletteRows(map, ColourTable(file, size, h), h); return true;
    case 16: convert16Rows(map, masksOf(file, h), h.width); return true;
    case 24: copy24Rows(map, h.width); return true;
    case 32: convert32Rows(map, masksOf(file, h), h.width); return true;
    default: return false;
    }
}

}  // namespace vrn
