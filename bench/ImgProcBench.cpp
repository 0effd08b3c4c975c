// Whole conversions through the library's C interface, per method and ink count, on a
// receipt-sized and on the widest picture the block analysis was made for.
#include "bench/BenchPictures.h"
#include "imgproc/vrnlogo.h"

#include <benchmark/benchmark.h>

namespace vrn::bench {
namespace {

// state.range(0) is an index into this array: 0 is the receipt size and 1 the large size.
constexpr Size kSizes[] = {kReceiptSize, kLargeSize};

void BM_VRNLogoImgProc3(benchmark::State& state)
{
    const Size size = kSizes[state.range(0)];
    const auto method = static_cast<std::int32_t>(state.range(1));
    const auto inks = static_cast<std::int32_t>(state.range(2));
    const std::string source = PicturePath(size);
    const std::string output = (PictureFolder() / "out.bmp").string();
    const std::uint32_t colours[2] = {0x00000000, 0x000000FF};
    ImgProcParams3 params{};
    params.width = size.width;
    params.height = size.height;
    params.inkCount = inks;
    params.colours = colours;
    params.method = method;
    params.redLevel = params.greenLevel = params.blueLevel = 3;
    // One ink gets a depth of 2 and two inks 256, as ReadInks sets it for vrnl convert.
    params.depth = inks == 1 ? 2 : 256;
    // Each iteration reads the source file and writes the output file, so file input and output
    // are inside the timed loop.
    for (auto _ : state) {
        if (VRNLogoImgProc3(source.c_str(), &params, output.c_str()) != VRNLOGO_OK)
            state.SkipWithError("conversion failed");
    }
    // Items are pixels, so the report gives pixels per second.
    state.SetItemsProcessed(state.iterations() * size.width * size.height);
    state.SetLabel(std::to_string(size.width) + "x" + std::to_string(size.height) + " method " +
                   std::to_string(method) + ", " + std::to_string(inks) + " ink(s)");
}

// The product gives 2 sizes × 3 methods × 2 ink counts = 12 runs.
BENCHMARK(BM_VRNLogoImgProc3)
    ->ArgsProduct({{0, 1}, {0, 1, 2}, {1, 2}})
    ->ArgNames({"size", "method", "inks"})
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace vrn::bench
