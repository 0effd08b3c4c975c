#include "tool/Pipeline.h"
#include "tool/PrinterBitmap.h"

#include "platform/Endian.h"

#include <QCoreApplication>

#include <algorithm>
#include <array>

namespace vrn {
namespace {

struct InkCounts {
    std::uint64_t first = 0;
    std::uint64_t second = 0;
};

// Pixels per colour-table index of a 1-bit or 8-bit picture. Only the width's pixels of each
// row count: the bits that fill a 1-bit row's last byte are 0 but are no ink.
std::array<std::uint64_t, 256> countIndices(const std::uint8_t* pixels, const BitmapHeader& h)
{
    std::array<std::uint64_t, 256> counts{};
    const std::uint64_t row = BitmapRowSize(h.bitCount, h.width);
    for (std::int32_t y = 0; y < h.height; ++y) {
        const std::uint8_t* line = pixels + row * static_cast<std::uint64_t>(y);
        for (std::int32_t x = 0; x < h.width; ++x) {
            const unsigned index = h.bitCount == 1 ? (line[x / 8] >> (7 - x % 8)) & 1u : line[x];
            ++counts[index];
        }
    }
    return counts;
}

// Each of the first `entries` table colours that is one of the inks counts for that ink. A
// one-ink picture's ink is whichever colour the table gives it, so Monochrome in the 2nd
// colour counts as 2nd colour and the white entry never counts at all.
InkCounts attributeInks(const std::array<std::uint64_t, 256>& counts, const std::uint8_t* table,
                        std::uint32_t entries, const std::uint32_t colours[2])
{
    InkCounts inks;
    for (std::uint32_t i = 0; i < entries; ++i) {
        const std::uint32_t colour = ColourOfTableEntry(table + 4 * i);
        if (colour == colours[0])
            inks.first += counts[i];
        else if (colour == colours[1])
            inks.second += counts[i];
    }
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
    // A 1-bit picture's table holds its ink and white, an 8-bit one's inks are among its first
    // three entries.
    const std::uint32_t wanted = h.bitCount == 1 ? 2u : std::min<std::uint32_t>(h.clrUsed, 3);
    const auto entries = static_cast<std::uint32_t>(std::min<std::uint64_t>(wanted, tableEntries));
    switch (h.bitCount) {
    case 1:
    case 8: return attributeInks(countIndices(pixels, h), table, entries, colours);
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
    const auto fixed2 = [](double value) { return QString::number(value, 'f', 2); };
    return QCoreApplication::translate("MeasurePrintImage", "Size:%1x%2mm(%3x%4dot), Ink rate:1st=%5% 2nd=%6%")
        .arg(fixed2(widthMm), fixed2(heightMm))
        .arg(h.width)
        .arg(h.height)
        .arg(fixed2(rate1), fixed2(rate2))
        .toStdString();
}

}  // namespace vrn
