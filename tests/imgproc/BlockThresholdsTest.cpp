#include "imgproc/ImgProc.h"
#include "tests/imgproc/PixelImage.h"

#include <gtest/gtest.h>

using namespace vrn;
using vrn::test::LevelImage;

TEST(BlockGrid, BlocksOfFortyTwoWithShortLastOnes)
{
    const struct { std::int32_t w, h, columns, rows, lastW, lastH; } cases[] = {
        {30, 500, 1, 1, 30, 500},  // narrower than a block: one block
        {500, 41, 1, 1, 500, 41},
        {100, 100, 3, 3, 16, 16},
        {42, 42, 1, 1, 42, 42},
        {43, 84, 2, 2, 1, 42},
        {3403, 50, 82, 2, 1, 8},
    };
    for (const auto& c : cases) {
        const BlockGrid g = BlockGridOf(c.w, c.h);
        EXPECT_EQ(g.columns, c.columns) << c.w << "x" << c.h;
        EXPECT_EQ(g.rows, c.rows) << c.w << "x" << c.h;
        EXPECT_EQ(g.lastColumnWidth, c.lastW) << c.w << "x" << c.h;
        EXPECT_EQ(g.lastRowHeight, c.lastH) << c.w << "x" << c.h;
        EXPECT_EQ(g.blockWidth(0), c.columns == 1 ? c.lastW : 42);
    }
}

TEST(AnalyseBlock, TwoLevelSplitsAndFlatBlocks)
{
    const struct { std::uint8_t low, high, expected; } cases[] = {
        {2, 6, 5},                 // the top of the lower group stands out
        {3, 9, 8},
        {1, 5, 4},
        {0, 15, 10},               // equal scores up to 10: no peak, the highest class
        {1, 3, kUndetermined},     // variance 1: too little spread
        {4, 7, 6},                 // three levels apart: variance 2.25, enough
        {7, 7, kUndetermined},
    };
    for (const auto& c : cases) {
        LevelImage levels(42, 42);
        levels.splitRect(0, 0, 42, 42, c.low, c.high);
        EXPECT_EQ(AnalyseBlock(levels.data(), levels.rowSize, 0, 0, 42, 42), c.expected)
            << int(c.low) << "/" << int(c.high);
    }
}

// A whole block is read in overlapping pieces; a level found in any of its columns counts.
TEST(AnalyseBlock, SeesLevelsInEveryColumn)
{
    for (const std::int32_t stripe : {0, 16, 22, 32}) {
        LevelImage levels(42, 42, 2);
        levels.fillRect(stripe, 0, 10, 42, 15);
        EXPECT_EQ(AnalyseBlock(levels.data(), levels.rowSize, 0, 0, 42, 42), 10) << "stripe at " << stripe;
    }
}

TEST(AnalyseBlock, CountsOnlyItsOwnRectangle)
{
    LevelImage levels(84, 50, 7);
    levels.splitRect(42, 42, 42, 8, 2, 6);  // the short top-right block
    EXPECT_EQ(AnalyseBlock(levels.data(), levels.rowSize, 42, 42, 42, 8), 5);
    EXPECT_EQ(AnalyseBlock(levels.data(), levels.rowSize, 0, 42, 42, 8), kUndetermined);
    EXPECT_EQ(AnalyseBlock(levels.data(), levels.rowSize, 42, 0, 42, 42), kUndetermined);
}

TEST(BlockThresholds, NeighboursLowerTheThresholdOfUndeterminedBlocks)
{
    // One block row: analyses 5, undetermined, 8.
    LevelImage levels(126, 42, 7);
    levels.splitRect(0, 0, 42, 42, 2, 6);
    levels.splitRect(84, 0, 42, 42, 3, 9);
    EXPECT_EQ(BlockThresholds(levels.data(), 126, 42), (std::vector<std::uint8_t>{5, 6, 6}));
}

// Block row 0 is the bottom of the picture; the short block row is the top one.
TEST(BlockThresholds, BlockRowsCountFromTheBottom)
{
    LevelImage levels(42, 50, 7);
    levels.splitRect(0, 42, 42, 8, 2, 6);  // stored rows 42..49: the top of the picture
    EXPECT_EQ(BlockThresholds(levels.data(), 42, 50), (std::vector<std::uint8_t>{5, 5}));

    LevelImage bottom(42, 50, 7);
    bottom.splitRect(0, 0, 42, 42, 3, 9);
    EXPECT_EQ(BlockThresholds(bottom.data(), 42, 50), (std::vector<std::uint8_t>{8, 8}));
}

TEST(BlockThresholds, ThresholdsCarryOverUndeterminedRows)
{
    // Three block rows in one column: determined 5 at the bottom, then two flat rows.
    LevelImage levels(42, 126, 7);
    levels.splitRect(0, 0, 42, 42, 2, 6);
    EXPECT_EQ(BlockThresholds(levels.data(), 42, 126), (std::vector<std::uint8_t>{5, 5, 5}));

    // Two columns with 5 and 8 at the bottom: the flat row above sees both and goes one up.
    LevelImage two(84, 126, 7);
    two.splitRect(0, 0, 42, 42, 2, 6);
    two.splitRect(42, 0, 42, 42, 3, 9);
    EXPECT_EQ(BlockThresholds(two.data(), 84, 126), (std::vector<std::uint8_t>{5, 6, 6, 6, 6, 6}));
}

TEST(BlockThresholds, UniformPictureKeepsEightEverywhere)
{
    const LevelImage levels(100, 100, 12);
    EXPECT_EQ(BlockThresholds(levels.data(), 100, 100), std::vector<std::uint8_t>(9, 8));
}

TEST(BlockThresholds, HandlesPicturesWiderThanEightyOneBlocks)
{
    LevelImage levels(3500, 42, 7);
    levels.splitRect(3444, 0, 42, 42, 2, 6);  // block column 82 of 84
    const auto thresholds = BlockThresholds(levels.data(), 3500, 42);
    ASSERT_EQ(thresholds.size(), 84u);
    EXPECT_EQ(thresholds[82], 5);
    EXPECT_EQ(thresholds[0], 5);  // every undetermined block sees the 5 to its right
    EXPECT_EQ(thresholds[83], 5);
}

namespace {

// The neighbourhood rule as plainly as it can be written: for each block, scan out to the
// nearest determined block on each side, then over the rows below and above between them.
std::vector<std::uint8_t> PlainThresholds(const std::vector<std::uint8_t>& analysis, int columns, int rows)
{
    const auto at = [&](int row, int column) {
        return row < 0 || row >= rows ? kUndetermined : analysis[row * columns + column];
    };
    std::vector<std::uint8_t> result(analysis.size());
    std::vector<std::uint8_t> below(columns, 8), thresholds(columns, 8);
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            std::vector<std::uint8_t> around;
            int left = 0, right = columns - 1;
            for (int j = column + 1; j < columns; ++j)
                if (at(row, j) != kUndetermined) {
                    right = j;
                    around.push_back(at(row, j));
                    break;
                }
            for (int j = column - 1; j >= 0; --j)
                if (at(row, j) != kUndetermined) {
                    left = j;
                    around.push_back(at(row, j));
                    break;
                }
            for (int j = left; j <= right; ++j)
                for (const int r : {row - 1, row + 1})
                    if (at(r, j) != kUndetermined)
                        around.push_back(at(r, j));
            const std::uint8_t own = at(row, column);
            int threshold;
            if (around.empty()) {
                threshold = own != kUndetermined ? own : column == 0 ? below[0] : std::min(thresholds[column - 1], below[column]);
            } else {
                const auto [low, high] = std::minmax_element(around.begin(), around.end());
                if (own == kUndetermined)
                    threshold = *low + (*low != *high ? 1 : 0);
                else
                    threshold = *low < own ? *low + 1 : own;
            }
            thresholds[column] = static_cast<std::uint8_t>(std::min(threshold, 10));
            result[row * columns + column] = thresholds[column];
        }
        below = thresholds;
    }
    return result;
}

}  // namespace

// Random grids of blocks whose analyses are known, from nearly all undetermined to nearly all
// determined: the thresholds follow the plain rule block for block.
TEST(BlockThresholds, FollowTheNeighbourhoodRuleOnRandomGrids)
{
    const struct { std::uint8_t low, high, analysis; } kinds[] = {
        {2, 6, 5}, {3, 9, 8}, {1, 5, 4}, {0, 15, 10}, {7, 7, kUndetermined}};
    std::uint32_t seed = 12345;
    const auto next = [&seed] { return (seed = seed * 1103515245u + 12345u) >> 16; };
    const struct { int columns, rows; } grids[] = {{1, 5}, {9, 6}, {23, 4}};
    for (const auto& grid : grids) {
        for (const unsigned determinedPercent : {3u, 20u, 60u, 95u}) {
            for (int round = 0; round < 8; ++round) {
                LevelImage levels(42 * grid.columns, 42 * grid.rows, 7);
                std::vector<std::uint8_t> analysis;
                for (int row = 0; row < grid.rows; ++row)
                    for (int column = 0; column < grid.columns; ++column) {
                        const auto& kind = next() % 100 < determinedPercent ? kinds[next() % 4] : kinds[4];
                        levels.splitRect(42 * column, 42 * row, 42, 42, kind.low, kind.high);
                        analysis.push_back(kind.analysis);
                    }
                EXPECT_EQ(BlockThresholds(levels.data(), levels.width, levels.height),
                          PlainThresholds(analysis, grid.columns, grid.rows))
                    << grid.columns << "x" << grid.rows << ", " << determinedPercent << "% determined, round " << round;
            }
        }
    }
}
