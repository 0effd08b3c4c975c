// Typing into a text object: double-byte characters arriving byte by byte, input-method
// strings in the text's code page, the selection, and deletion.
#include "editor/editing/TextEntry.h"

#include "logo/ObjectTestSupport.h"

#include <gtest/gtest.h>

namespace vrn {
namespace {

class TextEntryTest : public ::testing::Test {
protected:
    void SetUp() override { test::EnsureGuiApp(); }

    // Builds a fresh text each time, replacing the previous one, so one test can call this more
    // than once. The bytes go in before begin() so entry starts on the text as filled in; the font
    // is passed by address, so it must outlive the text.
    void start(const LogFont& font, const std::string& bytes)
    {
        text = std::make_unique<CObText>(test::TextRecord(), &font);
        text->SetProperty(PROP_FINISHED, 0);
        // The canvas device is passed because putting bytes into the text needs a device to
        // measure with.
        text->ReplaceText(canvas.device, bytes);
        entry.begin(text.get());
    }

    test::Canvas canvas;
    std::unique_ptr<CObText> text;
    // Declared after text, so it is destroyed first and never outlives the text whose raw pointer
    // begin() gave it.
    TextEntry entry;
};

TEST_F(TextEntryTest, LeadByteWaitsForItsTrailByte)
{
    start(test::GothicFont(), "");
    // A lead byte alone yields nothing; it is held until its trail byte comes.
    EXPECT_FALSE(entry.takeByte(0x82).has_value());
    EXPECT_TRUE(entry.leadBytePending());
    // The trail byte releases both bytes as one two-byte string.
    EXPECT_EQ(entry.takeByte(0xA0), std::optional<std::string>("\x82\xA0"));
    EXPECT_FALSE(entry.leadBytePending());
    EXPECT_EQ(entry.takeByte('A'), std::optional<std::string>("A"));
    // A carriage return yields no character and leaves no lead byte held.
    EXPECT_FALSE(entry.takeByte('\r').has_value());
    EXPECT_FALSE(entry.leadBytePending());

    // In Windows-1252 the same byte is a character of its own.
    start(test::ArialFont(), "");
    EXPECT_EQ(entry.takeByte(0x82), std::optional<std::string>("\x82"));
}

TEST_F(TextEntryTest, CommitStringsArriveInTheTextsCodePage)
{
    start(test::GothicFont(), "A");
    // The UTF-8 is converted into the font's code page and inserted at the caret, which start()
    // left at the end. The two characters take two bytes each, so the caret lands at 1 + 4 = 5.
    EXPECT_TRUE(entry.insertUtf8(canvas.device, "\u3042\u3044"));  // あい
    EXPECT_EQ(text->text(), "A\x82\xA0\x82\xA2");
    EXPECT_EQ(text->caret(), 5u);

    start(test::ArialFont(), "");
    EXPECT_TRUE(entry.insertUtf8(canvas.device, "caf\u00E9 \u3042"));
    // A character the code page lacks becomes '?', while é becomes a single byte.
    EXPECT_EQ(text->text(), "caf\xE9 ?");
}

TEST_F(TextEntryTest, TypingReplacesTheSelection)
{
    start(test::GothicFont(), "AB\x82\xA0" "CD");
    // The over-long move stops at the start, so the caret ends at 0. The next move puts it after
    // "A".
    text->MoveCaret(-100);
    entry.moveCaret(canvas.device, 1, false);
    // Shift+Right twice: over "B" and over the double-byte character.
    entry.moveCaret(canvas.device, 1, true);
    entry.moveCaret(canvas.device, 1, true);
    // The selection runs from byte 1 to byte 4: 1 byte for "B" plus 2 for the double-byte
    // character. It is positive because it was made rightwards.
    EXPECT_EQ(entry.selectionLength(), 3);
    EXPECT_TRUE(entry.insert(canvas.device, "x"));
    EXPECT_EQ(text->text(), "AxCD");
    EXPECT_EQ(entry.selectionLength(), 0);
    // The caret lands after the inserted "x", one byte past "A".
    EXPECT_EQ(text->caret(), 2u);
}

TEST_F(TextEntryTest, DeleteAndBackspace)
{
    start(test::GothicFont(), "AB\x82\xA0" "CD");
    text->MoveCaret(-100);
    // The caret lands before the lead byte, so the forward delete removes both bytes of the
    // character.
    entry.moveCaret(canvas.device, 2, false);
    entry.deleteForward(canvas.device);  // the whole double-byte character
    EXPECT_EQ(text->text(), "ABCD");
    // The count is in characters: "A" and "B" go, and the caret ends at 0.
    entry.deleteBackward(canvas.device, 2);
    EXPECT_EQ(text->text(), "CD");
    EXPECT_EQ(text->caret(), 0u);

    // A selection made leftwards goes as a whole with either key.
    entry.moveCaret(canvas.device, 2, false);
    entry.moveCaret(canvas.device, -2, true);
    // A negative length means the selection was made leftwards, from 2 back to 0.
    EXPECT_EQ(entry.selectionLength(), -2);
    entry.deleteBackward(canvas.device, 1);
    EXPECT_EQ(text->text(), "");
}

TEST_F(TextEntryTest, MovingWithoutShiftDropsTheSelection)
{
    start(test::ArialFont(), "Hello");
    entry.moveCaret(canvas.device, -2, true);
    EXPECT_EQ(entry.selectionLength(), -2);
    // Trace: "Hello" has its caret at 5. Shift+Left twice leaves it at 3 with length -2, and the
    // plain move takes it to 4. True here means the removed highlight needs a repaint.
    EXPECT_TRUE(entry.moveCaret(canvas.device, 1, false));  // redraw without highlight
    EXPECT_EQ(entry.selectionLength(), 0);
    EXPECT_EQ(text->caret(), 4u);
    // With nothing selected, a plain move reports that no repaint is needed.
    EXPECT_FALSE(entry.moveCaret(canvas.device, 1, false));
}

TEST_F(TextEntryTest, TheFortyByteLimitHolds)
{
    start(test::ArialFont(), std::string(39, 'a'));
    // 39 + 2 would pass 40 bytes, so the whole string is refused and nothing goes in. The next
    // insert then reaches exactly 40.
    EXPECT_FALSE(entry.insertUtf8(canvas.device, "bc"));
    EXPECT_TRUE(entry.insertUtf8(canvas.device, "b"));
    EXPECT_EQ(text->text().size(), 40u);
}

}  // namespace
}  // namespace vrn
