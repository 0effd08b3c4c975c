#include "imgproc/ImgProc.h"

#include <algorithm>
#include <memory>
#include <new>

namespace vrn {
namespace {

// Jarvis, Judice and Ninke; the sums are kept undivided and divided by 48 when read.
constexpr int kKernel[3][5] = {
    {0, 0, 0, 7, 5},
    {3, 5, 7, 5, 3},
    {1, 3, 5, 3, 1},
};
constexpr int kKernelSum = 48;
constexpr int kMargin = 2;  // plane columns on either side of the picture

// The class colours are every combination of blue 0/255, green 0/255 and red
// 0/85/170/255, so the nearest class is the nearest value per channel. For integer values
// no channel has a tie, so this is the same choice as the full search with "lowest class
// wins" on equal distance.
int NearestTwoStep(int v) { return v >= 128 ? 1 : 0; }
int NearestRedStep(int v)
{
    if (v <= 42)
        return 0;
    if (v <= 127)
        return 1;
    if (v <= 212)
        return 2;
    return 3;
}

}  // namespace

bool QuantiseErrorDiffusion(const std::uint8_t* source, std::uint8_t* target,
                            std::int32_t height, std::int32_t width, std::size_t rowSize)
{
    // Three rows of errors, each (width + 4) columns of blue, green, red.
    const std::size_t planeRow = (static_cast<std::size_t>(width) + 2 * kMargin) * 3;
    std::unique_ptr<int[]> planes(new (std::nothrow) int[3 * planeRow]());
    if (!planes)
        return false;
    int* rows[3] = {planes.get(), planes.get() + planeRow, planes.get() + 2 * planeRow};

    const std::size_t levelRowSize = BitmapRowSize(8, width);
    for (std::int32_t y = 0; y < height; ++y) {
        const std::uint8_t* p = source + static_cast<std::size_t>(y) * rowSize;
        std::uint8_t* level = target + static_cast<std::size_t>(y) * levelRowSize;
        for (std::int32_t x = 0; x < width; ++x, p += 3) {
            const std::size_t here = (static_cast<std::size_t>(x) + kMargin) * 3;
            int v[3];
            for (int c = 0; c < 3; ++c)
                v[c] = p[c] + rows[0][here + c] / kKernelSum;
            const int k = kReducedClasses.classOf[NearestTwoStep(v[0])][NearestTwoStep(v[1])][NearestRedStep(v[2])];
            const ClassColour& colour = kClassPalette[k];
            const int error[3] = {v[0] - colour.blue, v[1] - colour.green, v[2] - colour.red};
            // Column x + j of a plane row is image column x + j - 2.
            for (int r = 0; r < 3; ++r) {
                int* cell = rows[r] + static_cast<std::size_t>(x) * 3;
                for (int j = 0; j < 5; ++j) {
                    const int weight = kKernel[r][j];
                    cell[j * 3 + 0] += weight * error[0];
                    cell[j * 3 + 1] += weight * error[1];
                    cell[j * 3 + 2] += weight * error[2];
                }
            }
            level[x] = static_cast<std::uint8_t>(k);
        }
        int* done = rows[0];
        rows[0] = rows[1];
        rows[1] = rows[2];
        rows[2] = done;
        std::fill(done, done + planeRow, 0);
    }
    return true;
}

}  // namespace vrn
