#include "imgproc/ImgProc.h"
#include "imgproc/VectorClones.h"

#include "imaging/ImgError.h"
#include "platform/RowRanges.h"
#include "platform/SharedProgress.h"

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <new>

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
    std::ptrdiff_t of(std::ptrdiff_t sum) const { return quotient[sum + kLargestSum]; }
};

const KernelQuotients& Quotients()
{
    static const KernelQuotients table;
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

// What becomes of a channel's value (its pixel's channel plus what the pixel received): its
// step's bits in the class number, its error, and 7 times the error, which is what the next
// pixel takes. Looked up for every value a pixel can reach: a pixel then costs a few loads
// instead of comparisons, conditional moves and shifts per channel, which kept the processor
// from the chain from pixel to pixel, and the red step, with three bounds, takes none of the
// branches the compiler would make of it, which a picture's changing reds mispredict.
struct StepOfValue {
    std::uint8_t bits;
    std::int8_t error;
    std::int16_t sevenErrors;
};
constexpr int kLowestValue = -kLargestError, kHighestValue = 255 + kLargestError;
constexpr int kValues = kHighestValue - kLowestValue + 1;
struct ChannelSteps {
    StepOfValue blue[kValues], green[kValues], red[kValues];
    ChannelSteps()
    {
        for (int v = kLowestValue; v <= kHighestValue; ++v) {
            const int two = NearestTwoStep(v), red = NearestRedStep(v);
            blue[v - kLowestValue] = OfStep(two << 3, v - kTwoStepValue * two);
            green[v - kLowestValue] = OfStep(two << 2, v - kTwoStepValue * two);
            this->red[v - kLowestValue] = OfStep(red, v - kRedStepValue * red);
        }
    }
    static StepOfValue OfStep(int bits, int error)
    {
        return {static_cast<std::uint8_t>(bits), static_cast<std::int8_t>(error), static_cast<std::int16_t>(7 * error)};
    }
};

const ChannelSteps& StepsOfValues()
{
    static const ChannelSteps table;
    return table;
}

// The sums the two earlier rows leave on each pixel of the next one. Each pixel gathers what
// its neighbours scattered, which gives the same integer sums as spreading the errors cell by
// cell but runs as one vectorisable loop per stretch of a row, away from the chain of
// pixel-to-pixel dependencies. `above` and `twoAbove` hold the errors of those rows,
// interleaved blue, green, red, from two pixels before the stretch (within the margin on the
// left); `sums` receives `count` sums, 3 per pixel (the caller's own row of error cells, which
// are no other row's).
VRN_VECTOR_CLONES void GatherFromEarlierRows(const Error* __restrict above, const Error* __restrict twoAbove,
                                             Error* __restrict sums, std::size_t count)
{
    for (std::size_t i = 0; i < count; ++i) {
        const std::size_t j = i + 3 * kMargin;  // the same pixel and channel with margins
        sums[i] = static_cast<Error>(3 * above[j - 6] + 5 * above[j - 3] + 7 * above[j] + 5 * above[j + 3] + 3 * above[j + 6] +
                                     twoAbove[j - 6] + 3 * twoAbove[j - 3] + 5 * twoAbove[j] + 3 * twoAbove[j + 3] +
                                     twoAbove[j + 6]);
    }
}

// A row is worked in stretches of this many pixels: the sums from the earlier rows are
// gathered for one stretch at a time, and with two threads each stretch finished is published
// for the thread of the next row.
constexpr std::int32_t kStretch = 64;

// The errors of four rows in turn, row y in the place of row y - 4. With two threads a row's
// errors are written while the other thread may still be on the row before; by the time a
// thread takes row y, rows y - 3 and y - 2, the last to read row y - 4, are finished.
constexpr int kErrorRows = 4;

// Two threads share the rows, each taking the next row not yet taken. A pixel depends on the
// errors of the row before it up to two columns to its right (and on the row before that,
// which is further on by then), so a thread starts a stretch of its row once the row before
// has got two pixels past the stretch's end. The progress of the even rows and that of the
// odd rows are counted apart, in stretches over all rows of their kind: the thread of a row
// raises its kind's count, the thread of the next row waits on it.
class Wavefront {
public:
    explicit Wavefront(const LevelPass& pass) : pass_(pass), stretchesPerRow_((pass.width + kStretch - 1) / kStretch) {}

    // Whether the counts of a pass stay below the stop mark.
    static bool Countable(const LevelPass& pass)
    {
        const std::uint64_t stretchesPerRow = (static_cast<std::uint64_t>(pass.width) + kStretch - 1) / kStretch;
        return stretchesPerRow * ((static_cast<std::uint64_t>(pass.height) + 1) / 2) < SharedProgress::kStopped;
    }

    // The next row for a thread, or the pass's height when none is left for it. When the
    // threads keep having to sleep for each other, the machine has more work than cores and
    // one of them keeps losing its core, stopping the other: the helping thread then leaves
    // the remaining rows to the caller's.
    std::int32_t takeRow(bool helping)
    {
        if (helping && sleeps_.load(std::memory_order_relaxed) >
                           kSleepsAllowed + nextRow_.load(std::memory_order_relaxed) / kRowsPerAllowedSleep)
            return pass_.height;
        const std::int32_t y = nextRow_.fetch_add(1, std::memory_order_relaxed);
        return y < pass_.height ? y : pass_.height;
    }

    // Waits until row y - 1 has got two pixels past `end`; `known` is the last count of that
    // row's kind this thread has seen. False when that row's thread failed.
    bool awaitRowBefore(std::int32_t y, std::int32_t end, std::uint32_t& known)
    {
        const std::uint32_t needed = countAt(y - 1, end + kMargin);
        if (known >= needed)
            return true;
        const SharedProgress::Reached reached = progress_[(y - 1) & 1].waitFor(needed, wakeAt(y - 1, end + kMargin));
        if (reached.slept)
            sleeps_.fetch_add(1, std::memory_order_relaxed);
        known = reached.count;
        return known != SharedProgress::kStopped;
    }

    void finished(std::int32_t y, std::int32_t end) { progress_[y & 1].publish(countAt(y, end)); }
    void failed(std::int32_t y) { progress_[y & 1].stop(); }

private:
    // The count of row y's kind once the pixels of that row before column `end` are done.
    std::uint32_t countAt(std::int32_t y, std::int32_t end) const
    {
        const std::int32_t stretches = end >= pass_.width ? stretchesPerRow_ : (end + kStretch - 1) / kStretch;
        return static_cast<std::uint32_t>(y / 2) * static_cast<std::uint32_t>(stretchesPerRow_) +
               static_cast<std::uint32_t>(stretches);
    }
    // When a thread has to sleep for row y to reach `end`, it sleeps until that row is half a
    // row further (or finished, which its thread gets to on its own): if both threads share one
    // core meanwhile, each then runs half a row per turn instead of a stretch.
    std::uint32_t wakeAt(std::int32_t y, std::int32_t end) const
    {
        return countAt(y, end >= pass_.width - pass_.width / 2 ? pass_.width : end + pass_.width / 2);
    }

    const LevelPass& pass_;
    const std::int32_t stretchesPerRow_;
    SharedProgress progress_[2];  // of the even rows, of the odd rows
    std::atomic<std::int32_t> nextRow_{0};
    std::atomic<std::int32_t> sleeps_{0};  // of both threads
    // On an otherwise idle machine the threads sleep about once in a few thousand rows; on one
    // with more work than cores, about every other row.
    static constexpr std::int32_t kSleepsAllowed = 8, kRowsPerAllowedSleep = 64;
};

// With two threads one writes a row's levels while the other still reads the pixels of its
// neighbours. That is safe when every level row lies at the start of its own pixel row (the
// pipeline's in-place pass), when the pixels come from a reader, or when the areas are apart.
bool LevelsLeaveOtherRowsAlone(const LevelPass& pass)
{
    if (pass.reader || (pass.levels == pass.pixels && pass.levelRowSize == pass.pixelRowSize))
        return true;
    const auto pixels = reinterpret_cast<std::uintptr_t>(pass.pixels);
    const auto levels = reinterpret_cast<std::uintptr_t>(pass.levels);
    const std::size_t height = static_cast<std::size_t>(pass.height);
    return levels + pass.levelRowSize * height <= pixels || pixels + pass.pixelRowSize * height <= levels;
}

// One thread's rows of the pass: all of them in order, or with a `wavefront` the rows it takes
// there. `errorRows` holds kErrorRows rows of errors with their margins, zero at the start;
// `rowBuffer` takes a row from the pass's reader.
int DiffuseRows(const LevelPass& pass, Error* errorRows, std::size_t span, std::uint8_t* rowBuffer,
                Wavefront* wavefront, bool helping)
{
    const auto errorRow = [&](std::int32_t y) { return errorRows + static_cast<std::size_t>((y + kErrorRows) % kErrorRows) * span; };
    // Kept in locals: the level bytes written may alias anything as far as the compiler
    // knows, which would make it fetch everything it reads through a pointer after each one.
    const std::int32_t width = pass.width;
    const ChannelTables* const tables = pass.tables;  // one register for all three
    const KernelQuotients& quotients = Quotients();
    const ChannelSteps& steps = StepsOfValues();
    std::uint32_t known[2] = {0, 0};  // the counts of the even and the odd rows seen last

    for (std::int32_t y = wavefront ? wavefront->takeRow(helping) : 0; y < pass.height;
         y = wavefront ? wavefront->takeRow(helping) : y + 1) {
        const Error* const above = errorRow(y - 1);
        const Error* const twoAbove = errorRow(y - 2);
        Error* const errors = errorRow(y) + 3 * kMargin;
        const std::uint8_t* p = PassPixelRows(pass, y, 1, rowBuffer);
        if (!p) {
            if (wavefront)
                wavefront->failed(y);
            return ERR_FORMAT;
        }
        std::uint8_t* const level = pass.levels + static_cast<std::size_t>(y) * pass.levelRowSize;
        // Only the chain from pixel to pixel stays in registers: 7 times the error of the pixel
        // before, per channel, in the width of an address so that no widening of a table index
        // lies on it. The rest waits in memory, off the chain: the sums from the earlier rows go
        // into the row's own error cells, each read just before its pixel's error is written
        // over it, and the error of the pixel before last is read back from its cell (the left
        // margin's zero at the start of the row). With two threads the other one reads this
        // row's cells only up to the end of its last stretch finished, and the sums go in past
        // that point.
        std::ptrdiff_t sevenLast[3] = {0, 0, 0};
        for (std::int32_t begin = 0; begin < width; begin += kStretch) {
            const std::int32_t end = width - begin < kStretch ? width : begin + kStretch;
            if (wavefront && y > 0 && !wavefront->awaitRowBefore(y, end, known[(y - 1) & 1]))
                return IMG_OK;  // the thread of the row before failed and reports why
            GatherFromEarlierRows(above + 3 * static_cast<std::size_t>(begin), twoAbove + 3 * static_cast<std::size_t>(begin),
                                  errors + 3 * static_cast<std::size_t>(begin), 3 * static_cast<std::size_t>(end - begin));
            for (std::int32_t x = begin; x < end; ++x, p += 3) {
                Error* cell = errors + 3 * static_cast<std::size_t>(x);
                const Error* beforeLast = cell - 2 * 3;  // two pixels back
                const std::ptrdiff_t blue = tables->blue[p[0]] + quotients.of(cell[0] + 5 * beforeLast[0] + sevenLast[0]);
                const std::ptrdiff_t green = tables->green[p[1]] + quotients.of(cell[1] + 5 * beforeLast[1] + sevenLast[1]);
                const std::ptrdiff_t red = tables->red[p[2]] + quotients.of(cell[2] + 5 * beforeLast[2] + sevenLast[2]);
                const StepOfValue& blueStep = steps.blue[blue - kLowestValue];
                const StepOfValue& greenStep = steps.green[green - kLowestValue];
                const StepOfValue& redStep = steps.red[red - kLowestValue];
                cell[0] = blueStep.error;
                cell[1] = greenStep.error;
                cell[2] = redStep.error;
                sevenLast[0] = blueStep.sevenErrors;
                sevenLast[1] = greenStep.sevenErrors;
                sevenLast[2] = redStep.sevenErrors;
                level[x] = kStepClasses.classOf[blueStep.bits | greenStep.bits | redStep.bits];
            }
            if (wavefront)
                wavefront->finished(y, end);
        }
    }
    return IMG_OK;
}

// In narrower rows the thread of the next row has so little room behind the other that
// they wait for each other at nearly every row, for a small and uncertain gain.
constexpr std::int32_t kWidthWorthTwoThreads = 8 * kStretch;

}  // namespace

int ErrorDiffusionRows(const LevelPass& pass)
{
    const bool worthTwo = pass.width >= kWidthWorthTwoThreads &&
                          WorthASecondThread(pass.pixelRowSize * static_cast<std::size_t>(pass.height));
    return ErrorDiffusionRows(pass, worthTwo ? 2 : 1);
}

int ErrorDiffusionRows(const LevelPass& pass, int threads)
{
    if (pass.width <= 0 || pass.height <= 0)
        return IMG_OK;
    const bool two = threads >= 2 && pass.height >= 2 && Wavefront::Countable(pass) && LevelsLeaveOtherRowsAlone(pass);
    const int parts = two ? 2 : 1;
    const std::size_t span = (static_cast<std::size_t>(pass.width) + 2 * kMargin) * 3;
    std::unique_ptr<Error[]> errorRows(new (std::nothrow) Error[kErrorRows * span]());
    std::unique_ptr<std::uint8_t[]> rowBuffers(pass.reader ? new (std::nothrow) std::uint8_t[parts * pass.pixelRowSize] : nullptr);
    if (!errorRows || (pass.reader && !rowBuffers))
        return ERR_MEMORY;
    const auto rowBuffer = [&](int part) { return rowBuffers ? rowBuffers.get() + part * pass.pixelRowSize : nullptr; };
    if (!two)
        return DiffuseRows(pass, errorRows.get(), span, rowBuffer(0), nullptr, false);

    Wavefront wavefront(pass);
    int result[2] = {IMG_OK, IMG_OK};
    RunConcurrentParts(2, [&](int part, int running) {
        // Without a second thread the caller's takes every row and never waits.
        result[part] = DiffuseRows(pass, errorRows.get(), span, rowBuffer(part), running == 2 ? &wavefront : nullptr, part == 1);
    });
    return result[0] != IMG_OK ? result[0] : result[1];
}

bool QuantiseErrorDiffusion(const std::uint8_t* source, std::uint8_t* target,
                            std::int32_t height, std::int32_t width, std::size_t rowSize)
{
    const ChannelTables identity = IdentityTables();
    const LevelPass pass{source, rowSize, target, BitmapRowSize(8, width), width, height, &identity};
    return ErrorDiffusionRows(pass) == IMG_OK;
}

}  // namespace vrn
