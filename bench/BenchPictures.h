#pragma once
// The pictures the benchmarks work on, generated once per run into a temporary folder.

#include "imaging/Bitmap.h"

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace vrn::bench {

struct Size {
    std::int32_t width, height;
};

// A receipt-sized picture, a 576-dot one for the tool's preview, and the widest picture the
// block analysis was made for.
inline constexpr Size kReceiptSize{576, 400};
inline constexpr Size kLargeSize{3402, 2304};

// A colourful photo-like picture as a whole 24-bit BMP file image: hue sweep, vertical shading
// and a ripple.
std::vector<std::uint8_t> PhotoLikeBmp(Size size);

// The folder of the generated pictures; removed when the process ends.
const std::filesystem::path& PictureFolder();
// The picture of `size` as a BMP file in that folder.
std::string PicturePath(Size size);

}  // namespace vrn::bench
