// Whole conversions through the library's C interface, per method, on a receipt-sized and on
// the widest picture the block analysis was made for.
#include "imaging/Bitmap.h"
#include "imgproc/vrnlogo.h"
#include "platform/Endian.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

struct Size {
    std::int32_t width, height;
};
constexpr Size kSizes[] = {{576, 400}, {3402, 2304}};

// A colourful photo-like picture: hue sweep, vertical shading and a ripple.
void WritePicture(const fs::path& path, Size size)
{
    const std::size_t rowSize = vrn::BitmapRowSize(24, size.width);
    std::vector<std::uint8_t> file(54 + rowSize * size.height, 0);
    vrn::writeLe16(&file[vrn::BF_TYPE], vrn::kBitmapMagic);
    vrn::writeLe32(&file[vrn::BF_SIZE], static_cast<std::uint32_t>(file.size()));
    vrn::writeLe32(&file[vrn::BF_OFFBITS], 54);
    vrn::writeLe32(&file[vrn::BI_SIZE], 40);
    vrn::writeLe32(&file[vrn::BI_WIDTH], static_cast<std::uint32_t>(size.width));
    vrn::writeLe32(&file[vrn::BI_HEIGHT], static_cast<std::uint32_t>(size.height));
    vrn::writeLe16(&file[vrn::BI_PLANES], 1);
    vrn::writeLe16(&file[vrn::BI_BITCOUNT], 24);
    vrn::writeLe32(&file[vrn::BI_SIZEIMAGE], static_cast<std::uint32_t>(rowSize * size.height));
    for (std::int32_t y = 0; y < size.height; ++y)
        for (std::int32_t x = 0; x < size.width; ++x) {
            const double u = static_cast<double>(x) / size.width, v = static_cast<double>(y) / size.height;
            const double ripple = 0.5 + 0.5 * std::sin(40.0 * std::hypot(u - 0.5, v - 0.5));
            std::uint8_t* p = &file[54 + y * rowSize + 3 * x];
            p[0] = static_cast<std::uint8_t>(255 * v * ripple);
            p[1] = static_cast<std::uint8_t>(255 * (0.5 + 0.5 * std::sin(6.28 * u)) * (1 - v));
            p[2] = static_cast<std::uint8_t>(255 * u);
        }
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(file.data()),
                                                 static_cast<std::streamsize>(file.size()));
}

struct Pictures {
    fs::path dir;
    Pictures()
    {
        char pattern[] = "/tmp/vrn-bench-XXXXXX";
        if (!::mkdtemp(pattern))
            std::abort();
        dir = pattern;
        for (const Size& s : kSizes)
            WritePicture(source(s), s);
    }
    ~Pictures() { fs::remove_all(dir); }
    fs::path source(Size s) const
    {
        return dir / ("source-" + std::to_string(s.width) + "x" + std::to_string(s.height) + ".bmp");
    }
};

const Pictures& SharedPictures()
{
    static const Pictures pictures;
    return pictures;
}

void BM_VRNLogoImgProc3(benchmark::State& state)
{
    const Size size = kSizes[state.range(0)];
    const auto method = static_cast<std::int32_t>(state.range(1));
    const auto inks = static_cast<std::int32_t>(state.range(2));
    const Pictures& pictures = SharedPictures();
    const std::string source = pictures.source(size).string();
    const std::string output = (pictures.dir / "out.bmp").string();
    const std::uint32_t colours[2] = {0x00000000, 0x000000FF};
    ImgProcParams3 params{};
    params.width = size.width;
    params.height = size.height;
    params.inkCount = inks;
    params.colours = colours;
    params.method = method;
    params.redLevel = params.greenLevel = params.blueLevel = 3;
    params.depth = inks == 1 ? 2 : 256;
    for (auto _ : state) {
        if (VRNLogoImgProc3(source.c_str(), &params, output.c_str()) != VRNLOGO_OK)
            state.SkipWithError("conversion failed");
    }
    state.SetItemsProcessed(state.iterations() * size.width * size.height);
    state.SetLabel(std::to_string(size.width) + "x" + std::to_string(size.height) + " method " +
                   std::to_string(method) + ", " + std::to_string(inks) + " ink(s)");
}

BENCHMARK(BM_VRNLogoImgProc3)
    ->ArgsProduct({{0, 1}, {0, 1, 2}, {1, 2}})
    ->ArgNames({"size", "method", "inks"})
    ->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
