#pragma once
// Builds BMP file bytes for the tests, field by field, so that every fixture is visible in
// the test that uses it.

#include "imaging/Bitmap.h"
#include "platform/Endian.h"

#include <cstdint>
#include <iosfwd>
#include <string>
#include <vector>

namespace vrn::test {

using Bytes = std::vector<std::uint8_t>;

struct BmpSpec {
    std::int32_t width = 1;
    std::int32_t height = 1;
    std::uint16_t bitCount = 24;
    std::uint32_t compression = BI_RGB;
    std::vector<std::uint32_t> colourTable;  // 0x00RRGGBB, stored as blue, green, red, 0
    std::vector<std::uint32_t> masks;        // stored at offset 54 (before any colour table)
    Bytes pixels;                            // stored rows (or the RLE stream) as they are
    std::int64_t offBits = -1;               // -1: directly behind header, masks and table
    std::uint32_t clrUsed = 0;
};

inline Bytes BuildBmp(const BmpSpec& spec)
{
    const std::size_t extras = 4 * (spec.masks.size() + spec.colourTable.size());
    const std::uint32_t offBits =
        spec.offBits >= 0 ? static_cast<std::uint32_t>(spec.offBits) : static_cast<std::uint32_t>(kHeaderSize + extras);
    Bytes b(kHeaderSize + extras, 0);
    writeLe16(&b[BF_TYPE], kBitmapMagic);
    writeLe32(&b[BF_OFFBITS], offBits);
    writeLe32(&b[BI_SIZE], kInfoHeaderSize);
    writeLe32(&b[BI_WIDTH], static_cast<std::uint32_t>(spec.width));
    writeLe32(&b[BI_HEIGHT], static_cast<std::uint32_t>(spec.height));
    writeLe16(&b[BI_PLANES], 1);
    writeLe16(&b[BI_BITCOUNT], spec.bitCount);
    writeLe32(&b[BI_COMPRESSION], spec.compression);
    writeLe32(&b[BI_SIZEIMAGE], static_cast<std::uint32_t>(spec.pixels.size()));
    writeLe32(&b[BI_CLRUSED], spec.clrUsed);
    std::size_t at = kHeaderSize;
    for (std::uint32_t mask : spec.masks) {
        writeLe32(&b[at], mask);
        at += 4;
    }
    for (std::uint32_t rgb : spec.colourTable) {
        b[at] = static_cast<std::uint8_t>(rgb);
        b[at + 1] = static_cast<std::uint8_t>(rgb >> 8);
        b[at + 2] = static_cast<std::uint8_t>(rgb >> 16);
        at += 4;
    }
    if (offBits > b.size())
        b.resize(offBits, 0);
    else
        b.resize(offBits);  // a smaller offset lets the pixels overlap what came before
    b.insert(b.end(), spec.pixels.begin(), spec.pixels.end());
    writeLe32(&b[BF_SIZE], static_cast<std::uint32_t>(b.size()));
    return b;
}

// A grey ramp 0x000000, 0x111111, ... as a colour table of `n` entries.
inline std::vector<std::uint32_t> GreyTable(int n)
{
    std::vector<std::uint32_t> t;
    for (int i = 0; i < n; ++i) {
        const std::uint32_t g = static_cast<std::uint32_t>((i * 0x11) & 0xFF);
        t.push_back(g << 16 | g << 8 | g);
    }
    return t;
}

// Writes `bytes` to a file in the test's scratch folder and returns its path.
std::string WriteScratchFile(const std::string& name, const Bytes& bytes);

// Blue, green, red of the working-format pixel (x, row) with row 0 the bottom row.
struct Bgr {
    std::uint8_t b, g, r;
    bool operator==(const Bgr&) const = default;
};
Bgr PixelAt(const Bitmap& working, int x, int row);
std::ostream& operator<<(std::ostream& os, const Bgr& p);

}  // namespace vrn::test
