#include "tool/Pipeline.h"
#include "tool/PrinterBitmap.h"

#include "platform/Endian.h"

#include <algorithm>
#include <array>
#include <cstdio>

namespace vrn {
namespace {

struct InkCounts {
    std::uint64_t first = 0;
    std::uint64_t second = 0;
};

InkCounts countIndexed8(const std::uint8_t* pixels, const BitmapHeader& h, const std::uint8_t* table,
                        const std::uint32_t colours[2])
{
    std::array<std::uint64_t, 256> counts{};
    const std::uint64_t row = BitmapRowSize(8, h.width);
    for (std::int32_t y = 0; y < h.height; ++y)
        for (std::int32_t x = 0; x < h.width; ++x)
            ++counts[pixels[row * static_cast<std::uint64_t>(y) + static_cast<std::uint64_t>(x)]];
    InkCounts inks;
    const std::uint32_t entries = std::min<std::uint32_t>(h.clrUsed, 3);
    for (std::uint32_t i = 0; i < entries; ++i) {
        const std::uint32_t colour = ColourOfTableEntry(table + 4 * i);
        if (colour == colours[0])
            inks.first = counts[i];
        if (colour == colours[1])
            inks.second = counts[i];
    }
    return inks;
}

// Only the width's bits of each row count: the bits that fill a row's last byte are 0 but are
// no ink.
InkCounts countBits1(const std::uint8_t* pixels, const BitmapHeader& h, const std::uint8_t* table,
                     const std::uint32_t colours[2])
{
    std::uint64_t zeros = 0;
    std::uint64_t ones = 0;
    const std::uint64_t row = BitmapRowSize(1, h.width);
    for (std::int32_t y = 0; y < h.height; ++y) {
        const std::uint8_t* bits = pixels + row * static_cast<std::uint64_t>(y);
        for (std::int32_t x = 0; x < h.width; ++x)
            ((bits[x / 8] & (0x80 >> (x % 8))) ? ones : zeros) += 1;
    }
    InkCounts inks;
    inks.first = ColourOfTableEntry(table) == colours[0] ? zeros : ones;
    return inks;
}

// A 24-bit picture (the zoom picture of a logo file) counts the pixels of exactly each colour.
InkCounts countRgb24(const std::uint8_t* pixels, const BitmapHeader& h, const std::uint32_t colours[2])
{
    InkCounts inks;
    const std::uint64_t row = BitmapRowSize(24, h.width);
    for (std::int32_t y = 0; y < h.height; ++y) {
        const std::uint8_t* p = pixels + row * static_cast<std::uint64_t>(y);
        for (std::int32_t x = 0; x < h.width; ++x, p += 3) {
            const std::uint32_t colour = ColourOfTableEntry(p);
            inks.first += colour == colours[0];
            inks.second += colour == colours[1];
        }
    }
    return inks;
}

InkCounts countInks(const Bitmap& bitmap, const BitmapHeader& h, const std::uint32_t colours[2])
{
    if (h.width <= 0 || h.height <= 0)
        return {};
    const std::uint64_t pixelBytes = BitmapRowSize(h.bitCount, h.width) * static_cast<std::uint64_t>(h.height);
    if (h.compression != BI_RGB || pixelBytes == 0 || h.offBits + pixelBytes > bitmap.size())
        return {};
    const std::uint8_t* pixels = bitmap.data() + h.offBits;
    const std::uint8_t* table = bitmap.data() + BMP_COLOUR_TABLE;
    const std::uint64_t tableEntries = (h.offBits - std::min<std::uint64_t>(h.offBits, BMP_COLOUR_TABLE)) / 4;
    switch (h.bitCount) {
    case 8:
        if (tableEntries < std::min<std::uint32_t>(h.clrUsed, 3))
            return {};
        return countIndexed8(pixels, h, table, colours);
    case 1:
        if (tableEntries < 1)
            return {};
        return countBits1(pixels, h, table, colours);
    case 24: return countRgb24(pixels, h, colours);
    default: return {};
    }
}

}  // namespace

std::string MeasurePrintImage(const Bitmap& bitmap, int dpi, const std::uint32_t colours[2])
{
    const BitmapHeader h = ReadBitmapHeader(bitmap);
    const double widthMm = h.width * 25.4 / dpi;
    const double heightMm = h.height * 25.4 / dpi;
    const InkCounts inks = h.valid ? countInks(bitmap, h, colours) : InkCounts{};
    const double pixels = static_cast<double>(h.width) * h.height;
    const double rate1 = pixels > 0 ? static_cast<double>(inks.first) * 100 / pixels : 0.0;
    const double rate2 = pixels > 0 ? static_cast<double>(inks.second) * 100 / pixels : 0.0;
    char text[256];
    std::snprintf(text, sizeof text, "Size:%2.2fx%2.2fmm(%dx%ddot), Ink rate:1st=%2.2f%% 2nd=%2.2f%%",
                  widthMm, heightMm, h.width, h.height, rate1, rate2);
    return text;
}

}  // namespace vrn
