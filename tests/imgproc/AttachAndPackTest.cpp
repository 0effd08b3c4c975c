/*
 * Tests for AttachAndPack, which turns a picture of levels 0 to 15 (a LevelImage) into a palette
 * bitmap, and for AutomaticIndex, which picks a pixel's colour index from its level and a
 * threshold. A count of 2 gives a 1-bit bitmap with colours[0] and white. A count of 3 or more
 * gives an 8-bit bitmap with the darker ink, the lighter ink, white and zeroed entries after them.
 * An optional table of eight 16-bit entries, one per pair of levels, replaces the automatic
 * choice. Without it, the picture's blocks choose their thresholds. IndexAt and ColourTableEntry
 * read the packed result back.
 */
#include "imgproc/ImgProc.h"
#include "platform/Endian.h"
#include "tests/imgproc/PixelImage.h"

#include <gtest/gtest.h>

#include <random>

using namespace vrn;
using vrn::test::LevelImage;

namespace {

// Colours are 0x00BBGGRR, so kRed is the low byte. A table entry is stored as blue, green, red, 0,
// which turns kRed into {0, 0, 255, 0}.
constexpr std::uint32_t kBlack = 0x00000000, kRed = 0x000000FF, kGreen = 0x0000FF00, kBlue = 0x00FF0000;

std::array<std::uint8_t, 4> ColourTableEntry(const Bitmap& bitmap, int index)
{
    // Each colour table entry is 4 bytes, starting at BMP_COLOUR_TABLE.
    const std::uint8_t* e = bitmap.data() + BMP_COLOUR_TABLE + 4 * index;
    return {e[0], e[1], e[2], e[3]};
}

// Colour index of pixel (x, y) of a packed result.
int IndexAt(const Bitmap& bitmap, std::int32_t x, std::int32_t y)
{
    const BitmapHeader h = ReadBitmapHeader(bitmap);
    // y is taken as a stored row, with no top-down flip. Rows are padded to the size BitmapRowSize
    // gives.
    const std::uint8_t* row = bitmap.data() + h.offBits + y * BitmapRowSize(h.bitCount, h.width);
    if (h.bitCount == 1)
        return (row[x / 8] >> (7 - x % 8)) & 1;
    // Results of 8 bits use one byte per pixel.
    return row[x];
}

constexpr std::uint16_t kAllInk[8] = {0, 0, 0, 0, 0, 0, 0, 0};

}  // namespace

TEST(AttachAndPack, OneInkHeaderAndColourTable)
{
    // Ten 1-bit pixels need 2 bytes, padded to a 4-byte row. Three rows make 12 bytes, after 54 +
    // 2 × 4 bytes of headers and table.
    const LevelImage levels(10, 3, 15);
    const std::uint32_t colours[] = {kRed};
    const Bitmap result = AttachAndPack(10, 3, 2, colours, levels.data(), nullptr);
    ASSERT_FALSE(result.empty());
    const BitmapHeader h = ReadBitmapHeader(result);
    ASSERT_TRUE(h.valid);
    EXPECT_EQ(h.offBits, 62u);
    EXPECT_EQ(h.bitCount, 1);
    EXPECT_EQ(h.width, 10);
    EXPECT_EQ(h.height, 3);
    EXPECT_EQ(h.infoSize, 40u);
    EXPECT_EQ(h.planes, 1);
    EXPECT_EQ(h.compression, 0u);
    EXPECT_EQ(h.sizeImage, 4u * 3);
    EXPECT_EQ(h.fileSize, 62u + 12);
    EXPECT_EQ(result.size(), 74u);
    EXPECT_EQ(h.clrUsed, 2u);
    EXPECT_EQ(h.clrImportant, 2u);
    EXPECT_EQ((ColourTableEntry(result, 0)), (std::array<std::uint8_t, 4>{0, 0, 255, 0}));
    // Index 0 is the ink, here red; index 1 is white.
    EXPECT_EQ((ColourTableEntry(result, 1)), (std::array<std::uint8_t, 4>{255, 255, 255, 0}));
}

TEST(AttachAndPack, OneBitRowsLeaveBitsPastTheWidthZero)
{
    const LevelImage levels(10, 2, 15);  // all white: bits for 10 pixels, row of 4 bytes
    const std::uint32_t colours[] = {kBlack};
    const Bitmap result = AttachAndPack(10, 2, 2, colours, levels.data(), nullptr);
    ASSERT_FALSE(result.empty());
    for (int y = 0; y < 2; ++y) {
        const std::uint8_t* row = result.data() + 62 + 4 * y;
        // Level 15 under a black ink is white, index 1. Ten set bits give 0xFF, then 0xC0 for the
        // two bits left over; everything after is zero.
        EXPECT_EQ(row[0], 0xFF);
        EXPECT_EQ(row[1], 0xC0);
        EXPECT_EQ(row[2], 0x00);
        EXPECT_EQ(row[3], 0x00);
    }
}

// Rows are packed in stretches of pixels; every pixel must land on its bit, first pixel most
// significant, across stretch boundaries and in a row's short last byte.
TEST(AttachAndPack, OneBitRowsPackEveryPixelInOrder)
{
    const std::uint32_t colours[] = {kBlack};
    // Only the last entry, for levels 14 and 15, has a high byte of 1, so only those levels become
    // white.
    const std::uint16_t brightestWhite[8] = {0, 0, 0, 0, 0, 0, 0, 0x0100};
    std::mt19937 random(3);
    // These widths cross 64-pixel stretches, and three of them end in a short byte.
    for (const std::int32_t w : {10, 64, 75, 131}) {
        const std::int32_t h = 2;
        LevelImage levels(w, h);
        for (std::int32_t y = 0; y < h; ++y)
            for (std::int32_t x = 0; x < w; ++x)
                levels.fillRect(x, y, 1, 1, static_cast<std::uint8_t>(random() % 16));
        const Bitmap result = AttachAndPack(w, h, 2, colours, levels.data(), brightestWhite);
        ASSERT_FALSE(result.empty());
        const std::size_t rowSize = BitmapRowSize(1, w);
        for (std::int32_t y = 0; y < h; ++y) {
            for (std::int32_t x = 0; x < w; ++x)
                ASSERT_EQ(IndexAt(result, x, y), levels.at(x, y) >= 14 ? 1 : 0) << w << ": " << x << "," << y;
            const std::uint8_t* row = result.data() + 62 + rowSize * y;
            // The bits from the width up to the end of the padded row must stay clear.
            for (std::int32_t x = w; x < static_cast<std::int32_t>(8 * rowSize); ++x)
                ASSERT_EQ((row[x / 8] >> (7 - x % 8)) & 1, 0) << w << ": padding bit " << x;
        }
    }
}

// Two-ink rows take their indexes a stretch at a time from codes of the blocks' maps; a table
// whose raw entries do not fit those codes is still followed byte for byte.
TEST(AttachAndPack, TwoInkRowsTakeEveryIndexFromTheTable)
{
    const std::uint32_t colours[] = {kBlack, kRed};  // black is darker: no swap
    // Entry i serves levels 2i and 2i + 1. The raw table puts 7 and 0x30 in low bytes, which are
    // still written out exactly.
    const std::uint16_t fitting[8] = {0, 0, 1, 1, 2, 1, 0, 2};
    const std::uint16_t raw[8] = {0, 7, 1, 0x30, 2, 1, 0, 2};
    std::mt19937 random(9);
    for (const std::uint16_t* table : {fitting, raw})
        for (const std::int32_t w : {10, 64, 131}) {
            const std::int32_t h = 2;
            LevelImage levels(w, h);
            for (std::int32_t y = 0; y < h; ++y)
                for (std::int32_t x = 0; x < w; ++x)
                    levels.fillRect(x, y, 1, 1, static_cast<std::uint8_t>(random() % 16));
            const Bitmap result = AttachAndPack(w, h, 3, colours, levels.data(), table);
            ASSERT_FALSE(result.empty());
            for (std::int32_t y = 0; y < h; ++y)
                for (std::int32_t x = 0; x < w; ++x)
                    ASSERT_EQ(IndexAt(result, x, y), table[levels.at(x, y) >> 1] & 0xFF) << w << ": " << x << "," << y;
        }
}

TEST(AttachAndPack, TwoInksAreOrderedByLuminanceWithWhiteLast)
{
    const struct {
        std::uint32_t first, second;
        std::array<std::uint8_t, 4> darker, lighter;
    } cases[] = {
        {kRed, kBlack, {0, 0, 0, 0}, {0, 0, 255, 0}},
        {kBlack, kRed, {0, 0, 0, 0}, {0, 0, 255, 0}},
        {kGreen, kBlue, {255, 0, 0, 0}, {0, 255, 0, 0}},
        {kBlue, 0x00123456, {0, 0, 0, 0}, {255, 0, 0, 0}},  // unknown colours are black
    };
    // The levels are all 0; only the colour table matters here.
    const LevelImage levels(5, 2, 0);
    for (const auto& c : cases) {
        const std::uint32_t colours[] = {c.first, c.second};
        const Bitmap result = AttachAndPack(5, 2, 3, colours, levels.data(), nullptr);
        ASSERT_FALSE(result.empty());
        const BitmapHeader h = ReadBitmapHeader(result);
        EXPECT_EQ(h.bitCount, 8);
        // 54 plus a 3-entry table. Five 8-bit pixels are padded to an 8-byte row, so two rows add
        // 16 to the file size.
        EXPECT_EQ(h.offBits, 54u + 12);
        EXPECT_EQ(h.clrUsed, 3u);
        EXPECT_EQ(h.sizeImage, 8u * 2);
        EXPECT_EQ(h.fileSize, 66u + 16);
        EXPECT_EQ(ColourTableEntry(result, 0), c.darker);
        EXPECT_EQ(ColourTableEntry(result, 1), c.lighter);
        EXPECT_EQ((ColourTableEntry(result, 2)), (std::array<std::uint8_t, 4>{255, 255, 255, 0}));
        // Byte rows of 8: the padding after 5 pixels stays zero.
        EXPECT_EQ(result.data()[66 + 5], 0);
        EXPECT_EQ(result.data()[66 + 7], 0);
    }
}

// With a swapped palette the table's "1st colour" still means colours[0].
TEST(AttachAndPack, ManualTableFollowsTheFirstColourThroughTheSwap)
{
    const LevelImage levels(3, 1, 0);
    const struct {
        std::uint32_t first, second;
        std::uint16_t entry;
        int index;
    } cases[] = {
        {kRed, kBlack, 0x0000, 1}, {kRed, kBlack, 0x0001, 0}, {kRed, kBlack, 0x0002, 2},
        {kBlack, kRed, 0x0000, 0}, {kBlack, kRed, 0x0001, 1}, {kBlack, kRed, 0x0102, 2},
    };
    for (const auto& c : cases) {
        const std::uint32_t colours[] = {c.first, c.second};
        const std::uint16_t table[8] = {c.entry, 0, 0, 0, 0, 0, 0, 0};
        const Bitmap result = AttachAndPack(3, 1, 3, colours, levels.data(), table);
        ASSERT_FALSE(result.empty());
        for (int x = 0; x < 3; ++x)
            EXPECT_EQ(IndexAt(result, x, 0), c.index) << std::hex << c.entry;
    }
}

TEST(AttachAndPack, ManualTableServesTwoLevelsPerEntryAndOneInkUsesTheHighByte)
{
    LevelImage levels(16, 1);
    for (int v = 0; v < 16; ++v)
        levels.fillRect(v, 0, 1, 1, static_cast<std::uint8_t>(v));
    const std::uint32_t colours[] = {kBlack};
    // Only the brightest entry is white; then only the darkest one.
    const std::uint16_t topWhite[8] = {0x0000, 0x0001, 0x0001, 0x0001, 0x0001, 0x0001, 0x0001, 0x0100};
    const std::uint16_t bottomWhite[8] = {0x0102, 0x0002, 0, 0, 0, 0, 0, 0x0002};
    const Bitmap top = AttachAndPack(16, 1, 2, colours, levels.data(), topWhite);
    const Bitmap bottom = AttachAndPack(16, 1, 2, colours, levels.data(), bottomWhite);
    ASSERT_FALSE(top.empty());
    ASSERT_FALSE(bottom.empty());
    for (int v = 0; v < 16; ++v) {
        EXPECT_EQ(IndexAt(top, v, 0), v >= 14 ? 1 : 0) << v;
        EXPECT_EQ(IndexAt(bottom, v, 0), v <= 1 ? 1 : 0) << v;
    }
}

TEST(AttachAndPack, AutomaticIndexBounds)
{
    // First level of the lighter ink and first level of white, per threshold.
    const int darkerBelow[11] = {0, 0, 0, 2, 2, 2, 4, 4, 4, 6, 6};
    // The arrays are indexed by threshold, and slot 0 is unused. For t 5, levels 0–1 give 0,
    // levels 2–7 give 1 and levels 8 and above give 2.
    const int lighterBelow[11] = {0, 5, 6, 7, 7, 8, 9, 9, 10, 11, 11};
    for (int t = 1; t <= 10; ++t)
        for (int v = 0; v < 16; ++v) {
            const int expected = v < darkerBelow[t] ? 0 : v < lighterBelow[t] ? 1 : 2;
            EXPECT_EQ(AutomaticIndex(v, t, 3), expected) << "t " << t << " v " << v;
            // With two entries the index is 1 once the level reaches the threshold: for t 8,
            // levels 8–15 give white.
            EXPECT_EQ(AutomaticIndex(v, t, 2), v >= t ? 1 : 0) << "t " << t << " v " << v;
        }
}

// A uniform picture has no determined block, so every block keeps the start threshold 8.
TEST(AttachAndPack, UniformPictureUsesThresholdEight)
{
    const std::uint32_t colours[] = {kBlack, kRed};
    for (int v : {0, 3, 4, 7, 8, 9, 10, 15}) {
        const LevelImage levels(100, 100, static_cast<std::uint8_t>(v));
        const Bitmap one = AttachAndPack(100, 100, 2, colours, levels.data(), nullptr);
        const Bitmap two = AttachAndPack(100, 100, 3, colours, levels.data(), nullptr);
        ASSERT_FALSE(one.empty());
        ASSERT_FALSE(two.empty());
        // Two corners and an inner point stand for the whole uniform picture.
        for (auto [x, y] : {std::pair{0, 0}, std::pair{99, 99}, std::pair{50, 20}}) {
            EXPECT_EQ(IndexAt(one, x, y), AutomaticIndex(v, 8, 2)) << v;
            EXPECT_EQ(IndexAt(two, x, y), AutomaticIndex(v, 8, 3)) << v;
        }
    }
}

TEST(AttachAndPack, RefusesSizesBeyondTheLargestBlock)
{
    const LevelImage levels(1, 1);
    const std::uint32_t colours[] = {kBlack, kRed};
    // The count is 2^31. Asked for this size, AttachAndPack returns an empty result instead of
    // packing.
    EXPECT_TRUE(AttachAndPack(1, 1, std::int64_t{1} << 31, colours, levels.data(), nullptr).empty());
}

TEST(AttachAndPack, MoreInksKeepThreeColoursAndZeroTheRestOfTheTable)
{
    const LevelImage levels(4, 1, 15);
    const std::uint32_t colours[] = {kRed, kBlack, kGreen};
    // The third ink, green, is left out: the table holds black, red and white sorted as for two
    // inks, then a zero entry. Level 15 gives index 2, white.
    const Bitmap result = AttachAndPack(4, 1, 4, colours, levels.data(), nullptr);
    ASSERT_FALSE(result.empty());
    const BitmapHeader h = ReadBitmapHeader(result);
    EXPECT_EQ(h.bitCount, 8);
    EXPECT_EQ(h.offBits, 54u + 16);
    EXPECT_EQ(h.clrUsed, 4u);
    EXPECT_EQ((ColourTableEntry(result, 0)), (std::array<std::uint8_t, 4>{0, 0, 0, 0}));
    EXPECT_EQ((ColourTableEntry(result, 1)), (std::array<std::uint8_t, 4>{0, 0, 255, 0}));
    EXPECT_EQ((ColourTableEntry(result, 2)), (std::array<std::uint8_t, 4>{255, 255, 255, 0}));
    EXPECT_EQ((ColourTableEntry(result, 3)), (std::array<std::uint8_t, 4>{0, 0, 0, 0}));
    EXPECT_EQ(IndexAt(result, 3, 0), 2);
}
