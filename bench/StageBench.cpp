// The processing steps one by one on the large picture in memory, as the pipeline runs them,
// so that a profile of the whole conversion can be told apart step by step.
#include "bench/BenchPictures.h"
#include "imaging/ImgFile.h"
#include "imgproc/ImgProc.h"
#include "platform/RowRanges.h"

#include <benchmark/benchmark.h>

namespace vrn::bench {
namespace {

struct LargePicture {
    std::vector<std::uint8_t> file = PhotoLikeBmp(kLargeSize);
    std::size_t rowSize = BitmapRowSize(24, kLargeSize.width);
    const std::uint8_t* pixels() const { return file.data() + kHeaderSize; }
    std::size_t pixelBytes() const { return rowSize * kLargeSize.height; }
};

const LargePicture& Picture()
{
    static const LargePicture picture;
    return picture;
}

void Report(benchmark::State& state)
{
    state.SetItemsProcessed(state.iterations() * kLargeSize.width * kLargeSize.height);
}

void BM_ReadFile(benchmark::State& state)
{
    const std::string path = PicturePath(kLargeSize);
    for (auto _ : state)
        benchmark::DoNotOptimize(ImgReadFile(path.c_str()));
    Report(state);
}
BENCHMARK(BM_ReadFile)->Unit(benchmark::kMillisecond);

void BM_FindChannelRanges(benchmark::State& state)
{
    const LargePicture& picture = Picture();
    for (auto _ : state)
        benchmark::DoNotOptimize(FindChannelRanges(picture.pixels(), kLargeSize.width, kLargeSize.height, picture.rowSize));
    Report(state);
}
BENCHMARK(BM_FindChannelRanges)->Unit(benchmark::kMillisecond);

// Levels into rows as far apart as the pixel rows, as the pipeline writes them.
void BM_Quantise(benchmark::State& state)
{
    const LargePicture& picture = Picture();
    std::vector<std::uint8_t> levels(picture.pixelBytes());
    const ChannelTables tables = IdentityTables();
    const LevelPass pass{picture.pixels(), picture.rowSize, levels.data(), picture.rowSize,
                         kLargeSize.width, kLargeSize.height, &tables};
    const auto method = state.range(0);
    for (auto _ : state) {
        if (method == 2) {
            ErrorDiffusionRows(pass);
            continue;
        }
        ForRowRanges(kLargeSize.height, picture.rowSize, [&](int, std::int32_t begin, std::int32_t end) {
            if (method == 0)
                GreyLevelRows(pass, begin, end);
            else
                OrderedDitherRows(pass, begin, end);
        });
    }
    benchmark::DoNotOptimize(levels.data());
    Report(state);
}
BENCHMARK(BM_Quantise)->DenseRange(0, 2)->ArgName("method")->Unit(benchmark::kMillisecond);

// Error diffusion on one thread and on two (each row a little behind the one before), on the
// picture of BM_Quantise; in wall-clock time, as the second thread is not counted otherwise.
void BM_ErrorDiffusionThreads(benchmark::State& state)
{
    const LargePicture& picture = Picture();
    std::vector<std::uint8_t> levels(picture.pixelBytes());
    const ChannelTables tables = IdentityTables();
    const LevelPass pass{picture.pixels(), picture.rowSize, levels.data(), picture.rowSize,
                         kLargeSize.width, kLargeSize.height, &tables};
    for (auto _ : state)
        ErrorDiffusionRows(pass, static_cast<int>(state.range(0)));
    benchmark::DoNotOptimize(levels.data());
    Report(state);
}
BENCHMARK(BM_ErrorDiffusionThreads)->DenseRange(1, 2)->ArgName("threads")->Unit(benchmark::kMillisecond)->UseRealTime();

std::vector<std::uint8_t> GreyLevelImage()
{
    const LargePicture& picture = Picture();
    const std::size_t levelRowSize = BitmapRowSize(8, kLargeSize.width);
    std::vector<std::uint8_t> levels(levelRowSize * kLargeSize.height);
    const ChannelTables tables = IdentityTables();
    GreyLevelRows({picture.pixels(), picture.rowSize, levels.data(), levelRowSize, kLargeSize.width,
                   kLargeSize.height, &tables},
                  0, kLargeSize.height);
    return levels;
}

void BM_BlockThresholds(benchmark::State& state)
{
    const std::vector<std::uint8_t> levels = GreyLevelImage();
    for (auto _ : state)
        benchmark::DoNotOptimize(BlockThresholds(levels.data(), kLargeSize.width, kLargeSize.height));
    Report(state);
}
BENCHMARK(BM_BlockThresholds)->Unit(benchmark::kMillisecond);

// Includes the copy of the level image into the result block.
void BM_AttachAndPack(benchmark::State& state)
{
    const std::vector<std::uint8_t> levels = GreyLevelImage();
    const std::uint32_t colours[2] = {0x00000000, 0x000000FF};
    const auto inks = state.range(0);
    for (auto _ : state)
        benchmark::DoNotOptimize(
            AttachAndPack(kLargeSize.width, kLargeSize.height, inks + 1, colours, levels.data(), nullptr));
    Report(state);
}
BENCHMARK(BM_AttachAndPack)->DenseRange(1, 2)->ArgName("inks")->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace vrn::bench
