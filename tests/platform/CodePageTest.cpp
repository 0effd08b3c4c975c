#include "platform/CodePage.h"

#include <gtest/gtest.h>

#include <string>

namespace vrn {
namespace {

// "ＭＳ 明朝" as stored in files written on a Japanese system.
const std::string kMsMinchoSjis = "\x82\x6C\x82\x72\x20\x96\xBE\x92\xA9";
const std::string kMsMinchoUtf8 = "\xEF\xBC\xAD\xEF\xBC\xB3 \xE6\x98\x8E\xE6\x9C\x9D";

struct ConversionCase {
    CodePage page;
    std::string bytes;
    std::string utf8;
};

TEST(CodePage, ConvertsBothWays)
{
    const ConversionCase cases[] = {
        {CodePage::Cp932, kMsMinchoSjis, kMsMinchoUtf8},
        {CodePage::Cp932, "AB\x83\x41", "AB\xE3\x82\xA2"},       // katakana A
        {CodePage::Cp932, "\xB1", "\xEF\xBD\xB1"},               // half-width katakana A
        {CodePage::Windows1252, "caf\xE9", "caf\xC3\xA9"},       // é
        {CodePage::Windows1252, "\x80", "\xE2\x82\xAC"},         // euro sign
        {CodePage::Windows1252, "plain", "plain"},
    };
    for (const ConversionCase& c : cases) {
        SCOPED_TRACE(c.utf8);
        EXPECT_EQ(BytesToUtf8(c.page, c.bytes), c.utf8);
        EXPECT_EQ(Utf8ToBytes(c.page, c.utf8), c.bytes);
    }
}

TEST(CodePage, UndefinedBytesAndUnrepresentableCharactersAreReplaced)
{
    // 0x81 0x20 is a lead byte with an invalid trail; 0xA0 alone is undefined in CP932.
    EXPECT_EQ(BytesToUtf8(CodePage::Cp932, "\x81\x20" "A"), "\xEF\xBF\xBD" "A");
    EXPECT_EQ(BytesToUtf8(CodePage::Cp932, "A\x82"), "A\xEF\xBF\xBD");  // lead byte at the end
    EXPECT_EQ(Utf8ToBytes(CodePage::Windows1252, "\xE6\x98\x8E" "x"), "?x");
    EXPECT_EQ(Utf8ToBytes(CodePage::Cp932, "\xC3"), "");  // cut UTF-8 sequence
}

TEST(CodePage, LeadBytesAndCharacterLengths)
{
    for (int b : {0x81, 0x9F, 0xE0, 0xFC})
        EXPECT_TRUE(IsLeadByte(CodePage::Cp932, static_cast<std::uint8_t>(b))) << b;
    for (int b : {0x41, 0x80, 0xA0, 0xB1, 0xDF, 0xFD})
        EXPECT_FALSE(IsLeadByte(CodePage::Cp932, static_cast<std::uint8_t>(b))) << b;
    EXPECT_FALSE(IsLeadByte(CodePage::Windows1252, 0x82));

    const std::string text = "A\x82\xA0" "B\x82";
    EXPECT_EQ(CharLengthAt(CodePage::Cp932, text, 0), 1u);
    EXPECT_EQ(CharLengthAt(CodePage::Cp932, text, 1), 2u);
    EXPECT_EQ(CharLengthAt(CodePage::Cp932, text, 4), 1u);  // lead byte with nothing behind
    EXPECT_EQ(CharLengthAt(CodePage::Cp932, text, 5), 0u);
    EXPECT_EQ(CharLengthAt(CodePage::Windows1252, text, 1), 1u);
}

TEST(CodePage, ShiftJisCharacterSetSelectsCp932)
{
    EXPECT_EQ(TextCodePage(128), CodePage::Cp932);
    EXPECT_EQ(TextCodePage(0), SystemCodePage());
}

}  // namespace
}  // namespace vrn
