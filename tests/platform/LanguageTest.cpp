/*
 * Checks that ChooseLanguage takes the vrnLang override first and otherwise the first non-empty
 * value of LC_ALL, LC_MESSAGES and LANG, with only ja locales giving Japanese. Also checks that
 * InstallTranslations loads the catalogue, switches IsJapaneseUi and the user language id, and
 * falls back to English when no catalogue is found.
 */
#include "platform/Language.h"

#include "GuiTestApp.h"

#include <gtest/gtest.h>

#include <QCoreApplication>

namespace vrn {
namespace {

TEST(Language, VrnLangOverridesTheLocaleWhichFollowsTheCLibrarysOrder)
{
    struct Case {
        const char* vrnLang;
        const char* lcAll;
        const char* lcMessages;
        const char* lang;
        UiLanguage expected;
    };
    // Empty values count as unset, so "" in LC_ALL and LC_MESSAGES falls through to LANG. A "C" at
    // a higher level wins and gives English even over a ja LANG.
    const Case cases[] = {
        {nullptr, nullptr, nullptr, "ja_JP.UTF-8", UiLanguage::Japanese},
        {nullptr, nullptr, nullptr, "ja_JP.eucJP", UiLanguage::Japanese},
        {nullptr, nullptr, nullptr, "en_US.UTF-8", UiLanguage::English},
        {nullptr, nullptr, nullptr, "de_DE.UTF-8", UiLanguage::English},
        {nullptr, nullptr, nullptr, nullptr, UiLanguage::English},
        {nullptr, nullptr, "ja_JP.UTF-8", "en_US.UTF-8", UiLanguage::Japanese},
        {nullptr, nullptr, "C", "ja_JP.UTF-8", UiLanguage::English},
        {nullptr, "C.UTF-8", "ja_JP.UTF-8", "ja_JP.UTF-8", UiLanguage::English},
        {nullptr, "ja_JP.UTF-8", "C", "C", UiLanguage::Japanese},
        {nullptr, "", "", "ja_JP.UTF-8", UiLanguage::Japanese},
        {"ja", nullptr, nullptr, "C", UiLanguage::Japanese},
        {"en", "ja_JP.UTF-8", nullptr, "ja_JP.UTF-8", UiLanguage::English},
        // An override that names no language of ours leaves the choice to the locale.
        {"fr", nullptr, nullptr, "ja_JP.UTF-8", UiLanguage::Japanese},
        {"", nullptr, nullptr, "en_GB.UTF-8", UiLanguage::English},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ChooseLanguage(c.vrnLang, c.lcAll, c.lcMessages, c.lang), c.expected)
            << (c.vrnLang ? c.vrnLang : "-") << " " << (c.lcAll ? c.lcAll : "-") << " "
            << (c.lcMessages ? c.lcMessages : "-") << " " << (c.lang ? c.lang : "-");
    }
}

class InstallTranslationsTest : public testing::Test {
protected:
    void SetUp() override { test::EnsureGuiApp(); }
    // Putting English back after each test keeps translated texts out of later tests.
    void TearDown() override { InstallTranslations(UiLanguage::English); }

    // Looks up "Open" in the ToolStrings context, so its result shows which catalogue is
    // installed.
    static QString open() { return QCoreApplication::translate("ToolStrings", "Open"); }
    const QStringList buildCatalogues{QStringLiteral(VRN_BUILD_TRANSLATIONS_DIR)};
};

TEST_F(InstallTranslationsTest, JapaneseTranslatesAndEnglishPutsTheCodesTextsBack)
{
    EXPECT_EQ(InstallTranslations(UiLanguage::Japanese, buildCatalogues), UiLanguage::Japanese);
    EXPECT_TRUE(IsJapaneseUi());
    // The user default language id follows the installed language: 1041 here, and 1033 after
    // English.
    EXPECT_EQ(UserDefaultLanguageId(), 1041);
    EXPECT_EQ(open(), QString::fromUtf8("開く"));

    EXPECT_EQ(InstallTranslations(UiLanguage::English, buildCatalogues), UiLanguage::English);
    EXPECT_FALSE(IsJapaneseUi());
    EXPECT_EQ(UserDefaultLanguageId(), 1033);
    EXPECT_EQ(open(), QStringLiteral("Open"));
}

TEST_F(InstallTranslationsTest, AMissingCatalogueLeavesTheRunInEnglish)
{
    // Japanese is installed first, so the failed call must undo it by itself.
    InstallTranslations(UiLanguage::Japanese, buildCatalogues);
    EXPECT_EQ(InstallTranslations(UiLanguage::Japanese, {QStringLiteral("/nonexistent/translations")}),
              UiLanguage::English);
    EXPECT_FALSE(IsJapaneseUi());
    EXPECT_EQ(open(), QStringLiteral("Open"));
}

}  // namespace
}  // namespace vrn
