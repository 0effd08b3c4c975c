#include "imgproc/ImgProc.h"

namespace vrn {
namespace {

// 4 x 4 Bayer matrix times 16, indexed [y mod 4][x mod 4].
constexpr int kBayer[4][4] = {
    {0, 128, 32, 160},
    {192, 64, 224, 96},
    {48, 176, 16, 144},
    {240, 112, 208, 80},
};

int RedStep(int red)
{
    if (red < 0)
        return 0;
    if (red > 255)
        return 3;
    return red >> 6;
}

}  // namespace

void QuantiseOrderedDither(const std::uint8_t* source, std::uint8_t* target, std::int32_t height,
                           std::int32_t width, std::size_t rowSize)
{
    const std::size_t levelRowSize = BitmapRowSize(8, width);
    for (std::int32_t y = 0; y < height; ++y) {
        const std::uint8_t* p = source + static_cast<std::size_t>(y) * rowSize;
        std::uint8_t* level = target + static_cast<std::size_t>(y) * levelRowSize;
        const int* bayerRow = kBayer[y & 3];
        for (std::int32_t x = 0; x < width; ++x, p += 3) {
            const int offset = bayerRow[x & 3] - 128;
            const int blue = p[0] + offset / 2 >= 128 ? 1 : 0;
            const int green = p[1] + offset / 2 >= 128 ? 1 : 0;
            const int red = RedStep(p[2] + offset / 4);
            level[x] = kReducedClasses.classOf[blue][green][red];
        }
    }
}

}  // namespace vrn
