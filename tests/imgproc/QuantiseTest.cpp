#include "imgproc/ImgProc.h"
#include "tests/imgproc/PixelImage.h"

#include <gtest/gtest.h>

#include <random>

using namespace vrn;
using vrn::test::Bgr;
using vrn::test::MemoryRowReader;
using vrn::test::PixelImage;

namespace {

// Level of (x, y) in a level image written over the start of `bytes`.
std::uint8_t LevelAt(const std::vector<std::uint8_t>& bytes, std::int32_t width, std::int32_t x,
                     std::int32_t y)
{
    return bytes[y * BitmapRowSize(8, width) + x];
}

ToneCurve ReversedCurve()
{
    ToneCurve curve;
    for (int c = 0; c < 256; ++c)
        curve[c] = static_cast<std::uint8_t>(255 - c);
    return curve;
}

// Identity tables, and tables that bend the three channels each its own way.
std::vector<ChannelTables> IdentityAndBentTables(const ToneCurve& blue, const ToneCurve& green, const ToneCurve& red)
{
    ChannelTables bent;
    for (int c = 0; c < 256; ++c) {
        bent.blue[c] = blue[c];
        bent.green[c] = green[c];
        bent.red[c] = red[c];
    }
    return {IdentityTables(), bent};
}

// Runs `rows` in place over random pictures 5, 64 and 131 pixels wide (a part stretch, whole
// stretches, whole ones and a part) with each of `tableCases`, and checks every level against
// `expectedOf(tables, colour, x, y)`.
template <typename Rows, typename Expected>
void CheckWideRowsInPlace(Rows rows, const std::vector<ChannelTables>& tableCases, std::int32_t h, unsigned seed,
                          Expected expectedOf)
{
    std::mt19937 random(seed);
    for (const ChannelTables& tables : tableCases)
        for (const std::int32_t w : {5, 64, 131}) {
            PixelImage image(w, h);
            std::vector<int> expected;
            for (std::int32_t y = 0; y < h; ++y)
                for (std::int32_t x = 0; x < w; ++x) {
                    const Bgr c{static_cast<std::uint8_t>(random()), static_cast<std::uint8_t>(random()),
                                static_cast<std::uint8_t>(random())};
                    image.set(x, y, c);
                    expected.push_back(expectedOf(tables, c, x, y));
                }
            const LevelPass pass{image.data(), image.rowSize, image.data(), BitmapRowSize(8, w), w, h, &tables};
            rows(pass, 0, h);
            for (std::int32_t y = 0; y < h; ++y)
                for (std::int32_t x = 0; x < w; ++x)
                    ASSERT_EQ(LevelAt(image.bytes, w, x, y), expected[y * w + x]) << w << ": " << x << "," << y;
        }
}

}  // namespace

TEST(GreyLevels, WeighsTheChannelsIntoSixteenLevels)
{
    const struct { Bgr colour; int level; } cases[] = {
        {{255, 255, 255}, 15}, {{0, 0, 255}, 4}, {{255, 0, 0}, 1},
        {{0, 255, 0}, 9},      {{0, 0, 0}, 0},   {{128, 128, 128}, 7},
    };
    for (const auto& c : cases) {
        PixelImage image(1, 1, c.colour);
        QuantiseGreyLevels(1, 1, image.rowSize, image.data());
        EXPECT_EQ(image.bytes[0], c.level);
    }
}

// The level rows are narrower than the pixel rows they overwrite; every pixel must still be
// read before its bytes are reused.
TEST(GreyLevels, ConvertsInPlaceRowByRow)
{
    const std::int32_t w = 5, h = 4;
    PixelImage image(w, h);
    std::vector<int> expected;
    for (std::int32_t y = 0; y < h; ++y)
        for (std::int32_t x = 0; x < w; ++x) {
            const Bgr c{static_cast<std::uint8_t>(60 * x), static_cast<std::uint8_t>(80 * y),
                        static_cast<std::uint8_t>(255 - 40 * x)};
            image.set(x, y, c);
            expected.push_back((38 * c.red + 75 * c.green + 14 * c.blue) >> 11);
        }
    QuantiseGreyLevels(w, h, image.rowSize, image.data());
    for (std::int32_t y = 0; y < h; ++y)
        for (std::int32_t x = 0; x < w; ++x)
            EXPECT_EQ(LevelAt(image.bytes, w, x, y), expected[y * w + x]) << x << "," << y;
}

// Rows are quantised a stretch of pixels at a time, plainly when the tables change nothing and
// through them otherwise; both ways must agree with the formula across stretch boundaries and
// in the short last stretch of a row, while writing over the pixels they read.
TEST(GreyLevels, WideRowsInPlaceWithAndWithoutTables)
{
    CheckWideRowsInPlace(GreyLevelRows, IdentityAndBentTables(BuildToneCurve(1), BuildToneCurve(5), ReversedCurve()),
                         3, 11, [](const ChannelTables& tables, const Bgr& c, std::int32_t, std::int32_t) {
                             return (38 * tables.red[c.red] + 75 * tables.green[c.green] + 14 * tables.blue[c.blue]) >> 11;
                         });
}

TEST(OrderedDither, MidGreyGivesTheBayerPatternOfTwoClasses)
{
    const std::int32_t w = 9, h = 8;
    PixelImage source(w, h, Bgr{128, 128, 128}), target(w, h);
    QuantiseOrderedDither(source.data(), target.data(), h, w, source.rowSize);
    // Where the matrix is 128 or more the pixel becomes (255, 255, 170), else (0, 0, 85).
    const int pattern[4][4] = {{2, 13, 2, 13}, {13, 2, 13, 2}, {2, 13, 2, 13}, {13, 2, 13, 2}};
    for (std::int32_t y = 0; y < h; ++y)
        for (std::int32_t x = 0; x < w; ++x)
            ASSERT_EQ(LevelAt(target.bytes, w, x, y), pattern[y % 4][x % 4]) << x << "," << y;
}

TEST(OrderedDither, FlatAreasKeepTheirClass)
{
    const struct { Bgr colour; int level; } cases[] = {
        {{0, 0, 0}, 0}, {{255, 255, 255}, 15}, {{255, 0, 255}, 11}, {{0, 255, 0}, 4}};
    for (const auto& c : cases) {
        PixelImage source(4, 4, c.colour), target(4, 4);
        QuantiseOrderedDither(source.data(), target.data(), 4, 4, source.rowSize);
        for (std::int32_t y = 0; y < 4; ++y)
            for (std::int32_t x = 0; x < 4; ++x)
                ASSERT_EQ(LevelAt(target.bytes, 4, x, y), c.level);
    }
}

// With unchanging tables the dither is plain arithmetic a stretch at a time, otherwise it goes
// through the tables; both must follow the rule across stretch boundaries, in place.
TEST(OrderedDither, WideRowsInPlaceWithAndWithoutTables)
{
    CheckWideRowsInPlace(
        OrderedDitherRows, IdentityAndBentTables(BuildToneCurve(2), ReversedCurve(), BuildToneCurve(4)), 5, 5,
        [](const ChannelTables& tables, const Bgr& c, std::int32_t x, std::int32_t y) {
            const int matrix[4][4] = {{0, 128, 32, 160}, {192, 64, 224, 96}, {48, 176, 16, 144}, {240, 112, 208, 80}};
            const int o = matrix[y % 4][x % 4] - 128;
            const int blue = tables.blue[c.blue] + o / 2 >= 128 ? 1 : 0;
            const int green = tables.green[c.green] + o / 2 >= 128 ? 1 : 0;
            const int r = tables.red[c.red] + o / 4;
            const int red = r < 0 ? 0 : r > 255 ? 3 : r >> 6;
            return static_cast<int>(kReducedClasses.classOf[blue][green][red]);
        });
}

namespace {

// Error diffusion exactly as written: full search over the 16 classes, three error planes of
// width + 4 columns, rows moved up after each image row.
std::vector<std::uint8_t> ReferenceErrorDiffusion(const PixelImage& image)
{
    const int kernel[3][5] = {{0, 0, 0, 7, 5}, {3, 5, 7, 5, 3}, {1, 3, 5, 3, 1}};
    const int w = image.width, h = image.height;
    std::vector<std::vector<std::vector<int>>> planes(3, std::vector<std::vector<int>>(3, std::vector<int>(w + 4, 0)));
    std::vector<std::uint8_t> levels(BitmapRowSize(8, w) * h, 0);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            const Bgr p = image.at(x, y);
            const int channel[3] = {p.blue, p.green, p.red};
            int v[3];
            for (int c = 0; c < 3; ++c)
                v[c] = channel[c] + planes[c][0][x + 2] / 48;
            int best = 0;
            long bestDistance = -1;
            for (int k = 0; k < 16; ++k) {
                const ClassColour& colour = kClassPalette[k];
                const long db = v[0] - colour.blue, dg = v[1] - colour.green, dr = v[2] - colour.red;
                const long distance = db * db + dg * dg + dr * dr;
                if (bestDistance < 0 || distance < bestDistance) {
                    bestDistance = distance;
                    best = k;
                }
            }
            const ClassColour& chosen = kClassPalette[best];
            const int error[3] = {v[0] - chosen.blue, v[1] - chosen.green, v[2] - chosen.red};
            for (int c = 0; c < 3; ++c)
                for (int r = 0; r < 3; ++r)
                    for (int j = 0; j < 5; ++j)
                        planes[c][r][x + 2 + (j - 2)] += kernel[r][j] * error[c];
            levels[y * BitmapRowSize(8, w) + x] = static_cast<std::uint8_t>(best);
        }
        for (int c = 0; c < 3; ++c) {
            planes[c][0] = planes[c][1];
            planes[c][1] = planes[c][2];
            planes[c][2].assign(w + 4, 0);
        }
    }
    return levels;
}

}  // namespace

TEST(ErrorDiffusion, MatchesTheFullClassSearch)
{
    std::mt19937 random(7);
    // Rows are worked in stretches of 64 pixels; 600 x 150 is large enough for two threads.
    for (const auto& size : {std::pair{37, 23}, std::pair{1, 5}, std::pair{64, 64}, std::pair{150, 9}, std::pair{600, 150}}) {
        PixelImage image(size.first, size.second);
        for (std::int32_t y = 0; y < image.height; ++y)
            for (std::int32_t x = 0; x < image.width; ++x)
                image.set(x, y, Bgr{static_cast<std::uint8_t>(random()), static_cast<std::uint8_t>(random()),
                                    static_cast<std::uint8_t>(random())});
        PixelImage target(image.width, image.height);
        ASSERT_TRUE(QuantiseErrorDiffusion(image.data(), target.data(), image.height, image.width, image.rowSize));
        const auto expected = ReferenceErrorDiffusion(image);
        for (std::int32_t y = 0; y < image.height; ++y)
            for (std::int32_t x = 0; x < image.width; ++x)
                ASSERT_EQ(LevelAt(target.bytes, image.width, x, y), expected[y * BitmapRowSize(8, image.width) + x])
                    << size.first << "x" << size.second << " at " << x << "," << y;
    }
}

TEST(ErrorDiffusion, FlatClassColourStaysWithoutError)
{
    PixelImage source(20, 10, Bgr{0, 0, 170}), target(20, 10);
    ASSERT_TRUE(QuantiseErrorDiffusion(source.data(), target.data(), 10, 20, source.rowSize));
    for (std::int32_t y = 0; y < 10; ++y)
        for (std::int32_t x = 0; x < 20; ++x)
            ASSERT_EQ(LevelAt(target.bytes, 20, x, y), 5);
}

TEST(ErrorDiffusion, MidGreyAveragesToItsValue)
{
    const std::int32_t w = 64, h = 64;
    PixelImage source(w, h, Bgr{128, 128, 128}), target(w, h);
    ASSERT_TRUE(QuantiseErrorDiffusion(source.data(), target.data(), h, w, source.rowSize));
    double red = 0;
    for (std::int32_t y = 0; y < h; ++y)
        for (std::int32_t x = 0; x < w; ++x)
            red += kClassPalette[LevelAt(target.bytes, w, x, y)].red;
    EXPECT_NEAR(red / (w * h), 128.0, 2.0);
}

// A pass that reads its rows (a picture streamed from its file) gives the levels of the same
// pass over the rows in memory, read a chunk at a time; a read that fails part-way is reported.
TEST(Quantise, PassesReadingTheirRowsMatchPassesInMemoryAndReportFailedReads)
{
    const std::int32_t w = 1500, h = 90;  // several rows per chunk, several chunks
    PixelImage image(w, h);
    std::mt19937 random(5);
    for (std::int32_t y = 0; y < h; ++y)
        for (std::int32_t x = 0; x < w; ++x)
            image.set(x, y, {static_cast<std::uint8_t>(random()), static_cast<std::uint8_t>(random()),
                             static_cast<std::uint8_t>(random() % 200 + 20)});
    const std::vector<ChannelTables> tableCases = IdentityAndBentTables(BuildToneCurve(1), ReversedCurve(), BuildToneCurve(4));
    using Rows = int (*)(const LevelPass&, std::int32_t, std::int32_t);
    for (const Rows rows : {Rows{GreyLevelRows}, Rows{OrderedDitherRows}})
        for (const ChannelTables& tables : tableCases) {
            const std::size_t levelRowSize = BitmapRowSize(8, w);
            std::vector<std::uint8_t> inMemory(levelRowSize * h), read(levelRowSize * h);
            ASSERT_EQ(rows({image.data(), image.rowSize, inMemory.data(), levelRowSize, w, h, &tables}, 0, h), IMG_OK);
            const MemoryRowReader reader(image);
            ASSERT_EQ(rows({nullptr, image.rowSize, read.data(), levelRowSize, w, h, &tables, &reader}, 3, h), IMG_OK);
            EXPECT_TRUE(std::equal(inMemory.begin() + 3 * levelRowSize, inMemory.end(), read.begin() + 3 * levelRowSize));
            const MemoryRowReader failing(image, h - 1);  // the last chunk fails
            EXPECT_EQ(rows({nullptr, image.rowSize, read.data(), levelRowSize, w, h, &tables, &failing}, 0, h), ERR_FORMAT);
        }

    ChannelRanges ranges;
    const MemoryRowReader reader(image), failing(image, 60);
    ASSERT_EQ(FindChannelRanges(nullptr, &reader, w, h, image.rowSize, ranges), IMG_OK);
    const ChannelRanges inMemory = FindChannelRanges(image.data(), w, h, image.rowSize);
    EXPECT_EQ(ranges.red.minimum, inMemory.red.minimum);
    EXPECT_EQ(ranges.red.maximum, inMemory.red.maximum);
    EXPECT_EQ(ranges.blue.minimum, inMemory.blue.minimum);
    EXPECT_EQ(FindChannelRanges(nullptr, &failing, w, h, image.rowSize, ranges), ERR_FORMAT);
}
