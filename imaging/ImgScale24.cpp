#include "imaging/ImgFile.h"

namespace vrn {
namespace {

// 16.16 fixed-point step from target to source, truncated from double precision. Ratios
// beyond 32 bits wrap like the 32-bit arithmetic that uses them.
std::uint32_t fixedStep(std::int32_t source, std::int32_t target)
{
    const double step = 65536.0 * source / target;
    return static_cast<std::uint32_t>(static_cast<std::uint64_t>(step));
}

// Source index for target index i. In the first half of the picture the neighbour one
// further on is taken, which pulls the sampling towards the centre; the last source
// column (or row) is taken as it is.
struct Sampler {
    std::uint32_t step;
    std::uint32_t last;  // source size - 1
    std::uint32_t half;  // source size / 2

    std::uint32_t at(std::uint32_t i) const
    {
        const std::uint32_t s = (i * step) >> 16;
        return s < last ? s : last;
    }
};

}  // namespace

Bitmap ImgScale24(std::int32_t srcW, std::int32_t srcH, std::int32_t dstW, std::int32_t dstH,
                  const std::uint8_t* srcPixels, std::uint32_t srcRowSize, std::uint32_t headerBytes)
{
    if (!srcPixels || srcW <= 0 || srcH <= 0 || dstW <= 0 || dstH <= 0)
        return {};
    const std::uint64_t dstRowSize = BitmapRowSize(24, dstW);
    const std::uint64_t total = headerBytes + dstRowSize * static_cast<std::uint64_t>(dstH);
    if (total > ByteBlock::kMaxSize)
        return {};
    Bitmap out = ByteBlock::allocate(static_cast<std::size_t>(total));
    if (!out)
        return {};

    const Sampler columns{fixedStep(srcW, dstW), static_cast<std::uint32_t>(srcW - 1), static_cast<std::uint32_t>(srcW / 2)};
    const Sampler rows{fixedStep(srcH, dstH), static_cast<std::uint32_t>(srcH - 1), static_cast<std::uint32_t>(srcH / 2)};
    std::uint8_t* dst = out.data() + headerBytes;
    for (std::int32_t y = 0; y < dstH; ++y, dst += dstRowSize) {
        const std::uint32_t sy = rows.at(static_cast<std::uint32_t>(y));
        for (std::int32_t x = 0; x < dstW; ++x) {
            std::uint32_t sx = columns.at(static_cast<std::uint32_t>(x));
            std::uint32_t row = sy;
            if (sx < columns.last && sy < rows.last) {
                sx += (sx <= columns.half) ? 1 : 0;
                row += (sy <= rows.half) ? 1 : 0;
            }
            const std::uint8_t* src = srcPixels + std::size_t{row} * srcRowSize + 3 * std::size_t{sx};
            std::uint8_t* px = dst + 3 * static_cast<std::size_t>(x);
            px[0] = src[0];
            px[1] = src[1];
            px[2] = src[2];
        }
    }
    return out;
}

}  // namespace vrn
