#pragma once
// Bitmap: a whole BMP file image (14-byte file header, 40-byte information header, colour
// table, pixel rows bottom-up padded to 4 bytes) in one owned, zero-filled ByteBlock. Every
// picture that passes between modules or programs has this shape. The working format is the
// 24-bit Bitmap with a 54-byte header and no colour table.

#include "platform/ByteBlock.h"

#include <cstddef>
#include <cstdint>

namespace vrn {

using Bitmap = ByteBlock;

// Byte offsets of the header fields.
enum BitmapField : std::size_t {
    BF_TYPE = 0,
    BF_SIZE = 2,
    BF_RESERVED1 = 6,
    BF_RESERVED2 = 8,
    BF_OFFBITS = 10,
    BI_SIZE = 14,
    BI_WIDTH = 18,
    BI_HEIGHT = 22,
    BI_PLANES = 26,
    BI_BITCOUNT = 28,
    BI_COMPRESSION = 30,
    BI_SIZEIMAGE = 34,
    BI_XPELS = 38,
    BI_YPELS = 42,
    BI_CLRUSED = 46,
    BI_CLRIMPORTANT = 50,
    BMP_COLOUR_TABLE = 54,
};

constexpr std::size_t kFileHeaderSize = 14;
constexpr std::size_t kInfoHeaderSize = 40;
constexpr std::size_t kHeaderSize = kFileHeaderSize + kInfoHeaderSize;  // 54
constexpr std::uint16_t kBitmapMagic = 0x4D42;                            // "BM"

enum BitmapCompression : std::uint32_t { BI_RGB = 0, BI_RLE8 = 1, BI_RLE4 = 2, BI_BITFIELDS = 3 };

// Bytes of one stored row of `width` pixels at `bitCount` bits per pixel, padded to 4.
// 0 for a depth the format does not know or a negative width. 64-bit so that callers can
// check a product against a file size before trusting it.
constexpr std::uint64_t BitmapRowSize(int bitCount, std::int64_t width)
{
    if (width < 0)
        return 0;
    switch (bitCount) {
    case 1: return ((static_cast<std::uint64_t>(width) + 7) / 8 + 3) & ~std::uint64_t{3};
    case 4: return ((static_cast<std::uint64_t>(width) + 1) / 2 + 3) & ~std::uint64_t{3};
    case 8: return (static_cast<std::uint64_t>(width) + 3) & ~std::uint64_t{3};
    case 16: return (2 * static_cast<std::uint64_t>(width) + 3) & ~std::uint64_t{3};
    case 24: return (3 * static_cast<std::uint64_t>(width) + 3) & ~std::uint64_t{3};
    case 32: return 4 * static_cast<std::uint64_t>(width);
    default: return 0;
    }
}

// The header fields of a Bitmap, read field by field. `valid` is false when the block is
// shorter than the 54 header bytes or does not start with "BM".
struct BitmapHeader {
    bool valid = false;
    std::uint32_t fileSize = 0;
    std::uint32_t offBits = 0;
    std::uint32_t infoSize = 0;
    std::int32_t width = 0;
    std::int32_t height = 0;
    std::uint16_t planes = 0;
    std::uint16_t bitCount = 0;
    std::uint32_t compression = 0;
    std::uint32_t sizeImage = 0;
    std::int32_t xPelsPerMeter = 0;
    std::int32_t yPelsPerMeter = 0;
    std::uint32_t clrUsed = 0;
    std::uint32_t clrImportant = 0;
};

BitmapHeader ReadBitmapHeader(const std::uint8_t* data, std::size_t size);
inline BitmapHeader ReadBitmapHeader(const Bitmap& bitmap)
{
    return ReadBitmapHeader(bitmap.data(), bitmap.size());
}

}  // namespace vrn
