#include "imgproc/ImgProc.h"

namespace vrn {

void GreyLevelRows(const LevelPass& pass, std::int32_t begin, std::int32_t end)
{
    // Each channel's table already multiplied by its luminance weight, so a level is three
    // lookups, a sum and a shift. 255 x (38 + 75 + 14) fits in 16 bits.
    std::uint16_t blue[256], green[256], red[256];
    for (int c = 0; c < 256; ++c) {
        blue[c] = static_cast<std::uint16_t>(14u * pass.tables->blue[c]);
        green[c] = static_cast<std::uint16_t>(75u * pass.tables->green[c]);
        red[c] = static_cast<std::uint16_t>(38u * pass.tables->red[c]);
    }
    for (std::int32_t y = begin; y < end; ++y) {
        const std::uint8_t* p = pass.pixels + static_cast<std::size_t>(y) * pass.pixelRowSize;
        std::uint8_t* level = pass.levels + static_cast<std::size_t>(y) * pass.levelRowSize;
        for (std::int32_t x = 0; x < pass.width; ++x, p += 3) {
            const unsigned luminance = unsigned{red[p[2]]} + green[p[1]] + blue[p[0]];
            level[x] = static_cast<std::uint8_t>(luminance >> 11);
        }
    }
}

void QuantiseGreyLevels(std::int32_t width, std::int32_t height, std::size_t rowSize,
                        std::uint8_t* pixels)
{
    const ChannelTables identity = IdentityTables();
    const LevelPass pass{pixels, rowSize, pixels, BitmapRowSize(8, width), width, height, &identity};
    GreyLevelRows(pass, 0, height);
}

}  // namespace vrn
