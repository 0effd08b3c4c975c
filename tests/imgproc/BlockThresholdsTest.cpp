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
        {7, 7, kUndetermined},
    };
    for (const auto& c : cases) {
        LevelImage levels(42, 42);
        levels.splitRect(0, 0, 42, 42, c.low, c.high);
        EXPECT_EQ(AnalyseBlock(levels.data(), levels.rowSize, 0, 0, 42, 42), c.expected)
            << int(c.low) << "/" << int(c.high);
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
