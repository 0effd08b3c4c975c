// The dialogs' rules without a window: arrow steps, field reading, ranges, rotation and the
// sizes of inserted pictures.

#include "editor/DialogRules.h"
#include "platform/Language.h"

#include <gtest/gtest.h>

namespace vrn {
namespace {

TEST(StepValue, StopsAtEitherLimit)
{
    const ValueRange grid = {1, 512};
    const struct {
        int value;
        int direction;
        int expected;
        bool changed;
    } cases[] = {{1, -1, 1, false}, {2, -1, 1, true}, {511, 1, 512, true}, {512, 1, 512, false},
                 // A field holding more than the limit only comes down.
                 {600, 1, 600, false}, {600, -1, 599, true}, {0, 1, 1, true}};
    for (const auto& c : cases) {
        int value = c.value;
        EXPECT_EQ(StepValue(value, c.direction, grid), c.changed) << c.value << " " << c.direction;
        EXPECT_EQ(value, c.expected) << c.value << " " << c.direction;
    }
}

TEST(FieldNumber, WholeTextMustBeANumber)
{
    EXPECT_EQ(FieldNumber(QStringLiteral(" 12 ")), 12);
    EXPECT_EQ(FieldNumber(QStringLiteral("-3")), -3);
    for (const char* text : {"", "12a", "1 2", "abc", "99999999999"})
        EXPECT_EQ(FieldNumber(QString::fromLatin1(text)), std::nullopt) << text;
    EXPECT_EQ(NumberInRange(QStringLiteral("4096"), kLogoSideRange), 4096);
    EXPECT_EQ(NumberInRange(QStringLiteral("4097"), kLogoSideRange), std::nullopt);
}

TEST(RangeMessages, NameTheLimitsAndForTheGridTheFieldOnItsOwnLine)
{
    EXPECT_EQ(RangeMessage(kLogoSideRange), QStringLiteral("You can set from 1 to 4096."));
    EXPECT_EQ(GridXRangeMessage(512), QStringLiteral("[X Grid] \nYou can set from 1 to 512."));
    EXPECT_EQ(GridYRangeMessage(340), QStringLiteral("[Y Grid] \nYou can set from 1 to 340."));
}

TEST(ProposedLogoSize, ReplacesSidesThatAreNotPositive)
{
    EXPECT_EQ(ProposedLogoWidth(0), 512);
    EXPECT_EQ(ProposedLogoHeight(-4), 341);
    EXPECT_EQ(ProposedLogoWidth(100), 100);
    EXPECT_EQ(ProposedLogoHeight(1), 1);
}

TEST(PointRange, KeepsTheWholeSubjectInsideTheLimits)
{
    // An image from 10 to 110 in a 512-dot logo without margins may start from 0 to 412.
    EXPECT_EQ(PointRange(10, 110, 0, 512).low, 0);
    EXPECT_EQ(PointRange(10, 110, 0, 512).high, 412);
    // Given the other way round, the first point is the right end: 100 to 512.
    EXPECT_EQ(PointRange(110, 10, 0, 512).low, 100);
    EXPECT_EQ(PointRange(110, 10, 0, 512).high, 512);
    // Margins and a point without extent.
    EXPECT_EQ(PointRange(0, 0, 8, 500).low, 8);
    EXPECT_EQ(PointRange(0, 0, 8, 500).high, 500);
}

TEST(Rotation, ShownInDegreesAndReadBackInTenths)
{
    EXPECT_EQ(RotationText(900), QStringLiteral("90 degree"));
    EXPECT_EQ(RotationText(0), QStringLiteral("0 degree"));
    EXPECT_EQ(RotationText(-1), QString());
    const struct {
        const char* text;
        std::optional<std::int32_t> escapement;
    } cases[] = {{"45", 450}, {"90 degree", 900}, {" 359 ", 3590}, {"0", 0}, {"360", std::nullopt},
                 {"-1", std::nullopt}, {"", std::nullopt}, {"abc", std::nullopt}, {"45 dots", std::nullopt}};
    for (const auto& c : cases)
        EXPECT_EQ(EscapementFromText(QString::fromLatin1(c.text)), c.escapement) << c.text;
}

// A Japanese run shows its own unit and messages, and reads the unit it shows as well as the
// English one.
TEST(Rotation, AndRangesInAJapaneseRun)
{
    struct EnglishAgain {
        ~EnglishAgain() { InstallTranslations(UiLanguage::English); }
    } englishAgain;
    ASSERT_EQ(InstallTranslations(UiLanguage::Japanese, {QStringLiteral(VRN_BUILD_TRANSLATIONS_DIR)}),
              UiLanguage::Japanese);
    EXPECT_EQ(RotationText(900), QString::fromUtf8("90 度"));
    for (const char* text : {"90 度", "90度", "90 degree", "90"})
        EXPECT_EQ(EscapementFromText(QString::fromUtf8(text)), 900) << text;
    EXPECT_EQ(EscapementFromText(QString::fromUtf8("90 ドット")), std::nullopt);
    EXPECT_EQ(GridXRangeMessage(512), QString::fromUtf8("[X グリッド] \n1 から 512 までの値を設定できます。"));
}

TEST(FittedPictureSize, TakesTheLogoWidthAndKeepsTheProportions)
{
    EXPECT_EQ(FittedPictureSize({300, 100}, 512), (PictureSize{512, 170}));
    EXPECT_EQ(FittedPictureSize({256, 100}, 512), (PictureSize{512, 200}));
    EXPECT_EQ(FittedPictureSize({512, 100}, 512), (PictureSize{512, 100}));
    // Exact quotients stay exact (floating point would give 2 for 7 * 3 / 7).
    EXPECT_EQ(FittedPictureSize({7, 7}, 3), (PictureSize{3, 3}));
    EXPECT_EQ(FittedPictureSize({0, 10}, 512), (PictureSize{0, 10}));
}

TEST(PreviewSize, ShrinksToFitAndNeverEnlarges)
{
    const struct {
        PictureSize picture;
        PictureSize area;
        PictureSize drawn;
    } cases[] = {
        {{100, 50}, {200, 200}, {100, 50}},   // small: as it is
        {{400, 100}, {200, 200}, {200, 50}},  // too wide
        {{100, 400}, {200, 200}, {50, 200}},  // too tall
        {{400, 400}, {200, 100}, {100, 100}}, // both, the height needs the smaller scale
        {{800, 300}, {200, 100}, {200, 75}},  // both, the width needs the smaller scale
        {{0, 10}, {200, 200}, {0, 0}},
    };
    for (const auto& c : cases) {
        const PictureSize drawn = PreviewSize(c.picture, c.area);
        EXPECT_EQ(drawn, c.drawn) << c.picture.width << "x" << c.picture.height;
    }
}

}  // namespace
}  // namespace vrn
