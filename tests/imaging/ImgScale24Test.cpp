/*
 * Tests ImgScale24, which samples padded 24-bit source rows into a block of padded 24-bit target
 * rows placed behind a zeroed header area of a given size. Each source pixel holds its own column
 * in blue, its row in green and 0x77 in red, and the row padding holds 0xEE. The test can
 * therefore read which source pixel each target pixel took, and can see when padding was sampled
 * instead.
 */
#include "imaging/ImgFile.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

using namespace vrn;

namespace {

// A source whose every pixel names its own column and row, with junk in the row padding so
// that a wrong row size shows.
struct LabelledSource {
    int w, h;
    std::uint32_t rowSize;
    std::vector<std::uint8_t> bytes;

    // The padding of 3 bytes is separate from BMP's 4-byte rule, so a scaler that assumes BMP row
    // sizes instead of the given rowSize reads the wrong bytes; width 4 gives 15-byte rows, not
    // 12.
    LabelledSource(int width, int height, std::uint32_t padding = 3)
        : w(width), h(height), rowSize(static_cast<std::uint32_t>(3 * width) + padding),
          bytes(static_cast<std::size_t>(rowSize) * height, 0xEE)
    {
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                std::uint8_t* p = &bytes[y * rowSize + 3 * x];
                p[0] = static_cast<std::uint8_t>(x);
                p[1] = static_cast<std::uint8_t>(y);
                p[2] = 0x77;
            }
    }
};

using Sample = std::pair<int, int>;  // source column, source row

// header is the offset where the target rows start; rows use the padded 24-bit size for width w.
std::vector<std::vector<Sample>> samplesOf(const Bitmap& out, int w, int h, std::uint32_t header)
{
    const std::size_t rowSize = BitmapRowSize(24, w);
    std::vector<std::vector<Sample>> rows(h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const std::uint8_t* p = out.data() + header + y * rowSize + 3 * x;
            // Red 0x77 shows that a real pixel was sampled; padding would show 0xEE.
            EXPECT_EQ(p[2], 0x77) << "row padding or junk sampled at " << x << "," << y;
            rows[y].emplace_back(p[0], p[1]);
        }
    return rows;
}

std::vector<Sample> row(std::vector<int> cols, int r)
{
    std::vector<Sample> out;
    for (int c : cols)
        out.emplace_back(c, r);
    return out;
}

}  // namespace

TEST(ImgScale24, SamplesTowardsTheCentreExceptOnTheLastColumnAndRow)
{
    struct Case {
        const char* name;
        int srcW, srcH, dstW, dstH;
        std::vector<std::vector<Sample>> expected;
    };
    // Expected rows are listed in stored order, each pair being a source column and row; in "10 to
    // 5" only the last target row takes source row 3 with its columns unbiased.
    const Case cases[] = {
        {"10 to 5 columns", 10, 4, 5, 4,
         {row({1, 3, 5, 6, 8}, 1), row({1, 3, 5, 6, 8}, 2), row({1, 3, 5, 6, 8}, 3), row({0, 2, 4, 6, 8}, 3)}},
        // The last source column takes no bias, in either direction.
        {"same size shifts the first half by one", 4, 4, 4, 4,
         {{{1, 1}, {2, 1}, {3, 1}, {3, 0}},
          {{1, 2}, {2, 2}, {3, 2}, {3, 1}},
          {{1, 3}, {2, 3}, {3, 3}, {3, 2}},
          {{0, 3}, {1, 3}, {2, 3}, {3, 3}}}},
        {"enlarging repeats samples", 3, 2, 6, 2,
         {{{1, 1}, {1, 1}, {2, 1}, {2, 1}, {2, 0}, {2, 0}}, row({0, 0, 1, 1, 2, 2}, 1)}},
        {"a single source row takes no bias", 10, 1, 5, 1, {row({0, 2, 4, 6, 8}, 0)}},
        {"rows sample like columns", 2, 6, 1, 3, {row({1}, 1), row({1}, 3), row({1}, 4)}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const LabelledSource src(c.srcW, c.srcH);
        const Bitmap out = ImgScale24(c.srcW, c.srcH, c.dstW, c.dstH, src.bytes.data(), src.rowSize, 0);
        // With a header area of 0, the block holds the target rows and nothing else.
        ASSERT_EQ(out.size(), BitmapRowSize(24, c.dstW) * c.dstH);
        EXPECT_EQ(samplesOf(out, c.dstW, c.dstH, 0), c.expected);
    }
}

TEST(ImgScale24, LeavesTheHeaderAreaZeroAndPadsTargetRows)
{
    const LabelledSource src(7, 3);
    // Five pixels take 15 bytes, padded to 16, so the block is 54 plus two rows of 16.
    const Bitmap out = ImgScale24(7, 3, 5, 2, src.bytes.data(), src.rowSize, 54);
    ASSERT_EQ(out.size(), 54u + 16u * 2u);
    for (std::size_t i = 0; i < 54; ++i)
        ASSERT_EQ(out.data()[i], 0) << i;
    for (int y = 0; y < 2; ++y)
        EXPECT_EQ(out.data()[54 + 16 * y + 15], 0) << "padding of row " << y;
    // The result is ignored; the call is made for its red-channel checks.
    samplesOf(out, 5, 2, 54);
}

TEST(ImgScale24, RefusesMissingSourceAndImpossibleSizes)
{
    const LabelledSource src(2, 2);
    EXPECT_TRUE(ImgScale24(2, 2, 1, 1, nullptr, src.rowSize, 0).empty());
    EXPECT_TRUE(ImgScale24(2, 2, 0, 1, src.bytes.data(), src.rowSize, 0).empty());
    EXPECT_TRUE(ImgScale24(2, 2, 1, -1, src.bytes.data(), src.rowSize, 0).empty());
    EXPECT_TRUE(ImgScale24(0, 2, 1, 1, src.bytes.data(), src.rowSize, 0).empty());
    // Rows of 300000 bytes times 100000 rows would be about 30 GB; the call must come back empty.
    EXPECT_TRUE(ImgScale24(2, 2, 100000, 100000, src.bytes.data(), src.rowSize, 0).empty());
}
