/*
 * Checks that the editor's settings survive a round trip through an INI file and that each stored
 * text format parses and formats as expected. Each test starts from an empty file in its own
 * temporary folder, writes through the Save functions and reads back through fresh QSettings
 * objects. Two checks switch the interface language to Japanese and back, because the built-in
 * default font depends on it.
 */
#include "editor/EditorSettings.h"

#include "platform/CodePage.h"
#include "platform/GuiTestApp.h"
#include "platform/Language.h"

#include <gtest/gtest.h>

#include <QSettings>
#include <QTemporaryDir>

namespace vrn {
namespace {

// Each test gets a new temporary folder, so the INI file is absent until a test writes it and no
// state leaks between tests.
class EditorSettingsTest : public testing::Test {
protected:
    // Returns a new QSettings on the same file at every call, so reads after a write see what
    // reached the disk rather than one object's cache.
    QSettings store() const { return QSettings(folder_.filePath(QStringLiteral("editor.ini")), QSettings::IniFormat); }
    QTemporaryDir folder_;
};

TEST_F(EditorSettingsTest, AnEmptyStoreGivesTheFirstRunDefaults)
{
    EditorSettings settings;
    // Set to a value other than the default first, so the check below proves that loading writes 3
    // and does not just leave an earlier value in place.
    settings.scale = 0;
    LoadFrameSettings(store(), settings);
    LoadDefaultFont(store(), settings);
    EXPECT_EQ(settings.scale, 3);  // 100 per cent
    EXPECT_EQ(settings.grid, 0);
    EXPECT_EQ(settings.gridBy, 0);
    EXPECT_EQ(settings.charColor, 0u);
    // With nothing stored, the grid text still parses to spacing 100 by 100 and colour 0x00FFFF00,
    // not to the zeros a partial text gives.
    EXPECT_EQ(ParseGridSetting(settings.gridSetting), (GridAttributes{0, 0x00FFFF00, 100, 100}));
    EXPECT_EQ(settings.defaultFont, BuiltInDefaultFont());
    EXPECT_EQ(settings.defaultFont.height, -10);
    EXPECT_EQ(settings.defaultFont.weight, 400);
    // A store without a saved placement yields no value at all, not a zeroed placement.
    EXPECT_FALSE(LoadWindowPlacement(store()).has_value());
    EXPECT_TRUE(LoadRecentFiles(store()).isEmpty());
}

// The user's language decides the built-in face: the Japanese system Mincho face with the
// Shift-JIS character set, so that new texts are Shift-JIS (code page 932) texts; Arial else.
TEST_F(EditorSettingsTest, TheBuiltInFontIsMinchoInAJapaneseRun)
{
    test::EnsureGuiApp();
    // Stops the test if the Japanese translation cannot be loaded from the build's translation
    // folder, since the font checks would then only see English.
    ASSERT_EQ(InstallTranslations(UiLanguage::Japanese, {QStringLiteral(VRN_BUILD_TRANSLATIONS_DIR)}),
              UiLanguage::Japanese);
    const LogFont japanese = BuiltInDefaultFont();
    // Switches back to English, both for the second font below and for the tests that run after
    // this one.
    InstallTranslations(UiLanguage::English);
    const LogFont english = BuiltInDefaultFont();

    EXPECT_EQ(japanese.charSet, 128);
    // The face name is compared as raw bytes in the font's character set, not as decoded text.
    EXPECT_EQ(japanese.faceBytes(), "\x82\x6C\x82\x72\x20\x96\xBE\x92\xA9");
    EXPECT_EQ(TextCodePage(japanese.charSet), CodePage::Cp932);
    EXPECT_EQ(english.charSet, 0);
    EXPECT_EQ(english.faceBytes(), "Arial");
    // Height and pitch-and-family do not depend on the language; only the face and the character
    // set do.
    for (const LogFont* font : {&japanese, &english}) {
        EXPECT_EQ(font->height, -10);
        EXPECT_EQ(font->pitchAndFamily, 17);
    }
}

TEST_F(EditorSettingsTest, EverySettingComesBackAsWritten)
{
    EditorSettings written;
    written.charColor = 0x000000FF;
    written.scale = 5;
    written.grid = 1;
    written.gridBy = 1;
    written.gridSetting = FormatGridSetting({1, 0x00123456, 16, 8});
    written.effeoSetting = "0,3,0,0,127,0,255,1,0,0";
    written.defaultFont.height = -24;
    written.defaultFont.weight = 700;
    written.defaultFont.italic = 1;
    written.defaultFont.setFaceBytes("Liberation Serif");
    WindowPlacement placement;
    placement.flags = 2;
    placement.showCommand = 3;  // maximised: reopens restored all the same
    placement.left = 10;
    placement.top = 20;
    placement.right = 810;
    placement.bottom = 620;
    {
        QSettings out = store();
        SaveFrameSettings(out, written);
        SaveWindowPlacement(out, placement);
        SaveRecentFiles(out, {QStringLiteral("/a/one.QLF"), QStringLiteral("/b/two.qlf")});
        SaveToolBarState(out, QByteArray("state"));
    }
    EditorSettings read;
    LoadFrameSettings(store(), read);
    LoadDefaultFont(store(), read);
    EXPECT_EQ(read.charColor, written.charColor);
    EXPECT_EQ(read.scale, 5);
    EXPECT_EQ(read.grid, 1);
    EXPECT_EQ(read.gridBy, 1);
    // The colour is stored in decimal: 0x00123456 is 1193046.
    EXPECT_EQ(read.gridSetting, "1,1193046,16,8");
    EXPECT_EQ(read.effeoSetting, written.effeoSetting);
    EXPECT_EQ(read.defaultFont, written.defaultFont);
    // The loaded placement always has flags 0 and show command 9, whatever was saved, while the
    // rectangle comes back unchanged.
    placement.flags = 0;
    placement.showCommand = 9;
    EXPECT_EQ(LoadWindowPlacement(store()), placement);
    EXPECT_EQ(LoadRecentFiles(store()), QStringList({QStringLiteral("/a/one.QLF"), QStringLiteral("/b/two.qlf")}));
    EXPECT_EQ(LoadToolBarState(store()), QByteArray("state"));
    // The sections and keys a person finds in the file.
    const QSettings raw = store();
    EXPECT_EQ(raw.value(QStringLiteral("Settings/Scale")).toInt(), 5);
    // The font is one line of thirteen numbers: the first is the height (-24), the fifth the
    // weight (700) and the sixth the italic flag (1).
    EXPECT_EQ(raw.value(QStringLiteral("Settings/DefaultFont")).toString(),
              QStringLiteral("-24,0,0,0,700,1,0,0,0,3,2,1,17"));
    // Recent files are numbered from File1, and the first one listed goes there.
    EXPECT_EQ(raw.value(QStringLiteral("Recent File List/File1")).toString(), QStringLiteral("/a/one.QLF"));
}

TEST(EditorSettingFormats, GridSetting)
{
    EXPECT_EQ(ParseGridSetting(""), (GridAttributes{0, 0x00FFFF00, 100, 100}));
    EXPECT_EQ(ParseGridSetting("1,255,20,30"), (GridAttributes{1, 255, 20, 30}));
    EXPECT_EQ(ParseGridSetting("1,255"), (GridAttributes{1, 255, 0, 0}));  // missing numbers are 0
    // 0x00FFFF00 is 16776960 in decimal.
    EXPECT_EQ(FormatGridSetting({0, 0x00FFFF00, 100, 100}), "0,16776960,100,100");
}

TEST(EditorSettingFormats, ElementTemplate)
{
    const ElementTemplate empty = ParseElementTemplate("");
    EXPECT_EQ(empty.record.fillPattern, 127);
    EXPECT_EQ(empty.record.lineWidth, 1);
    EXPECT_EQ(empty.record.drawMode, 1);
    EXPECT_EQ(empty.imageMode, 1);
    EXPECT_EQ(empty.textMode, 1);

    // By position, the second number is the line width, the fifth the fill pattern, the seventh
    // the line colour and the eighth the draw mode.
    const ElementTemplate given = ParseElementTemplate("0,3,0,0,127,0,255,1,0,0");
    EXPECT_EQ(given.record.lineWidth, 3);
    EXPECT_EQ(given.record.lineColour, 255u);
    EXPECT_EQ(given.record.drawMode, 1);
    EXPECT_EQ(given.record.fillPattern, 127);
    // A single number fills only the first field, the pen style.
    EXPECT_EQ(ParseElementTemplate("5").record.penStyle, 5);
}

TEST(EditorSettingFormats, DefaultFontNeedsAllThirteenNumbersAndAName)
{
    EXPECT_TRUE(ParseDefaultFont("-12,0,0,0,400,0,0,0,0,3,2,1,17", "Arial").has_value());
    EXPECT_FALSE(ParseDefaultFont("-12,0,0,0,400,0,0,0,0,3,2,1,17", "").has_value());
    // Twelve numbers are one too few, and a field such as "x" that is not a number fails the whole
    // font.
    EXPECT_FALSE(ParseDefaultFont("-12,0,0,0,400,0,0,0,0,3,2,1", "Arial").has_value());
    EXPECT_FALSE(ParseDefaultFont("-12,0,0,0,400,x,0,0,0,3,2,1,17", "Arial").has_value());
}

TEST(EditorSettingFormats, WindowPlacementNeedsExactlyTenNumbers)
{
    EXPECT_TRUE(ParseWindowPlacement("0,9,-1,-1,-1,-1,10,20,810,620").has_value());
    EXPECT_FALSE(ParseWindowPlacement("0,9,-1,-1,-1,-1,10,20,810").has_value());
    EXPECT_FALSE(ParseWindowPlacement("0,9,-1,-1,-1,-1,10,20,810,620,5").has_value());
    EXPECT_FALSE(ParseWindowPlacement("").has_value());
}

// Trace: a, b, c and d fill the list; e pushes out a, giving e, d, c, b; adding c again moves it
// to the front instead of listing it twice.
TEST(EditorSettingFormats, RecentFilesKeepFourWithTheLatestFirst)
{
    QStringList files;
    for (const char* path : {"/a", "/b", "/c", "/d", "/e", "/c"})
        AddRecentFile(files, QString::fromLatin1(path));
    EXPECT_EQ(files, QStringList({QStringLiteral("/c"), QStringLiteral("/e"), QStringLiteral("/d"), QStringLiteral("/b")}));
}

}  // namespace
}  // namespace vrn
