// Text objects: layout, rotation, editing with double-byte characters, the 40-byte limit, and
// drawing checked on the pixels of an offscreen image.
#include "logo/ObText.h"
#include "logo/TextRaster.h"

#include "ObjectTestSupport.h"
#include "platform/MessageSink.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace vrn {
namespace {

using test::ArialFont;
using test::Canvas;
using test::GothicFont;
using test::TextRecord;

// The fixture ensures a GUI application exists before any font is measured, and gives each test a
// fresh 300 x 200 blue Canvas.
class TextObject : public ::testing::Test {
protected:
    void SetUp() override { test::EnsureGuiApp(); }

    // A finished text object with `bytes`, laid out on the canvas.
    std::unique_ptr<CObText> MakeText(const std::string& bytes, const LogFont& font,
                                      std::int32_t left = 20, std::int32_t bottom = 100)
    {
        // ReplaceText lays the text out on the device and leaves the caret at the end, so
        // MakeText("Hello") has its caret at 5.
        auto text = std::make_unique<CObText>(TextRecord(left, bottom), &font);
        text->ReplaceText(canvas.device, bytes);
        return text;
    }

    Canvas canvas;
};

// "あいう" in Shift-JIS with an ASCII letter in front: A(1) あ(2) い(2) う(2).
const std::string kMixed = "A\x82\xA0\x82\xA2\x82\xA4";

TEST_F(TextObject, ConstructorRaisesTheTopByTheFontHeight)
{
    const LogFont font = ArialFont(-30);
    const CObText text(TextRecord(20, 100), &font);
    // A height of -30 lifts the top from the bottom at 100 to 70, while left and right stay at 20.
    EXPECT_EQ(text.rect(), (LogoRect{20, 70, 20, 100}));
    EXPECT_EQ(text.textBox(), text.rect());
    EXPECT_TRUE(text.finished());
    EXPECT_TRUE(text.text().empty());
}

TEST_F(TextObject, LayoutWithoutEscapementKeepsTheBoxAndOrigin)
{
    const auto text = MakeText("Hello", ArialFont(-30));
    const TextSize size = TextFont(ArialFont(-30)).extent("Hello");
    EXPECT_GT(size.cx, 40);
    EXPECT_GE(size.cy, 30);
    // Without escapement the box grows right from left 20 and up from bottom 100 by the measured
    // extent, and the origin stays at (0, 0).
    EXPECT_EQ(text->textBox(), (LogoRect{20, 100 - size.cy, 20 + size.cx, 100}));
    EXPECT_EQ(text->rect(), text->textBox());
    EXPECT_EQ(text->origin(), (LogoPoint{0, 0}));
}

TEST_F(TextObject, EscapementNineHundredTurnsTheRectangleAboutTheAnchor)
{
    const auto text = MakeText("Hello", ArialFont(-30, 900));
    const TextSize size = TextFont(ArialFont(-30, 900)).extent("Hello");
    const std::int32_t w = size.cx;
    const std::int32_t h = size.cy;
    // At 900 the box turns about the anchor (20, 100): it reaches h to the left and w upward, and
    // the origin becomes (0, w). The text box keeps the flat size.
    EXPECT_EQ(text->rect(), (LogoRect{20 - h, 100 - w, 20, 100}));
    EXPECT_EQ(text->origin(), (LogoPoint{0, w}));
    EXPECT_EQ(text->textBox(), (LogoRect{20, 100 - h, 20 + w, 100}));

    // While typing the text lies flat.
    text->SetProperty(PROP_FINISHED, 0);
    // After PROP_FINISHED is cleared, a new Layout sets the rect back to the flat text box and the
    // origin back to (0, 0).
    text->Layout(canvas.device);
    EXPECT_EQ(text->rect(), text->textBox());
    EXPECT_EQ(text->origin(), (LogoPoint{0, 0}));
}

TEST_F(TextObject, ItalicOutlineTextIsWiderByHalfAnAverageCharacter)
{
    LogFont italic = ArialFont(-30);
    italic.italic = 1;
    const auto upright = MakeText("Hello", ArialFont(-30));
    const auto slanted = MakeText("Hello", italic);
    const TextFont font(italic);
    ASSERT_TRUE(font.isTrueType());
    // A slanted TrueType font is widened by half its average character width: rect width = extent
    // + averageCharWidth / 2.
    EXPECT_EQ(slanted->rect().width(),
              font.extent("Hello").cx + font.averageCharWidth() / 2);
    // Liberation Sans has the same advances upright and slanted, so the difference is exactly
    // the widening.
    ASSERT_EQ(font.extent("Hello").cx, TextFont(ArialFont(-30)).extent("Hello").cx);
    EXPECT_EQ(slanted->rect().width(), upright->rect().width() + font.averageCharWidth() / 2);
    EXPECT_GT(font.averageCharWidth() / 2, 0);
}

TEST_F(TextObject, MoveCaretStepsOverDoubleByteCharacters)
{
    const auto text = MakeText(kMixed, GothicFont());
    // The caret sits behind all 7 bytes, not behind 4 characters.
    ASSERT_EQ(text->caret(), 7u);
    struct Step {
        std::size_t from;
        std::int32_t count;
        std::size_t to;
    };
    // Steps never stop inside a double-byte character: one step back from 3 lands on 1, not 2.
    // Counts past either end clamp to 0 or 7.
    const Step steps[] = {
        {7, -1, 5}, {5, -1, 3}, {3, -1, 1}, {1, -1, 0}, {0, -1, 0},
        {1, 1, 3},  {3, 1, 5},  {0, 2, 3},  {7, 1, 7},
        {7, -100, 0}, {0, 100, 7},
    };
    for (const Step& s : steps) {
        // Moving by the difference puts the caret back at `from` before each step.
        text->MoveCaret(static_cast<std::int32_t>(s.from) - static_cast<std::int32_t>(text->caret()));
        ASSERT_EQ(text->caret(), s.from);
        text->MoveCaret(s.count);
        EXPECT_EQ(text->caret(), s.to) << s.from << " by " << s.count;
        // Every MoveCaret collapses the selection, so the anchor follows the caret.
        EXPECT_EQ(text->anchor(), text->caret());
    }
}

TEST_F(TextObject, DeleteTextRemovesWholeCharacters)
{
    struct Case {
        std::size_t caret;
        std::int32_t count;
        std::string result;
        std::size_t caretAfter;
    };
    // Counts are in characters: from caret 3, five back removes only A and the first kana, and
    // nine forward removes the last two kana.
    const Case cases[] = {
        {0, -1, kMixed, 0},                            // nothing before the caret
        {7, 1, kMixed, 7},                             // nothing behind it
        {7, -1, "A\x82\xA0\x82\xA2", 5},               // one double-byte character back
        {1, 1, "A\x82\xA2\x82\xA4", 1},                // one forward
        {3, -1, "A\x82\xA2\x82\xA4", 1},
        {3, -5, "\x82\xA2\x82\xA4", 0},                // back to the start
        {3, 9, "A\x82\xA0", 3},                        // to the end
    };
    for (const Case& c : cases) {
        const auto text = MakeText(kMixed, GothicFont());
        text->MoveCaret(static_cast<std::int32_t>(c.caret) - 7);
        ASSERT_EQ(text->caret(), c.caret);
        const LogoRect before = text->rect();
        LogoRect reported;
        text->DeleteText(canvas.device, c.count, &reported);
        EXPECT_EQ(text->text(), c.result) << c.caret << " by " << c.count;
        EXPECT_EQ(text->caret(), c.caretAfter);
        EXPECT_EQ(text->anchor(), text->caret());
        // DeleteText reports the rect from before the deletion, so the caller can repaint the area
        // the old text covered.
        EXPECT_EQ(reported, before);
    }
}

TEST_F(TextObject, NoInsertionEverMakesTheTextLongerThanFortyBytes)
{
    RecordingMessageSink sink;
    ScopedMessageSink scope(sink);
    // 39 single bytes plus a two-byte character would make 41 bytes, so that insertion is refused;
    // 'y' fills the text to 40 and 'z' is refused again. Each refusal sends one message.
    const auto text = MakeText(std::string(39, 'x'), GothicFont());
    EXPECT_FALSE(text->InsertText(canvas.device, "\x82\xA0"));  // 41 bytes: refused
    EXPECT_EQ(text->text().size(), 39u);
    EXPECT_TRUE(text->InsertText(canvas.device, "y"));
    EXPECT_EQ(text->text().size(), 40u);
    EXPECT_FALSE(text->InsertText(canvas.device, "z"));
    ASSERT_EQ(sink.messages().size(), 2u);
    EXPECT_EQ(sink.messages()[0].text, "You can input up to 40 characters for the character object.");

    // ReplaceText cuts before the double-byte character that would straddle byte 40 and also drops
    // everything after it, so 'b' is gone too.
    text->ReplaceText(canvas.device, std::string(39, 'a') + "\x82\xA0" "b");
    EXPECT_EQ(text->text(), std::string(39, 'a'));  // cut before the character that does not fit
    EXPECT_EQ(text->caret(), 39u);
}

TEST_F(TextObject, InsertTextGoesInAtTheCaret)
{
    const auto text = MakeText("AD", ArialFont());
    // The caret moves back from 2 to 1, between A and D; after inserting it stands behind the two
    // new bytes at 3.
    text->MoveCaret(-1);
    EXPECT_TRUE(text->InsertText(canvas.device, "BC"));
    EXPECT_EQ(text->text(), "ABCD");
    EXPECT_EQ(text->caret(), 3u);
    EXPECT_EQ(text->anchor(), 3u);
    // The rect is measured again after the insertion.
    EXPECT_EQ(text->rect().width(), TextFont(ArialFont()).extent("ABCD").cx);
}

TEST_F(TextObject, CaretPlacementAndSelectionByPoint)
{
    const auto text = MakeText("MMMM", ArialFont(-30));
    text->SetProperty(PROP_FINISHED, 0);
    const std::int32_t m = TextFont(ArialFont(-30)).charWidth("M");
    const std::int32_t left = text->rect().left;

    // A point in the middle of the third M, and one exactly on its left edge, both give caret 2; a
    // point left of the text gives 0.
    text->PlaceCaret(canvas.device, left + 2 * m + m / 2);
    EXPECT_EQ(text->caret(), 2u);
    EXPECT_EQ(text->anchor(), 2u);
    text->PlaceCaret(canvas.device, left + 2 * m);
    EXPECT_EQ(text->caret(), 2u);
    text->PlaceCaret(canvas.device, left - 5);
    EXPECT_EQ(text->caret(), 0u);

    // With the caret at 0, the caret point is the rect's top-left corner.
    EXPECT_EQ(text->CaretPoint(canvas.device), QPoint(left, text->rect().top));

    // Selecting forwards from 0 to the point inside the third character ends behind it.
    canvas.host.changed.clear();
    // SelectToPoint returns the signed change of the caret in characters: +2 here, since the point
    // inside the third M ends the selection before it.
    EXPECT_EQ(text->SelectToPoint(canvas.device, left + 2 * m + 1), 2);
    EXPECT_EQ(text->caret(), 2u);
    EXPECT_EQ(text->anchor(), 0u);
    EXPECT_FALSE(canvas.host.changed.empty());
    // Back to a point before the caret: the shortest prefix that reaches it.
    EXPECT_EQ(text->SelectToPoint(canvas.device, left + m / 2), -1);
    EXPECT_EQ(text->caret(), 1u);
    EXPECT_EQ(text->anchor(), 0u);

    EXPECT_EQ(text->ExtendSelection(canvas.device, 2), 2);
    EXPECT_EQ(text->caret(), 3u);
    EXPECT_EQ(text->anchor(), 0u);
    // ExtendSelection returns how far the caret actually moved: from 3 by 5 only 1 step fits
    // before the end at 4, and after that none.
    EXPECT_EQ(text->ExtendSelection(canvas.device, 5), 1);
    EXPECT_EQ(text->ExtendSelection(canvas.device, 1), 0);
}

TEST_F(TextObject, SelectionRepaintHighlightsTheSelectedCharacters)
{
    const auto text = MakeText("MMMM", ArialFont(-30));
    text->SetProperty(PROP_FINISHED, 0);
    // The caret goes back to 0, so extending by 2 selects the first two M's.
    text->MoveCaret(-4);
    text->Draw(canvas.device);
    canvas.host.changed.clear();
    ASSERT_EQ(text->ExtendSelection(canvas.device, 2), 2);
    ASSERT_EQ(canvas.host.changed.size(), 1u);
    const QRect painted = canvas.host.changed[0];
    const std::int32_t m = TextFont(ArialFont(-30)).charWidth("M");
    EXPECT_EQ(painted.left(), text->rect().left);
    // The repainted area starts at the rect's left and spans exactly the two selected characters.
    EXPECT_EQ(painted.width(), 2 * m);
    int navy = 0;
    int white = 0;
    for (int y = painted.top(); y <= painted.bottom(); ++y)
        for (int x = painted.left(); x <= painted.right(); ++x) {
            const QRgb p = canvas.image.pixel(x, y);
            navy += p == qRgb(0, 0, 128);
            white += p == qRgb(255, 255, 255);
            // Inside the repainted area every pixel is navy or white; navy must outnumber white,
            // yet white must appear.
            ASSERT_TRUE(p == qRgb(0, 0, 128) || p == qRgb(255, 255, 255));
        }
    EXPECT_GT(navy, white);
    EXPECT_GT(white, 0);
}

// Counts the pixels of `image` inside / outside `area` that have `colour`, and fails on any
// pixel that is neither the colour nor the background.
struct PixelCount {
    int inside = 0;
    int outside = 0;
};

// Scans the whole image, not only `area`, so stray glyph pixels anywhere are counted as outside.
PixelCount CountColour(const QImage& image, const QRect& area, QRgb colour, QRgb background)
{
    PixelCount count;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QRgb p = image.pixel(x, y);
            if (p == colour)
                (area.contains(x, y) ? count.inside : count.outside)++;
            else
                EXPECT_EQ(p, background) << x << "," << y;
        }
    return count;
}

TEST_F(TextObject, DrawPutsCharactersInTheTextColourAndLeavesTheRest)
{
    const auto text = MakeText("Hello", ArialFont(-30));  // red characters on blue
    ASSERT_EQ(text->Draw(canvas.device), 0);
    const LogoRect r = text->rect();
    const PixelCount count = CountColour(canvas.image, QRect(r.left, r.top, r.width(), r.height()),
                                         qRgb(255, 0, 0), qRgb(0, 0, 255));
    EXPECT_GT(count.inside, 100);
    // No red pixel may fall outside the text rect, and every other pixel must still be the blue
    // background.
    EXPECT_EQ(count.outside, 0);
    // Drawing must leave the record's drawMode at 0.
    EXPECT_EQ(text->record().drawMode, 0);
}

TEST_F(TextObject, DrawKeepsWhatLiesBetweenTheCharacters)
{
    // Stripes under the text stay striped wherever no character covers them.
    for (int y = 0; y < canvas.image.height(); ++y)
        for (int x = 0; x < canvas.image.width(); ++x)
            canvas.image.setPixel(x, y, (x / 3) % 2 ? qRgb(0, 255, 0) : qRgb(0, 0, 255));
    const QImage before = canvas.image;
    const auto text = MakeText("Hi", ArialFont(-30));
    text->Draw(canvas.device);
    int changed = 0;
    for (int y = 0; y < canvas.image.height(); ++y)
        for (int x = 0; x < canvas.image.width(); ++x) {
            const QRgb p = canvas.image.pixel(x, y);
            if (p != before.pixel(x, y)) {
                ++changed;
                // Every changed pixel must be the text colour; the stripes between and around the
                // glyphs stay as they were.
                ASSERT_EQ(p, qRgb(255, 0, 0));
            }
        }
    EXPECT_GT(changed, 50);
}

TEST_F(TextObject, TurnedTextIsDrawnInsideItsTurnedRectangle)
{
    const auto text = MakeText("Hello", ArialFont(-30, 900));
    text->Draw(canvas.device);
    const LogoRect r = text->rect();
    // With escapement 900 the rect stands upright, and all red pixels must fall inside it.
    ASSERT_GT(r.height(), r.width());  // standing upright
    const PixelCount count = CountColour(canvas.image, QRect(r.left, r.top, r.width(), r.height()),
                                         qRgb(255, 0, 0), qRgb(0, 0, 255));
    EXPECT_GT(count.inside, 100);
    EXPECT_EQ(count.outside, 0);
}

TEST_F(TextObject, TypingTextIsDrawnFlatOnAWhiteBox)
{
    const auto text = MakeText("Hi", ArialFont(-30, 900));
    text->SetProperty(PROP_FINISHED, 0);
    text->Draw(canvas.device);
    const LogoRect r = text->rect();
    EXPECT_EQ(r, text->textBox());
    int white = 0;
    for (int y = r.top; y < r.bottom; ++y)
        for (int x = r.left; x < r.right; ++x)
            white += canvas.image.pixel(x, y) == qRgb(255, 255, 255);
    // While typing, even turned text lies flat on a white box covering more than half of its rect,
    // and the pixel just left of the box stays blue.
    EXPECT_GT(white, r.width() * r.height() / 2);
    EXPECT_EQ(canvas.image.pixel(r.left - 1, r.top), qRgb(0, 0, 255));
}

TEST_F(TextObject, ZoomedDrawingScalesTheGlyphs)
{
    const auto text = MakeText("Hi", ArialFont(-30));
    Canvas zoomed(600, 400);
    // At 200 % the glyph area grows about fourfold, hence the bounds of 3 and 5 times the red
    // pixel count at 100 %. The pixel just left of the doubled rect must stay background.
    zoomed.device.mapping = DeviceMapping::Zoom(300, 200, 200);
    text->Draw(zoomed.device);
    text->Draw(canvas.device);
    const LogoRect r = text->rect();
    const auto count = [](const QImage& image) {
        int n = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                n += image.pixel(x, y) == qRgb(255, 0, 0);
        return n;
    };
    const int small = count(canvas.image);
    const int large = count(zoomed.image);
    EXPECT_GT(large, 3 * small);
    EXPECT_LT(large, 5 * small);
    EXPECT_EQ(zoomed.image.pixel(2 * r.left - 1, 2 * r.top), qRgb(0, 0, 255));
}

TEST_F(TextObject, PartlyVisibleTextDrawsTheSamePixelsAsOnALargerSurface)
{
    // The small canvas renders only its window onto the text; a larger canvas scrolled so that
    // the same dots land 200 pixels further on holds the whole text.
    const auto text = MakeText("Hi", ArialFont(-150, 300), -40, 120);
    Canvas large(800, 600);
    large.device.mapping.viewportOrgX = 200;
    large.device.mapping.viewportOrgY = 200;
    text->Draw(large.device);
    text->Draw(canvas.device);
    int red = 0;
    for (int y = 0; y < canvas.image.height(); ++y)
        for (int x = 0; x < canvas.image.width(); ++x) {
            // Each pixel of the small canvas must match its shifted counterpart on the large one,
            // so clipping must not change which pixels are drawn.
            ASSERT_EQ(canvas.image.pixel(x, y), large.image.pixel(x + 200, y + 200)) << x << "," << y;
            red += canvas.image.pixel(x, y) == qRgb(255, 0, 0);
        }
    EXPECT_GT(red, 100);
}

TEST_F(TextObject, EmptyTextDrawsNothingAndItsCaretSitsAtTheFontHeight)
{
    const LogFont font = ArialFont(-30);
    CObText text(TextRecord(20, 100), &font);
    const QImage before = canvas.image;
    EXPECT_EQ(text.Draw(canvas.device), 0);
    EXPECT_EQ(canvas.image, before);
    // With no text the caret stands at the left edge, at the font-height top: 100 - 30 = 70.
    EXPECT_EQ(text.CaretPoint(canvas.device), QPoint(20, 70));
}

}  // namespace
}  // namespace vrn
