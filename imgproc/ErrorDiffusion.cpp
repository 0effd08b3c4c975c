#include "imgproc/ImgProc.h"
#include "imgproc/VectorClones.h"

#include "imaging/ImgError.h"
#include "platform/RowRanges.h"
#include "platform/SharedProgress.h"

#include <algorithm>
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
// for the thread of the next rows.
constexpr std::int32_t kStretch = 64;

// A thread works two rows at a time, pixel by pixel side by side, the second row two stretches
// behind the first (its sums need the first row two pixels into the stretch after their own).
// The two rows are two chains from pixel to pixel that do not wait on each other, which the
// processor works at once: a third faster than one row after the other. The second row finds
// the first in the cache of its own core, and with two threads only every other row follows a
// row on the other core, which halves the waiting for each other.
constexpr int kRowsPerPair = 2;
constexpr std::int32_t kSecondRowBehind = 2;  // stretches

// The errors of six rows in turn, row y in the place of row y - 6. With two threads one thread's
// pair of rows is written while the other may still be on the pair before; by the time a
// thread takes a pair, the pair before the one before, the last to read the rows it replaces,
// is finished.
constexpr int kErrorRows = 6;

// Two threads share the pairs of rows, each taking the next pair not yet taken. A pixel
// depends on the errors of the row before it up to two columns to its right (and on the row
// before that, which is further on by then), so a thread starts a stretch of a pair's first row
// once the second row of the pair before has got two pixels past the stretch's end. The
// progress of the second rows of the even pairs and that of the odd pairs are counted apart, in
// stretches over all pairs of their kind: the thread of a pair raises its kind's count, the
// thread of the next pair waits on it.
class Wavefront {
public:
    explicit Wavefront(const LevelPass& pass) : pass_(pass), stretchesPerRow_((pass.width + kStretch - 1) / kStretch) {}

    // Whether the counts of a pass stay below the stop mark.
    static bool Countable(const LevelPass& pass)
    {
        const std::uint64_t stretchesPerRow = (static_cast<std::uint64_t>(pass.width) + kStretch - 1) / kStretch;
        const std::uint64_t pairs = (static_cast<std::uint64_t>(pass.height) + kRowsPerPair - 1) / kRowsPerPair;
        return stretchesPerRow * ((pairs + 1) / 2) < SharedProgress::kStopped;
    }

    // The first row of the next pair for a thread, or the pass's height when none is left for
    // it. When the threads keep having to sleep for each other, the machine has more work than
    // cores and one of them keeps losing its core, stopping the other: the helping thread then
    // leaves the remaining rows to the caller's.
    std::int32_t takePair(bool helping)
    {
        if (helping && sleeps_.load(std::memory_order_relaxed) >
                           kSleepsAllowed + kRowsPerPair * nextPair_.load(std::memory_order_relaxed) / kRowsPerAllowedSleep)
            return pass_.height;
        const std::int32_t pair = nextPair_.fetch_add(1, std::memory_order_relaxed);
        return pair < (pass_.height + kRowsPerPair - 1) / kRowsPerPair ? kRowsPerPair * pair : pass_.height;
    }

    // Waits until the row before pair row y has got two pixels past `end`; `known` holds the last
    // counts of both kinds this thread has seen. False when that row's thread failed.
    bool awaitRowBefore(std::int32_t y, std::int32_t end, std::uint32_t (&known)[2])
    {
        const std::int32_t pair = y / kRowsPerPair - 1;
        const std::uint32_t needed = countAt(pair, end + kMargin);
        std::uint32_t& seen = known[pair & 1];
        if (seen >= needed)
            return true;
        const SharedProgress::Reached reached = progress_[pair & 1].waitFor(needed, wakeAt(pair, end + kMargin));
        if (reached.slept)
            sleeps_.fetch_add(1, std::memory_order_relaxed);
        seen = reached.count;
        return seen != SharedProgress::kStopped;
    }

    // The second row of the pair starting at row y is done before column `end`.
    void finished(std::int32_t y, std::int32_t end) { progress_[(y / kRowsPerPair) & 1].publish(countAt(y / kRowsPerPair, end)); }
    void failed(std::int32_t y) { progress_[(y / kRowsPerPair) & 1].stop(); }

private:
    // The count of a pair's kind once the pixels of its second row before column `end` are done.
    std::uint32_t countAt(std::int32_t pair, std::int32_t end) const
    {
        const std::int32_t stretches = end >= pass_.width ? stretchesPerRow_ : (end + kStretch - 1) / kStretch;
        return static_cast<std::uint32_t>(pair / 2) * static_cast<std::uint32_t>(stretchesPerRow_) +
               static_cast<std::uint32_t>(stretches);
    }
    // When a thread has to sleep for a pair to reach `end`, it sleeps until that pair is half a
    // row further (or finished, which its thread gets to on its own): if both threads share one
    // core meanwhile, each then runs half a row per turn instead of a stretch.
    std::uint32_t wakeAt(std::int32_t pair, std::int32_t end) const
    {
        return countAt(pair, end >= pass_.width - pass_.width / 2 ? pass_.width : end + pass_.width / 2);
    }

    const LevelPass& pass_;
    const std::int32_t stretchesPerRow_;
    SharedProgress progress_[2];  // of the even pairs, of the odd pairs
    std::atomic<std::int32_t> nextPair_{0};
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

// What a pixel's diffusion reads besides its own row: the tables, shared by every row.
struct DiffusionTables {
    const ChannelTables* tone;  // one register for all three channels
    const KernelQuotients& quotients;
    const ChannelSteps& steps;
};

// One row of the pass, diffused stretch by stretch. Only the chain from pixel to pixel stays in
// registers: 7 times the error of the pixel before, per channel, in the width of an address so
// that no widening of a table index lies on it. The rest waits in memory, off the chain: the
// sums from the earlier rows go into the row's own error cells, each read just before its
// pixel's error is written over it, and the error of the pixel before last is read back from
// its cell (the left margin's zero at the start of the row). With two threads the other one
// reads this row's cells only up to the end of its last stretch finished, and the sums go in
// past that point.
struct RowDiffusion {
    // `errors` are the row's own error cells, `above` and `twoAbove` those of the two rows
    // before it, each from the left margin on.
    RowDiffusion(const LevelPass& pass, std::int32_t y, const std::uint8_t* pixels, Error* errors, const Error* above,
                 const Error* twoAbove)
        : pixels(pixels),
          errors(errors + 3 * kMargin),
          above(above),
          twoAbove(twoAbove),
          level(pass.levels + static_cast<std::size_t>(y) * pass.levelRowSize)
    {
    }

    void gather(std::int32_t begin, std::int32_t end) const
    {
        GatherFromEarlierRows(above + 3 * static_cast<std::size_t>(begin), twoAbove + 3 * static_cast<std::size_t>(begin),
                              errors + 3 * static_cast<std::size_t>(begin), 3 * static_cast<std::size_t>(end - begin));
    }

    const std::uint8_t* const pixels;
    Error* const errors;
    const Error* const above;
    const Error* const twoAbove;
    std::uint8_t* const level;
    std::ptrdiff_t sevenLast[3] = {0, 0, 0};
};

// Pixel x of a row whose pixels, error cells and levels lie at `p`, `errors` and `level`.
template <bool kToned>
[[gnu::always_inline]] inline void DiffusePixel(const DiffusionTables& t, const std::uint8_t* p, Error* errors,
                                                std::uint8_t* level, std::ptrdiff_t x, std::ptrdiff_t (&sevenLast)[3])
{
    Error* cell = errors + 3 * x;
    const Error* beforeLast = cell - 2 * 3;  // two pixels back
    p += 3 * x;
    const std::ptrdiff_t blue = (kToned ? t.tone->blue[p[0]] : p[0]) + t.quotients.of(cell[0] + 5 * beforeLast[0] + sevenLast[0]);
    const std::ptrdiff_t green = (kToned ? t.tone->green[p[1]] : p[1]) + t.quotients.of(cell[1] + 5 * beforeLast[1] + sevenLast[1]);
    const std::ptrdiff_t red = (kToned ? t.tone->red[p[2]] : p[2]) + t.quotients.of(cell[2] + 5 * beforeLast[2] + sevenLast[2]);
    const StepOfValue& blueStep = t.steps.blue[blue - kLowestValue];
    const StepOfValue& greenStep = t.steps.green[green - kLowestValue];
    const StepOfValue& redStep = t.steps.red[red - kLowestValue];
    cell[0] = blueStep.error;
    cell[1] = greenStep.error;
    cell[2] = redStep.error;
    sevenLast[0] = blueStep.sevenErrors;
    sevenLast[1] = greenStep.sevenErrors;
    sevenLast[2] = redStep.sevenErrors;
    level[x] = kStepClasses.classOf[blueStep.bits | greenStep.bits | redStep.bits];
}

// Pixels [begin, end) of a row whose sums are gathered.
template <bool kToned>
void DiffuseStretch(const DiffusionTables& tables, RowDiffusion& row, std::int32_t begin, std::int32_t end)
{
    // Kept in locals: the level bytes written may alias anything as far as the compiler knows,
    // which would make it fetch everything it reads through a pointer after each one.
    const DiffusionTables t = tables;
    const std::uint8_t* const p = row.pixels;
    Error* const errors = row.errors;
    std::uint8_t* const level = row.level;
    std::ptrdiff_t sevenLast[3] = {row.sevenLast[0], row.sevenLast[1], row.sevenLast[2]};
    for (std::ptrdiff_t x = begin; x < end; ++x)
        DiffusePixel<kToned>(t, p, errors, level, x, sevenLast);
    for (int c = 0; c < 3; ++c)
        row.sevenLast[c] = sevenLast[c];
}

// `count` pixels of two rows side by side, from `aBegin` in `a` and `bBegin` in `b`: two chains
// from pixel to pixel that do not wait on each other, for the processor to work at once.
template <bool kToned>
void DiffuseStretches(const DiffusionTables& tables, RowDiffusion& a, std::int32_t aBegin, RowDiffusion& b,
                      std::int32_t bBegin, std::int32_t count)
{
    const DiffusionTables t = tables;
    const std::uint8_t* const ap = a.pixels + 3 * static_cast<std::ptrdiff_t>(aBegin);
    Error* const aErrors = a.errors + 3 * static_cast<std::ptrdiff_t>(aBegin);
    std::uint8_t* const aLevel = a.level + aBegin;
    const std::uint8_t* const bp = b.pixels + 3 * static_cast<std::ptrdiff_t>(bBegin);
    Error* const bErrors = b.errors + 3 * static_cast<std::ptrdiff_t>(bBegin);
    std::uint8_t* const bLevel = b.level + bBegin;
    std::ptrdiff_t aSevenLast[3] = {a.sevenLast[0], a.sevenLast[1], a.sevenLast[2]};
    std::ptrdiff_t bSevenLast[3] = {b.sevenLast[0], b.sevenLast[1], b.sevenLast[2]};
    for (std::ptrdiff_t x = 0; x < count; ++x) {
        DiffusePixel<kToned>(t, ap, aErrors, aLevel, x, aSevenLast);
        DiffusePixel<kToned>(t, bp, bErrors, bLevel, x, bSevenLast);
    }
    for (int c = 0; c < 3; ++c) {
        a.sevenLast[c] = aSevenLast[c];
        b.sevenLast[c] = bSevenLast[c];
    }
}

// The error cells of one row with its margins: three per pixel.
std::size_t ErrorRowSpan(std::int32_t width)
{
    return (static_cast<std::size_t>(width) + 2 * kMargin) * 3;
}

// One thread's pairs of rows: all of them in order, or with a `wavefront` the pairs it takes
// there. `errorRows` holds kErrorRows rows of errors with their margins, zero at the start;
// `rowBuffer` takes a pair of rows from the pass's reader.
template <bool kToned>
int DiffuseRowsWith(const LevelPass& pass, Error* errorRows, std::size_t span, std::uint8_t* rowBuffer,
                    Wavefront* wavefront, bool helping)
{
    const auto errorRow = [&](std::int32_t y) { return errorRows + static_cast<std::size_t>((y + kErrorRows) % kErrorRows) * span; };
    const std::int32_t width = pass.width;
    const DiffusionTables tables{pass.tables, Quotients(), StepsOfValues()};
    std::uint32_t known[2] = {0, 0};  // the counts of the even and the odd pairs seen last

    for (std::int32_t y = wavefront ? wavefront->takePair(helping) : 0; y < pass.height;
         y = wavefront ? wavefront->takePair(helping) : y + kRowsPerPair) {
        const bool second = y + 1 < pass.height;
        const std::uint8_t* pixels = PassPixelRows(pass, y, second ? 2 : 1, rowBuffer);
        if (!pixels) {
            if (wavefront)
                wavefront->failed(y);
            return ERR_FORMAT;
        }
        RowDiffusion first(pass, y, pixels, errorRow(y), errorRow(y - 1), errorRow(y - 2));
        RowDiffusion next(pass, y + 1, pixels + pass.pixelRowSize, errorRow(y + 1), errorRow(y), errorRow(y - 1));
        // Stretch k of the first row beside stretch k - kSecondRowBehind of the second.
        for (std::int32_t begin = 0; begin < width + kSecondRowBehind * kStretch; begin += kStretch) {
            const std::int32_t end = width - begin < kStretch ? width : begin + kStretch;
            const std::int32_t nextBegin = begin - kSecondRowBehind * kStretch;
            const std::int32_t nextEnd = width - nextBegin < kStretch ? width : nextBegin + kStretch;
            const bool firstWorks = begin < width, nextWorks = second && nextBegin >= 0;
            if (firstWorks) {
                if (wavefront && y > 0 && !wavefront->awaitRowBefore(y, end, known))
                    return IMG_OK;  // the thread of the row before failed and reports why
                first.gather(begin, end);
            }
            if (nextWorks)
                next.gather(nextBegin, nextEnd);
            std::int32_t together = 0;
            if (firstWorks && nextWorks) {
                together = std::min(end - begin, nextEnd - nextBegin);
                DiffuseStretches<kToned>(tables, first, begin, next, nextBegin, together);
            }
            if (firstWorks)
                DiffuseStretch<kToned>(tables, first, begin + together, end);
            if (nextWorks) {
                DiffuseStretch<kToned>(tables, next, nextBegin + together, nextEnd);
                if (wavefront)
                    wavefront->finished(y, nextEnd);
            }
        }
    }
    return IMG_OK;
}

// Identity tables, which most pictures get, leave the pixel's values as they are: a load per
// channel less.
int DiffuseRows(const LevelPass& pass, Error* errorRows, std::size_t span, std::uint8_t* rowBuffer, Wavefront* wavefront,
                bool helping)
{
    return IsIdentity(*pass.tables) ? DiffuseRowsWith<false>(pass, errorRows, span, rowBuffer, wavefront, helping)
                                    : DiffuseRowsWith<true>(pass, errorRows, span, rowBuffer, wavefront, helping);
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
    const std::size_t span = ErrorRowSpan(pass.width);
    std::unique_ptr<Error[]> errorRows(new (std::nothrow) Error[kErrorRows * span]());
    const std::size_t pairBytes = kRowsPerPair * pass.pixelRowSize;
    std::unique_ptr<std::uint8_t[]> rowBuffers(pass.reader ? new (std::nothrow) std::uint8_t[parts * pairBytes] : nullptr);
    if (!errorRows || (pass.reader && !rowBuffers))
        return ERR_MEMORY;
    const auto rowBuffer = [&](int part) { return rowBuffers ? rowBuffers.get() + part * pairBytes : nullptr; };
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

static_assert(ErrorDiffusionBands::kDiffusionBandRows % kErrorRows == 0 &&
                  ErrorDiffusionBands::kDiffusionBandRows % kRowsPerPair == 0,
              "a band must leave the errors of its last rows where the next band looks for them");
static_assert(sizeof(Error) == sizeof(std::int16_t));

ErrorDiffusionBands::ErrorDiffusionBands(std::int32_t width)
    : width_(width),
      errorRows_(new std::int16_t[kErrorRows * ErrorRowSpan(width)]())
{
}

ErrorDiffusionBands::~ErrorDiffusionBands() = default;

int ErrorDiffusionBands::next(const LevelPass& pass)
{
    if (pass.width != width_ || pass.height < 0 || pass.reader)
        return ERR_PARAMS;
    return DiffuseRows(pass, errorRows_.get(), ErrorRowSpan(width_), nullptr, nullptr, false);
}

bool QuantiseErrorDiffusion(const std::uint8_t* source, std::uint8_t* target,
                            std::int32_t height, std::int32_t width, std::size_t rowSize)
{
    const ChannelTables identity = IdentityTables();
    const LevelPass pass{source, rowSize, target, BitmapRowSize(8, width), width, height, &identity};
    return ErrorDiffusionRows(pass) == IMG_OK;
}

}  // namespace vrn
