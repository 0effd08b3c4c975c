// Placeholders in texts and paths: what they are replaced by, and the values a path refuses.
#include "logo/LogoTemplate.h"

#include <gtest/gtest.h>

namespace vrn {
namespace {

TEST(LogoTemplate, TextPlaceholders)
{
    const TemplateValues values{{"shop", "Ginza"}, {"店名", "X"}, {"jp", QString::fromUtf8("銀座")}};
    const struct {
        CodePage page;
        std::string pattern;
        std::string expected;  // empty: refused
        bool replaced;
    } cases[] = {
        {CodePage::Windows1252, "Shop ${shop}!", "Shop Ginza!", true},
        {CodePage::Windows1252, "no placeholder", "no placeholder", false},
        {CodePage::Windows1252, "literal $${shop} and $ alone", "literal ${shop} and $ alone", false},
        {CodePage::Windows1252, "${unknown}", "", false},
        {CodePage::Windows1252, "${shop", "", false},
        {CodePage::Windows1252, "${}", "", false},
        {CodePage::Windows1252, "${jp}", "", false},  // Windows-1252 has no kanji
        {CodePage::Cp932, "${jp}", "\x8B\xE2\x8D\xC0", true},
        // A Japanese column name; "{" and "}" as trail bytes (0x81 0x7B, 0x81 0x7D) are no marks.
        {CodePage::Cp932, "\x81\x7B${\x93\x58\x96\xBC}\x81\x7D", "\x81\x7BX\x81\x7D", true},
    };
    for (const auto& c : cases) {
        std::string out;
        bool replaced = false;
        const auto error = SubstituteTextBytes(c.page, c.pattern, values, out, &replaced);
        if (c.expected.empty()) {
            EXPECT_TRUE(error) << c.pattern;
            continue;
        }
        ASSERT_FALSE(error) << c.pattern << ": " << qPrintable(*error);
        EXPECT_EQ(out, c.expected) << c.pattern;
        EXPECT_EQ(replaced, c.replaced) << c.pattern;
    }
    EXPECT_EQ(EscapeTemplateText("a ${b} $${c}"), "a $${b} $$${c}");
}

// Values are outside input: they must not lead a path into another folder.
TEST(LogoTemplate, PathValuesStayInsideOneName)
{
    const struct {
        const char* pattern;
        QString value;
        const char* expected;  // null: refused
    } cases[] = {
        {"out/${v}.qlf", "Ume, da", "out/Ume, da.qlf"},
        {"out/${v}.qlf", ".hidden", "out/.hidden.qlf"},
        {"out/${v}", "a/b", nullptr},
        {"out/${v}", "..", nullptr},
        {"out/${v}${v}", ".", nullptr},
        {"${v}/logo.qlf", "", nullptr},  // would make the path absolute
        {"out/${v}.qlf", "line\nbreak", nullptr},
        {"/abs/${v}.qlf", "x", "/abs/x.qlf"},  // the pattern's own folders are the user's
        {"out/${missing}.qlf", "x", nullptr},
    };
    for (const auto& c : cases) {
        QString out;
        const auto error = SubstitutePath(QString::fromUtf8(c.pattern), {{"v", c.value}}, out);
        if (!c.expected) {
            EXPECT_TRUE(error) << c.pattern << " with " << qPrintable(c.value) << " gave " << qPrintable(out);
            continue;
        }
        ASSERT_FALSE(error) << c.pattern << ": " << qPrintable(*error);
        EXPECT_EQ(out, QString::fromUtf8(c.expected));
    }
    EXPECT_TRUE(HasPlaceholder("out/${shop}.qlf"));
    EXPECT_FALSE(HasPlaceholder("out/$${shop}.qlf"));
}

}  // namespace
}  // namespace vrn
