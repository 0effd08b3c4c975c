#include "imgproc/ImgProc.h"

namespace vrn {
namespace {

struct ChannelRange {
    std::uint8_t minimum = 255, maximum = 0;
};

void FindRanges(const std::uint8_t* pixels, std::int32_t width, std::int32_t height,
                std::size_t rowSize, ChannelRange (&ranges)[3])
{
    for (std::int32_t y = 0; y < height; ++y) {
        const std::uint8_t* p = pixels + static_cast<std::size_t>(y) * rowSize;
        for (std::int32_t x = 0; x < width; ++x, p += 3) {
            for (int c = 0; c < 3; ++c) {
                if (p[c] < ranges[c].minimum)
                    ranges[c].minimum = p[c];
                if (p[c] > ranges[c].maximum)
                    ranges[c].maximum = p[c];
            }
        }
    }
}

// The whole mapping of one channel as a table. Single precision in the written order is
// what the printer preview was made with; a double or fused computation would move some
// values by one (7 x (255 / 7) must stay just below 255). A flat channel has no stretch
// factor and passes unchanged.
void BuildStretchTable(const ChannelRange& range, std::uint8_t (&table)[256])
{
    for (int c = 0; c < 256; ++c)
        table[c] = static_cast<std::uint8_t>(c);
    if (range.minimum >= range.maximum)
        return;
    const float scale = 255.0f / static_cast<float>(range.maximum - range.minimum);
    for (int c = 1; c < 255; ++c) {
        const float t = static_cast<float>(c - range.minimum) * scale;
        if (t > 255.0f)
            table[c] = 255;
        else if (t < 0.0f)
            table[c] = 0;
        else
            table[c] = static_cast<std::uint8_t>(t);
    }
}

}  // namespace

void StretchLevels(const std::uint8_t* source, std::uint8_t* target, std::int32_t width,
                   std::int32_t height, std::size_t rowSize)
{
    ChannelRange ranges[3];
    FindRanges(source, width, height, rowSize, ranges);
    std::uint8_t tables[3][256];
    for (int c = 0; c < 3; ++c)
        BuildStretchTable(ranges[c], tables[c]);
    for (std::int32_t y = 0; y < height; ++y) {
        const std::uint8_t* s = source + static_cast<std::size_t>(y) * rowSize;
        std::uint8_t* t = target + static_cast<std::size_t>(y) * rowSize;
        for (std::int32_t x = 0; x < width; ++x, s += 3, t += 3) {
            t[0] = tables[0][s[0]];
            t[1] = tables[1][s[1]];
            t[2] = tables[2][s[2]];
        }
    }
}

}  // namespace vrn
