#include "imgproc/ImgProc.h"

namespace vrn {

void QuantiseGreyLevels(std::int32_t width, std::int32_t height, std::size_t rowSize,
                        std::uint8_t* pixels)
{
    // Each level byte lands at or before the pixel it comes from, so one forward pass can
    // overwrite the 24-bit rows.
    const std::size_t levelRowSize = BitmapRowSize(8, width);
    for (std::int32_t y = 0; y < height; ++y) {
        const std::uint8_t* p = pixels + static_cast<std::size_t>(y) * rowSize;
        std::uint8_t* level = pixels + static_cast<std::size_t>(y) * levelRowSize;
        for (std::int32_t x = 0; x < width; ++x, p += 3) {
            const unsigned luminance = 38u * p[2] + 75u * p[1] + 14u * p[0];
            level[x] = static_cast<std::uint8_t>(luminance >> 11);
        }
    }
}

}  // namespace vrn
