#include "imgproc/ImgProc.h"
#include "imgproc/VectorClones.h"

#include "imaging/ImgError.h"

#include <memory>
#include <new>
#include <utility>

namespace vrn {
namespace {

// Jarvis, Judice and Ninke, sum 48: a pixel's error goes 7 and 5 to the next two pixels of
// its row, (3, 5, 7, 5, 3) to the row above it in storage order and (1, 3, 5, 3, 1) to the
// one after, centred on its own column.
constexpr int kKernelSum = 48;
constexpr int kMargin = 2;  // columns on either side of the picture whose errors stay zero

// The class colours are every combination of blue 0/255, green 0/255 and red
// 0/85/170/255, so the nearest class is the nearest value per channel. For integer values
// no channel has a tie, so this is the same choice as the full search with "lowest class
// wins" on equal distance.
// Blue and green compile to conditional moves; red, with three bounds, would become
// branches and takes a table instead (below).
int NearestTwoStep(int v) { return v >= 128 ? 1 : 0; }
int NearestRedStep(int v) { return (v > 42 ? 1 : 0) + (v > 127 ? 1 : 0) + (v > 212 ? 1 : 0); }
constexpr int kTwoStepValue = 255;
constexpr int kRedStepValue = 85;

// Every error lies within -127..127 (the nearest class is never further away than that, and a
// pixel receives at most 48 times the largest error divided by 48), so errors and their sums
// (within +-6096) fit in 16 bits, and twice as many of them fit in a vector register.
using Error = std::int16_t;
constexpr int kLargestError = 127;
constexpr int kLargestSum = kKernelSum * kLargestError;

// Every sum a pixel can receive divided by the kernel's sum, truncated towards zero. The
// division sits in the chain from one pixel to the next; a lookup in this table (12 KiB,
// within the first-level cache) is shorter than the multiply-and-shift the compiler makes
// of it.
struct KernelQuotients {
    std::int8_t quotient[2 * kLargestSum + 1];
    KernelQuotients()
    {
        for (int sum = -kLargestSum; sum <= kLargestSum; ++sum)
            quotient[sum + kLargestSum] = static_cast<std::int8_t>(sum / kKernelSum);
    }
    int of(int sum) const { return quotient[sum + kLargestSum]; }
};

const KernelQuotients& Quotients()
{
    static const KernelQuotients table;
    return table;
}

// The red step of every value a pixel can reach (its channel plus what it received), with its
// error. Counted with comparisons the compiler turns the choice into branches, which a
// picture's changing reds mispredict; a lookup is the same choice without them.
constexpr int kLowestValue = -kLargestError, kHighestValue = 255 + kLargestError;
struct RedSteps {
    std::uint8_t step[kHighestValue - kLowestValue + 1];
    std::int8_t error[kHighestValue - kLowestValue + 1];
    RedSteps()
    {
        for (int v = kLowestValue; v <= kHighestValue; ++v) {
            step[v - kLowestValue] = static_cast<std::uint8_t>(NearestRedStep(v));
            error[v - kLowestValue] = static_cast<std::int8_t>(v - kRedStepValue * NearestRedStep(v));
        }
    }
};

const RedSteps& RedStepsOfValues()
{
    static const RedSteps table;
    return table;
}

// Class number of the steps as blue x 8 + green x 4 + red.
struct StepClasses {
    std::uint8_t classOf[16];
    constexpr StepClasses() : classOf()
    {
        for (int bits = 0; bits < 16; ++bits)
            classOf[bits] = kReducedClasses.classOf[bits >> 3][(bits >> 2) & 1][bits & 3];
    }
};
inline constexpr StepClasses kStepClasses{};

// The sums the two earlier rows leave on each pixel of the next one. Each pixel gathers what
// its neighbours scattered, which gives the same integer sums as spreading the errors cell by
// cell but runs as one vectorisable loop per row, away from the chain of pixel-to-pixel
// dependencies. `above` and `twoAbove` hold the errors of those rows, interleaved blue,
// green, red, with the margins; `carried` receives 3 x width sums.
VRN_VECTOR_CLONES void GatherFromEarlierRows(const Error* above, const Error* twoAbove, Error* carried, std::size_t count)
{
    for (std::size_t i = 0; i < count; ++i) {
        const std::size_t j = i + 3 * kMargin;  // the same pixel and channel with margins
        carried[i] = static_cast<Error>(3 * above[j - 6] + 5 * above[j - 3] + 7 * above[j] + 5 * above[j + 3] + 3 * above[j + 6] +
                     twoAbove[j - 6] + 3 * twoAbove[j - 3] + 5 * twoAbove[j] + 3 * twoAbove[j + 3] +
                     twoAbove[j + 6]);
    }
}

}  // namespace

int ErrorDiffusionRows(const LevelPass& pass)
{
    const std::size_t span = (static_cast<std::size_t>(pass.width) + 2 * kMargin) * 3;
    const std::size_t count = static_cast<std::size_t>(pass.width) * 3;
    std::unique_ptr<Error[]> buffer(new (std::nothrow) Error[3 * span]());
    std::unique_ptr<std::uint8_t[]> rowBuffer(pass.reader ? new (std::nothrow) std::uint8_t[pass.pixelRowSize] : nullptr);
    if (!buffer || (pass.reader && !rowBuffer))
        return ERR_MEMORY;
    Error* above = buffer.get();
    Error* twoAbove = above + span;
    Error* carried = twoAbove + span;
    // Kept in locals: the level bytes written may alias anything as far as the compiler
    // knows, which would make it fetch everything it reads through a pointer after each one.
    const std::int32_t width = pass.width;
    const ChannelTables* const tables = pass.tables;  // one register for all three
    const KernelQuotients& quotients = Quotients();
    const RedSteps& redSteps = RedStepsOfValues();

    for (std::int32_t y = 0; y < pass.height; ++y) {
        GatherFromEarlierRows(above, twoAbove, carried, count);
        // twoAbove has been read for the last time; this row's errors take its place.
        Error* errors = twoAbove + 3 * kMargin;
        const std::uint8_t* p = PassPixelRows(pass, y, 1, rowBuffer.get());
        if (!p)
            return ERR_FORMAT;
        std::uint8_t* level = pass.levels + static_cast<std::size_t>(y) * pass.levelRowSize;
        // Errors of the previous two pixels of this row, per channel.
        int last[3] = {0, 0, 0}, beforeLast[3] = {0, 0, 0};
        for (std::int32_t x = 0; x < width; ++x, p += 3) {
            const Error* sums = carried + 3 * static_cast<std::size_t>(x);
            const int blue = tables->blue[p[0]] + quotients.of(sums[0] + 7 * last[0] + 5 * beforeLast[0]);
            const int green = tables->green[p[1]] + quotients.of(sums[1] + 7 * last[1] + 5 * beforeLast[1]);
            const int red = tables->red[p[2]] + quotients.of(sums[2] + 7 * last[2] + 5 * beforeLast[2]);
            const int blueStep = NearestTwoStep(blue), greenStep = NearestTwoStep(green);
            const int redStep = redSteps.step[red - kLowestValue];
            beforeLast[0] = last[0];
            beforeLast[1] = last[1];
            beforeLast[2] = last[2];
            // The class colour is the steps' values, so the error needs no table.
            last[0] = blue - kTwoStepValue * blueStep;
            last[1] = green - kTwoStepValue * greenStep;
            last[2] = redSteps.error[red - kLowestValue];
            Error* cell = errors + 3 * static_cast<std::size_t>(x);
            cell[0] = static_cast<Error>(last[0]);
            cell[1] = static_cast<Error>(last[1]);
            cell[2] = static_cast<Error>(last[2]);
            level[x] = kStepClasses.classOf[blueStep << 3 | greenStep << 2 | redStep];
        }
        std::swap(above, twoAbove);
    }
    return IMG_OK;
}

bool QuantiseErrorDiffusion(const std::uint8_t* source, std::uint8_t* target,
                            std::int32_t height, std::int32_t width, std::size_t rowSize)
{
    const ChannelTables identity = IdentityTables();
    const LevelPass pass{source, rowSize, target, BitmapRowSize(8, width), width, height, &identity};
    return ErrorDiffusionRows(pass) == IMG_OK;
}

}  // namespace vrn
