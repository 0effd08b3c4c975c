/*
 * Checks how a font description becomes a QFont. The face bytes, decoded by the character set,
 * pick an installed family, the height becomes a pixel size, and the weight and style bytes set
 * bold, italic, underline and strike-out. It also checks that installed substitutions make plain
 * QFonts built from the same face names resolve to the same families.
 */
#include "platform/FontMapping.h"

#include "GuiTestApp.h"

#include <gtest/gtest.h>

#include <QFontInfo>
#include <QFontMetrics>

namespace vrn {
namespace {

// Builds a description with only face, height and character set set; the defaults give a 30-pixel
// face in character set 0.
LogFont Describe(const std::string& faceBytes, std::int32_t height = -30,
                 std::uint8_t charSet = 0)
{
    LogFont font;
    font.height = height;
    font.charSet = charSet;
    font.setFaceBytes(faceBytes);
    return font;
}

class FontMapping : public ::testing::Test {
protected:
    void SetUp() override { test::EnsureGuiApp(); }
};

TEST_F(FontMapping, WindowsFacesResolveToInstalledFamilies)
{
    struct Case {
        std::string face;
        std::uint8_t charSet;
        const char* family;
    };
    const Case cases[] = {
        {"Arial", 0, "Liberation Sans"},
        {"Times New Roman", 0, "Liberation Serif"},
        {"Courier New", 0, "Liberation Mono"},
        {"\x82\x6C\x82\x72\x20\x96\xBE\x92\xA9", 128, "IPAMincho"},          // ＭＳ 明朝
        {"\x82\x6C\x82\x72\x20\x83\x53\x83\x56\x83\x62\x83\x4E", 128, "IPAGothic"},  // ＭＳ ゴシック
        {"\x82\x6C\x82\x72\x20\x82\x6F\x83\x53\x83\x56\x83\x62\x83\x4E", 128, "IPAPGothic"},
        {"\x82\x6C\x82\x72\x20\x82\x6F\x96\xBE\x92\xA9", 128, "IPAPMincho"},
        {"MS Gothic", 0, "IPAGothic"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.family);
        const QFont font = MakeFont(Describe(c.face, -30, c.charSet));
        EXPECT_EQ(font.family(), QString::fromLatin1(c.family));
        // Comparing QFontInfo as well shows the family was really found on the system and not just
        // requested.
        EXPECT_EQ(QFontInfo(font).family(), QString::fromLatin1(c.family));
        EXPECT_TRUE(IsTrueTypeFont(font));
    }
}

TEST_F(FontMapping, SubstitutionsServeFontsMadeFromFaceNames)
{
    // After this call, faces given by their original names, here Arial and a name written as
    // UTF-8, resolve to the families MakeFont picks.
    InstallFaceSubstitutions();
    EXPECT_EQ(QFontInfo(QFont("Arial")).family(), QString("Liberation Sans"));
    const QFont mincho(QString::fromUtf8("\xEF\xBC\xAD\xEF\xBC\xB3 \xE6\x98\x8E\xE6\x9C\x9D"));
    EXPECT_EQ(QFontInfo(mincho).family(), QString("IPAMincho"));
}

TEST_F(FontMapping, HeightsBecomePixelSizes)
{
    // A negative height is taken as the pixel size itself, so -30 gives 30; zero falls back to
    // kDefaultFontHeight.
    EXPECT_EQ(MakeFont(Describe("Arial", -30)).pixelSize(), 30);
    EXPECT_EQ(MakeFont(Describe("Arial", 0)).pixelSize(), kDefaultFontHeight);
    // A positive height is the cell height: ascent + descent come out at (about) that height.
    const QFont cell = MakeFont(Describe("Arial", 40));
    const QFontMetrics metrics(cell);
    EXPECT_NEAR(metrics.ascent() + metrics.descent(), 40, 1);
    EXPECT_LT(cell.pixelSize(), 40);
}

TEST_F(FontMapping, StyleBytesAndWeight)
{
    LogFont description = Describe("Arial");
    description.weight = 700;
    description.italic = 1;
    description.underline = 1;
    description.strikeOut = 1;
    const QFont font = MakeFont(description);
    EXPECT_EQ(font.weight(), QFont::Bold);
    EXPECT_TRUE(font.italic());
    EXPECT_TRUE(font.underline());
    EXPECT_TRUE(font.strikeOut());
    EXPECT_FALSE(font.kerning());
    EXPECT_EQ(MakeFont(Describe("Arial")).weight(), QFont::Normal);
}

TEST_F(FontMapping, FaceNameIsDecodedByTheCharacterSet)
{
    // Character set 128 makes the face bytes decode as CP932 into the UTF-8 name; with set 0,
    // ASCII bytes pass through unchanged.
    EXPECT_EQ(FaceNameOf(Describe("\x82\x6C\x82\x72\x20\x96\xBE\x92\xA9", -10, 128)),
              QString::fromUtf8("\xEF\xBC\xAD\xEF\xBC\xB3 \xE6\x98\x8E\xE6\x9C\x9D"));
    EXPECT_EQ(FaceNameOf(Describe("Arial")), QString("Arial"));
}

}  // namespace
}  // namespace vrn
