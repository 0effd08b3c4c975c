#include "imgproc/ImgProc.h"

#include "imgproc/VectorClones.h"
#include "platform/RowRanges.h"

#include <algorithm>
#include <cstring>

namespace vrn {

BlockGrid BlockGridOf(std::int32_t width, std::int32_t height)
{
    BlockGrid grid;
    if (width < kBlockSize || height < kBlockSize) {
        grid.columns = grid.rows = 1;
        grid.lastColumnWidth = width;
        grid.lastRowHeight = height;
        return grid;
    }
    grid.columns = (width + kBlockSize - 1) / kBlockSize;
    grid.rows = (height + kBlockSize - 1) / kBlockSize;
    grid.lastColumnWidth = width - kBlockSize * (grid.columns - 1);
    grid.lastRowHeight = height - kBlockSize * (grid.rows - 1);
    return grid;
}

namespace {

constexpr int kLevels = 16;
constexpr int kHighestClass = 10;
constexpr std::uint8_t kStartThreshold = 8;
// A block whose levels vary this little or less is left undetermined.
constexpr float kLeastDeterminedVariance = 1.5f;
// Levels that lie within a span s of each other vary by at most s * s / 4, so a block whose
// levels span this much or less is undetermined whatever their counts.
constexpr int kUndecidedSpan = 2;
static_assert(kUndecidedSpan * kUndecidedSpan / 4.0f <= kLeastDeterminedVariance &&
              (kUndecidedSpan + 1) * (kUndecidedSpan + 1) / 4.0f > kLeastDeterminedVariance);

// Between-class variance of splitting the levels after k (Otsu), in single precision and
// in the written order, like the rest of the brightness analysis.
void SplitScores(const float (&p)[kLevels], float mean, float (&score)[kLevels])
{
    float omega = 0.0f;
    float meanBelow = 0.0f;
    for (int k = 0; k < kLevels; ++k) {
        omega += p[k];
        meanBelow += static_cast<float>(k) * p[k];
        if (omega > 0.0001 && omega < 0.9999) {
            const float gap = mean * omega - meanBelow;
            score[k] = gap * gap / (omega * (1.0f - omega));
        } else {
            score[k] = 0.0f;
        }
    }
}

// The highest class c <= 10 whose score stands above its nearest differing neighbours.
std::uint8_t PeakClass(const float (&score)[kLevels])
{
    for (int c = kHighestClass; c >= 1; --c) {
        float left = score[0];
        for (int j = c - 1; j >= 0; --j) {
            if (score[j] != score[c]) {
                left = score[j];
                break;
            }
        }
        float right = 0.0f;
        if (c < kHighestClass) {
            right = score[kHighestClass];
            for (int j = c + 1; j <= kHighestClass; ++j) {
                if (score[j] != score[c]) {
                    right = score[j];
                    break;
                }
            }
        }
        if (left < score[c] && right < score[c])
            return static_cast<std::uint8_t>(c);
    }
    return kHighestClass;
}

// The smallest determined analysis around a block, and whether the determined values there
// disagree.
struct Neighbourhood {
    std::uint8_t minimum = kUndetermined;
    bool differs = false;
    void consider(std::uint8_t value)
    {
        if (value == kUndetermined)
            return;
        if (value < minimum) {
            if (minimum != kUndetermined)
                differs = true;
            minimum = value;
        } else if (value > minimum) {
            differs = true;
        }
    }
    // The same as considering every value `other` has considered: whether values differ does
    // not depend on the order they come in.
    void merge(const Neighbourhood& other)
    {
        consider(other.minimum);
        differs = differs || other.differs;
    }
};

// The smallest determined analysis around each block of one block row: the nearest
// determined block on either side in the row, and every block of the rows below and above
// between those two (or between the row's ends where there is none). Neighbouring undetermined
// blocks share the same stretch of the rows below and above, so each stretch is looked at once
// and a block row costs time in proportion to its width, however few blocks are determined.
class RowNeighbourhoods {
public:
    // `previous`, `current` and `next` hold `columns` analyses each; `nearestRight` has room
    // for `columns` entries.
    RowNeighbourhoods(const std::uint8_t* previous, const std::uint8_t* current, const std::uint8_t* next,
                      std::int32_t columns, std::vector<std::int32_t>& nearestRight)
        : previous_(previous), current_(current), next_(next), columns_(columns), nearestRight_(nearestRight)
    {
        std::int32_t nearest = -1;
        for (std::int32_t j = columns - 1; j >= 0; --j) {
            nearestRight_[static_cast<std::size_t>(j)] = nearest;
            if (current[j] != kUndetermined)
                nearest = j;
        }
    }

    // Columns are asked for in order, from 0.
    Neighbourhood of(std::int32_t column)
    {
        Neighbourhood around;
        const std::int32_t nearestRight = nearestRight_[static_cast<std::size_t>(column)];
        if (nearestRight >= 0)
            around.consider(current_[nearestRight]);
        if (nearestLeft_ >= 0)
            around.consider(current_[nearestLeft_]);
        const std::int32_t left = std::max(nearestLeft_, 0);
        const std::int32_t right = nearestRight >= 0 ? nearestRight : columns_ - 1;
        if (left != stretchLeft_ || right != stretchRight_) {
            stretch_ = Neighbourhood{};
            for (std::int32_t j = left; j <= right; ++j) {
                stretch_.consider(next_[j]);
                stretch_.consider(previous_[j]);
            }
            stretchLeft_ = left;
            stretchRight_ = right;
        }
        around.merge(stretch_);
        if (current_[column] != kUndetermined)
            nearestLeft_ = column;
        return around;
    }

private:
    const std::uint8_t* previous_;
    const std::uint8_t* current_;
    const std::uint8_t* next_;
    std::int32_t columns_;
    std::vector<std::int32_t>& nearestRight_;  // per column, -1 for none
    std::int32_t nearestLeft_ = -1;
    std::int32_t stretchLeft_ = -1, stretchRight_ = -1;
    Neighbourhood stretch_;
};

std::uint8_t ThresholdOf(std::uint8_t own, const Neighbourhood& around, std::uint8_t leftThreshold,
                         std::uint8_t belowThreshold, bool firstColumn)
{
    std::uint8_t threshold;
    if (around.minimum == kUndetermined) {
        if (own != kUndetermined)
            threshold = own;
        else
            threshold = firstColumn ? belowThreshold : std::min(leftThreshold, belowThreshold);
    } else if (own == kUndetermined) {
        threshold = around.differs ? around.minimum + 1 : around.minimum;
    } else {
        threshold = around.minimum < own ? around.minimum + 1 : own;
    }
    return std::min<std::uint8_t>(threshold, kHighestClass);
}

// Every block's analysis, block row after block row. The blocks do not depend on each other,
// so the two halves of the picture can be analysed at once.
std::vector<std::uint8_t> AnalyseAllBlocks(const std::uint8_t* levels, std::size_t levelRowSize,
                                           const BlockGrid& grid)
{
    const auto columns = static_cast<std::size_t>(grid.columns);
    std::vector<std::uint8_t> analysis(columns * static_cast<std::size_t>(grid.rows));
    ForRowRanges(grid.rows, levelRowSize * kBlockSize, [&](int, std::int32_t begin, std::int32_t end) {
        for (std::int32_t row = begin; row < end; ++row)
            AnalyseBlockRow(levels + static_cast<std::size_t>(row) * kBlockSize * levelRowSize, levelRowSize, grid,
                            row, analysis.data() + static_cast<std::size_t>(row) * columns);
    });
    return analysis;
}

}  // namespace

namespace {

// The level counts of a block, four tables at a time: neighbouring pixels mostly share a
// level, and counting them into separate tables keeps each increment from waiting for the one
// before.
void CountLevels(const std::uint8_t* levels, std::size_t levelRowSize, std::int32_t x0, std::int32_t y0,
                 std::int32_t blockWidth, std::int32_t blockHeight, std::uint32_t (&count)[kLevels])
{
    std::uint32_t counts[4][kLevels] = {};
    for (std::int32_t y = y0; y < y0 + blockHeight; ++y) {
        const std::uint8_t* row = levels + static_cast<std::size_t>(y) * levelRowSize;
        std::int32_t x = x0;
        for (; x + 4 <= x0 + blockWidth; x += 4) {
            ++counts[0][row[x] & (kLevels - 1)];
            ++counts[1][row[x + 1] & (kLevels - 1)];
            ++counts[2][row[x + 2] & (kLevels - 1)];
            ++counts[3][row[x + 3] & (kLevels - 1)];
        }
        for (; x < x0 + blockWidth; ++x)
            ++counts[0][row[x] & (kLevels - 1)];
    }
    for (int k = 0; k < kLevels; ++k)
        count[k] = counts[0][k] + counts[1][k] + counts[2][k] + counts[3][k];
}

#if defined(__GNUC__) && !defined(__clang__)
// A whole block, kBlockSize pixels wide, is counted 32 levels at a time instead: each level
// value compared with all of them at once, the matches added up in byte lanes. A row is two
// overlapping loads of 32, at 0 and at kBlockSize - 32; in the second, the lanes the first
// already covered are set to a value no level has. A lane then sees at most two matches a row,
// 2 x kBlockSize in all, which a byte holds. Only the levels between the block's lowest and
// highest are compared: most blocks span a few levels of the sixteen. A block spanning
// kUndecidedSpan levels or fewer is not counted at all (false): it cannot be determined.
using Bytes32 = std::uint8_t __attribute__((vector_size(32)));
static_assert(2 * kBlockSize <= 255 && kBlockSize > 32 && kBlockSize <= 64);

// The lanes of `v` folded into one by pick(a, b), a choice of a or b.
template <typename Pick>
std::uint8_t FoldLanes(Bytes32 v, Pick pick)
{
    std::uint8_t folded = v[0];
    for (int lane = 1; lane < 32; ++lane)
        folded = pick(folded, v[lane]);
    return folded;
}

VRN_VECTOR_CLONES bool CountWholeBlockLevels(const std::uint8_t* levels, std::size_t levelRowSize, std::int32_t x0,
                                             std::int32_t y0, std::int32_t blockHeight,
                                             std::uint32_t (&count)[kLevels])
{
    constexpr int kOverlap = 64 - kBlockSize;
    Bytes32 covered{};
    for (int i = 0; i < kOverlap; ++i)
        covered[i] = 0xF0;
    const Bytes32 lowBits = Bytes32{} + static_cast<std::uint8_t>(kLevels - 1);
    Bytes32 rows[2 * kBlockSize];
    Bytes32 lowest = lowBits, highest{};
    for (std::int32_t y = 0; y < blockHeight; ++y) {
        const std::uint8_t* row = levels + static_cast<std::size_t>(y0 + y) * levelRowSize + x0;
        Bytes32 first, second;
        std::memcpy(&first, row, sizeof first);
        std::memcpy(&second, row + kBlockSize - 32, sizeof second);
        // The rows of a block are a level row apart, more rows than the processor follows on
        // its own; without a hint each block waits for memory row by row.
        __builtin_prefetch(row + 4 * kBlockSize);
        first &= lowBits;
        second &= lowBits;
        lowest = first < lowest ? first : lowest;
        lowest = second < lowest ? second : lowest;
        highest = first > highest ? first : highest;
        highest = second > highest ? second : highest;
        rows[2 * y] = first;
        rows[2 * y + 1] = second | covered;
    }
    const int low = FoldLanes(lowest, [](std::uint8_t a, std::uint8_t b) { return std::min(a, b); });
    const int high = FoldLanes(highest, [](std::uint8_t a, std::uint8_t b) { return std::max(a, b); });
    if (high - low <= kUndecidedSpan)
        return false;
    std::fill(count, count + kLevels, 0u);
    for (int k = low; k <= high; ++k) {
        const Bytes32 level = Bytes32{} + static_cast<std::uint8_t>(k);
        Bytes32 matches{};
#pragma GCC unroll 12
        for (std::int32_t i = 0; i < 2 * blockHeight; ++i)
            matches -= reinterpret_cast<Bytes32>(rows[i] == level);
        std::uint32_t sum = 0;
        for (int lane = 0; lane < 32; ++lane)
            sum += matches[lane];
        count[k] = sum;
    }
    return true;
}
#endif

}  // namespace

std::uint8_t AnalyseBlock(const std::uint8_t* levels, std::size_t levelRowSize, std::int32_t x0,
                          std::int32_t y0, std::int32_t blockWidth, std::int32_t blockHeight)
{
    std::uint32_t count[kLevels];
#if defined(__GNUC__) && !defined(__clang__)
    if (blockWidth == kBlockSize && blockHeight <= kBlockSize) {
        if (!CountWholeBlockLevels(levels, levelRowSize, x0, y0, blockHeight, count))
            return kUndetermined;
    } else
#endif
        CountLevels(levels, levelRowSize, x0, y0, blockWidth, blockHeight, count);
    const float total = static_cast<float>(static_cast<std::int64_t>(blockWidth) * blockHeight);
    float p[kLevels];
    for (int k = 0; k < kLevels; ++k)
        p[k] = static_cast<float>(count[k]) / total;

    float mean = 0.0f;
    for (int k = 0; k < kLevels; ++k)
        mean += static_cast<float>(k) * p[k];
    float variance = 0.0f;
    for (int k = 0; k < kLevels; ++k) {
        const float d = mean - static_cast<float>(k);
        variance += d * d * p[k];
    }
    if (!(variance > kLeastDeterminedVariance))
        return kUndetermined;

    float score[kLevels];
    SplitScores(p, mean, score);
    return PeakClass(score);
}

std::vector<std::uint8_t> BlockThresholds(const std::uint8_t* levels, std::int32_t width,
                                          std::int32_t height)
{
    return BlockThresholds(levels, BitmapRowSize(8, width), width, height);
}

void AnalyseBlockRow(const std::uint8_t* levels, std::size_t levelRowSize, const BlockGrid& grid, std::int32_t row,
                     std::uint8_t* analysis)
{
    for (std::int32_t column = 0; column < grid.columns; ++column)
        analysis[column] = AnalyseBlock(levels, levelRowSize, column * kBlockSize, 0, grid.blockWidth(column),
                                        grid.blockHeight(row));
}

BlockRowThresholds::BlockRowThresholds(std::int32_t columns)
    : undetermined_(static_cast<std::size_t>(columns), kUndetermined),
      below_(static_cast<std::size_t>(columns), kStartThreshold),
      thresholds_(static_cast<std::size_t>(columns), kStartThreshold),
      nearestRight_(static_cast<std::size_t>(columns))
{
}

const std::vector<std::uint8_t>& BlockRowThresholds::next(const std::uint8_t* below, const std::uint8_t* current,
                                                          const std::uint8_t* above)
{
    const auto columns = static_cast<std::int32_t>(thresholds_.size());
    // Below the first and above the last block row nothing is determined.
    RowNeighbourhoods neighbourhoods(below ? below : undetermined_.data(), current,
                                     above ? above : undetermined_.data(), columns, nearestRight_);
    for (std::int32_t column = 0; column < columns; ++column) {
        const Neighbourhood around = neighbourhoods.of(column);
        thresholds_[column] = ThresholdOf(current[column], around, column > 0 ? thresholds_[column - 1] : 0,
                                          below_[column], column == 0);
    }
    std::copy(thresholds_.begin(), thresholds_.end(), below_.begin());
    return thresholds_;
}

std::vector<std::uint8_t> BlockThresholds(const std::uint8_t* levels, std::size_t levelRowSize,
                                          std::int32_t width, std::int32_t height)
{
    const BlockGrid grid = BlockGridOf(width, height);
    const auto columns = static_cast<std::size_t>(grid.columns);
    const std::vector<std::uint8_t> analysis = AnalyseAllBlocks(levels, levelRowSize, grid);
    std::vector<std::uint8_t> result(columns * static_cast<std::size_t>(grid.rows));
    BlockRowThresholds thresholds(grid.columns);
    for (std::int32_t row = 0; row < grid.rows; ++row) {
        const std::uint8_t* current = analysis.data() + static_cast<std::size_t>(row) * columns;
        const std::vector<std::uint8_t>& decided =
            thresholds.next(row > 0 ? current - columns : nullptr, current, row + 1 < grid.rows ? current + columns : nullptr);
        std::copy(decided.begin(), decided.end(), result.begin() + static_cast<std::ptrdiff_t>(row * columns));
    }
    return result;
}

}  // namespace vrn
