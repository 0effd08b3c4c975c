#include "imgproc/ImgProc.h"
#include "tests/imgproc/PixelImage.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cmath>
#include <optional>

using namespace vrn;
using vrn::test::Bgr;
using vrn::test::PixelImage;

TEST(ToneCurve, KnownValuesOfEachLevel)
{
    const struct { int level, in, out; } cases[] = {
        {1, 1, 28}, {1, 2, 37}, {1, 128, 194}, {1, 254, 255},
        {2, 128, 158},
        {4, 128, 104},
        {5, 1, 0}, {5, 2, 0}, {5, 3, 0}, {5, 4, 0}, {5, 5, 0}, {5, 6, 1}, {5, 128, 85}, {5, 254, 254},
        {1, 0, 0}, {5, 255, 255},
    };
    for (const auto& c : cases)
        EXPECT_EQ(BuildToneCurve(c.level)[c.in], c.out) << "level " << c.level << " input " << c.in;
}

TEST(ToneCurve, LevelThreeAndUnknownLevelsAreTheIdentity)
{
    for (int level : {3, 0, 6, -1}) {
        const ToneCurve curve = BuildToneCurve(level);
        for (int i = 0; i < 256; ++i)
            ASSERT_EQ(curve[i], i) << "level " << level;
    }
}

// The integer construction approximates 255.5 (i / 255)^gamma; a wrong logarithm table or
// exponent shows up as a larger deviation somewhere along the curve.
TEST(ToneCurve, FollowsThePowerCurveWithinOneStep)
{
    const double gammas[] = {0.40, 0.70, 1.00, 1.30, 1.60};
    for (int level = 1; level <= 5; ++level) {
        const ToneCurve curve = BuildToneCurve(level);
        for (int i = 1; i < 255; ++i) {
            const double ideal = 255.5 * std::pow(i / 255.0, gammas[level - 1]);
            EXPECT_NEAR(curve[i], ideal, 1.0) << "level " << level << " input " << i;
            EXPECT_LE(curve[i - 1], curve[i]) << "level " << level << " input " << i;
        }
    }
}

TEST(ToneCurve, AppliesOneCurvePerChannelAndLeavesPaddingAlone)
{
    PixelImage image(3, 2, Bgr{128, 128, 128});  // row size 12: 3 padding bytes per row
    image.bytes[9] = 0xAA;
    ApplyToneCurves(1, 4, 5, image.width, image.height, image.rowSize, image.data());
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 3; ++x) {
            const Bgr p = image.at(x, y);
            EXPECT_EQ(p.red, 194);
            EXPECT_EQ(p.green, 104);
            EXPECT_EQ(p.blue, 85);
        }
    EXPECT_EQ(image.bytes[9], 0xAA);
}

namespace {

// Stretches a one-row image whose red, green and blue channels take the given values.
std::vector<Bgr> Stretch(const std::vector<Bgr>& pixels)
{
    const auto w = static_cast<std::int32_t>(pixels.size());
    PixelImage source(w, 1), target(w, 1);
    for (std::int32_t x = 0; x < w; ++x)
        source.set(x, 0, pixels[x]);
    StretchLevels(source.data(), target.data(), w, 1, source.rowSize);
    std::vector<Bgr> out;
    for (std::int32_t x = 0; x < w; ++x)
        out.push_back(target.at(x, 0));
    return out;
}

}  // namespace

TEST(LevelStretch, SpreadsEachChannelOverTheFullRange)
{
    // blue 10..200, green 100..107, red with 255 in a range starting at 100.
    const auto out = Stretch({{10, 100, 100}, {200, 107, 255}, {105, 104, 177}});
    EXPECT_EQ(out[0].blue, 0);
    EXPECT_EQ(out[1].blue, 255);
    EXPECT_EQ(out[2].blue, 127);  // 95 x (255 / 190) = 127.5
    EXPECT_EQ(out[0].green, 0);
    EXPECT_EQ(out[1].green, 254);  // 7 x (255 / 7) is just below 255 in single precision
    EXPECT_EQ(out[2].green, 145);
    EXPECT_EQ(out[0].red, 0);
    EXPECT_EQ(out[1].red, 255);  // 255 never moves, whatever the scale makes of it
    EXPECT_EQ(out[2].red, 126);  // 77 x (255 / 155) = 126.677
}

TEST(LevelStretch, KeepsZeroAndFullValuesAndFlatChannels)
{
    // Blue is flat (no stretch factor), green holds a 0 beside a narrow range, red is full.
    const auto out = Stretch({{77, 0, 0}, {77, 40, 255}, {77, 20, 128}});
    for (const Bgr& p : out)
        EXPECT_EQ(p.blue, 77);
    EXPECT_EQ(out[0].green, 0);
    EXPECT_EQ(out[1].green, 255);
    EXPECT_EQ(out[2].green, 127);
    EXPECT_EQ(out[0].red, 0);
    EXPECT_EQ(out[1].red, 255);
    EXPECT_EQ(out[2].red, 128);
}

TEST(LevelStretch, FindsTheRangeOverAllRows)
{
    PixelImage source(2, 3, Bgr{50, 50, 50}), target(2, 3);
    source.set(1, 2, Bgr{150, 150, 150});  // the maximum sits in the top stored row
    StretchLevels(source.data(), target.data(), 2, 3, source.rowSize);
    EXPECT_EQ(target.at(0, 0).red, 0);
    EXPECT_EQ(target.at(1, 2).red, 255);
}

namespace {

// Rows from memory, counting how many were read.
class CountingRowReader final : public PixelRowReader {
public:
    explicit CountingRowReader(const PixelImage& image) : image_(image) {}
    bool read(std::int32_t y, std::int32_t count, std::uint8_t* buffer) const override
    {
        rowsRead += count;
        std::copy_n(image_.bytes.begin() + static_cast<std::ptrdiff_t>(y * image_.rowSize), count * image_.rowSize, buffer);
        return true;
    }
    mutable std::atomic<std::int32_t> rowsRead{0};

private:
    const PixelImage& image_;
};

}  // namespace

// Reading a file's rows stops once every channel has shown 0 and 255 somewhere, and not a row
// before: a bound in a single row anywhere, or a channel that never reaches one, is still found.
TEST(LevelStretch, StopsReadingOnceEveryChannelSpansItsFullRange)
{
    const std::int32_t w = 300, h = 2000;  // several chunks of rows in each half
    const struct Case {
        const char* what;
        std::vector<std::pair<std::int32_t, Bgr>> pixels;  // row, colour (each in a column of its own)
        std::optional<bool> readsEveryRow;  // none: depends on which thread gets where first
    } cases[] = {
        // Either thread may get to its end of the picture first (the other one may not have
        // started yet), so both ends hold every bound.
        {"black and white in the first and the last row",
         {{0, {0, 0, 0}}, {0, {255, 255, 255}}, {h - 1, {0, 0, 0}}, {h - 1, {255, 255, 255}}}, false},
        // Each end of the picture spans every range over two rows, whichever end is read first.
        {"the bounds spread over rows at either end",
         {{0, {0, 0, 255}}, {3, {255, 255, 0}}, {h - 4, {0, 255, 0}}, {h - 1, {255, 0, 255}}}, false},
        {"green's 0 only in the last row", {{0, {0, 255, 0}}, {1, {255, 100, 255}}, {h - 1, {100, 0, 100}}}, {}},
        {"green's 0 only in a middle row", {{0, {0, 255, 0}}, {1, {255, 100, 255}}, {h / 2, {100, 0, 100}}}, {}},
        {"red never reaching 255", {{0, {0, 0, 0}}, {1, {255, 255, 254}}}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PixelImage image(w, h, Bgr{100, 100, 100});
        for (std::size_t i = 0; i < c.pixels.size(); ++i)
            image.set(static_cast<std::int32_t>(7 * i), c.pixels[i].first, c.pixels[i].second);
        ChannelRanges expected;  // plainly, over every pixel
        for (std::int32_t y = 0; y < h; ++y)
            for (std::int32_t x = 0; x < w; ++x) {
                const Bgr p = image.at(x, y);
                const std::pair<ChannelRange*, std::uint8_t> channels[] = {
                    {&expected.blue, p.blue}, {&expected.green, p.green}, {&expected.red, p.red}};
                for (const auto& [range, value] : channels) {
                    range->minimum = std::min(range->minimum, value);
                    range->maximum = std::max(range->maximum, value);
                }
            }

        const CountingRowReader reader(image);
        ChannelRanges found;
        ASSERT_EQ(FindChannelRanges(nullptr, &reader, w, h, image.rowSize, found), IMG_OK);
        for (const auto& [got, want] : {std::pair{found.blue, expected.blue}, std::pair{found.green, expected.green},
                                        std::pair{found.red, expected.red}}) {
            EXPECT_EQ(got.minimum, want.minimum);
            EXPECT_EQ(got.maximum, want.maximum);
        }
        if (c.readsEveryRow == true) {
            EXPECT_EQ(reader.rowsRead, h);
        } else if (c.readsEveryRow == false) {
            EXPECT_LT(reader.rowsRead, h);
        }
    }
}

