// The tool's text drawing, checked where the glyphs are.
#include "logo/LogoRaster.h"

#include "LogoTestFiles.h"
#include "ObjectTestSupport.h"

#include <QImage>
#include <gtest/gtest.h>

namespace vrn {
namespace {

// Red is the low byte here: the tests expect this value drawn as qRgb(255, 0, 0).
constexpr std::uint32_t kRed = 0x000000FF;

class LogoRasterTest : public testing::Test {
protected:
    void SetUp() override { test::EnsureGuiApp(); }
};

// The record gets the fixed box {10, 20, 60, 50}. Only escapement, italic and charSet are then
// rewritten in the tail's font, and the helper's other font fields are kept.
std::vector<std::uint8_t> textRecord(const std::string& text, std::int32_t escapement = 0,
                                     std::uint8_t italic = 0, std::uint8_t charSet = 0)
{
    std::vector<std::uint8_t> bytes = test::TextRecordBytes(text, {10, 20, 60, 50});
    LogFont font = ReadLogFont(bytes.data() + kElementRecordSize);
    font.escapement = escapement;
    font.italic = italic;
    font.charSet = charSet;
    WriteLogFont(font, bytes.data() + kElementRecordSize);
    return bytes;
}

QImage canvas(int w, int h, QRgb fill = qRgb(255, 255, 255))
{
    // With Format_RGB32, pixel() gives opaque values that compare equal to qRgb results.
    QImage image(w, h, QImage::Format_RGB32);
    image.fill(fill);
    return image;
}

// A null area means the whole image. The loops include bottom and right because QRect's bottom()
// and right() are inclusive.
int countPixels(const QImage& image, QRgb colour, QRect area = {})
{
    if (area.isNull())
        area = image.rect();
    int n = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            n += image.pixel(x, y) == colour;
    return n;
}

// The rectangle the text takes after measuring.
LogoRect measured(const std::vector<std::uint8_t>& record, LogoPoint& origin)
{
    // MeasureTextObject rewrites rect and origin in place. If no font can be made, the failure is
    // recorded and the stored rect comes back unmeasured.
    const TextTail tail = ReadTextTail(record.data() + kElementRecordSize);
    const std::optional<TextFont> font = MakeTextFont(tail.font);
    EXPECT_TRUE(font.has_value());
    LogoRect rect = ReadElementRecord(record.data()).rect;
    if (font)
        MeasureTextObject(tail, *font, rect, origin);
    return rect;
}

TEST_F(LogoRasterTest, TextIsDrawnInsideItsBoxInTheGivenColour)
{
    const auto record = textRecord("HI");
    LogoPoint origin;
    const LogoRect rect = measured(record, origin);
    EXPECT_EQ(rect.left, 10);
    EXPECT_EQ(rect.bottom, 50);
    EXPECT_GT(rect.right, rect.left);
    EXPECT_LT(rect.top, rect.bottom);
    EXPECT_EQ(origin, LogoPoint{});

    QImage image = canvas(200, 100);
    ASSERT_TRUE(DrawTextObject(image, record.data(), 1.0f, 1.0f, kRed));
    // The box is built from left, top, width and height, so it covers exactly the measured
    // rectangle's pixels.
    const QRect box(rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top);
    const int red = countPixels(image, qRgb(255, 0, 0), box);
    EXPECT_GT(red, 20);
    EXPECT_EQ(countPixels(image, qRgb(255, 0, 0)), red) << "nothing outside the text box";
    // Because every pixel is either the text colour or untouched white, the drawing has no blended
    // edge pixels.
    EXPECT_EQ(countPixels(image, qRgb(255, 0, 0)) + countPixels(image, qRgb(255, 255, 255)), 200 * 100)
        << "solid dots: only the text colour and what lay beneath";
}

TEST_F(LogoRasterTest, PixelsBetweenTheCharactersKeepWhatLayBeneath)
{
    const auto record = textRecord("HI");
    QImage image = canvas(200, 100, qRgb(0, 255, 0));
    ASSERT_TRUE(DrawTextObject(image, record.data(), 1.0f, 1.0f, kRed));
    EXPECT_GT(countPixels(image, qRgb(255, 0, 0)), 20);
    EXPECT_EQ(countPixels(image, qRgb(255, 0, 0)) + countPixels(image, qRgb(0, 255, 0)), 200 * 100);
}

TEST_F(LogoRasterTest, ScaledTextIsTheSameDrawingEnlarged)
{
    const auto record = textRecord("Ag");
    LogoPoint origin;
    const LogoRect rect = measured(record, origin);
    QImage one = canvas(200, 100);
    QImage two = canvas(400, 200);
    ASSERT_TRUE(DrawTextObject(one, record.data(), 1.0f, 1.0f, 0));
    ASSERT_TRUE(DrawTextObject(two, record.data(), 2.0f, 2.0f, 0));
    // Each pixel of the 1x drawing must equal all four pixels of the 2x2 block at double its
    // coordinates; d % 2 and d / 2 step through that block.
    for (int y = rect.top; y < rect.bottom; ++y)
        for (int x = rect.left; x < rect.right; ++x)
            for (int d = 0; d < 4; ++d)
                ASSERT_EQ(two.pixel(2 * x + d % 2, 2 * y + d / 2), one.pixel(x, y)) << x << "," << y;
}

// Only the part on the canvas is rendered; it must be the same drawing as the whole, and a
// font far larger than any canvas must draw its corner rather than fail.
TEST_F(LogoRasterTest, ACanvasCuttingThroughTheTextShowsTheSamePixels)
{
    // The 130 by 75 canvas cuts through text drawn at scales 2 and 1.5, upright and turned. Each
    // of its pixels must match the same pixel of the full canvas.
    for (const std::int32_t escapement : {0, 900}) {
        const auto record = textRecord("Ag", escapement);
        QImage whole = canvas(400, 200);
        QImage cut = canvas(130, 75);
        ASSERT_TRUE(DrawTextObject(whole, record.data(), 2.0f, 1.5f, 0));
        ASSERT_TRUE(DrawTextObject(cut, record.data(), 2.0f, 1.5f, 0));
        ASSERT_GT(countPixels(cut, qRgb(0, 0, 0)), 0) << escapement;
        for (int y = 0; y < cut.height(); ++y)
            for (int x = 0; x < cut.width(); ++x)
                ASSERT_EQ(cut.pixel(x, y), whole.pixel(x, y)) << escapement << ": " << x << "," << y;
    }

    auto huge = textRecord("W");
    LogFont font = ReadLogFont(huge.data() + kElementRecordSize);
    // A height of 1 << 20 is far beyond any canvas. The call only has to succeed.
    font.height = 1 << 20;
    WriteLogFont(font, huge.data() + kElementRecordSize);
    QImage image = canvas(64, 64);
    EXPECT_TRUE(DrawTextObject(image, huge.data(), 1.0f, 1.0f, kRed));
}

TEST_F(LogoRasterTest, QuarterTurnRotatesTheBoxAboutItsBottomLeftCorner)
{
    LogoPoint upright;
    const LogoRect flat = measured(textRecord("HI"), upright);
    const int w = flat.right - flat.left;
    const int h = flat.bottom - flat.top;

    LogoPoint origin;
    const LogoRect turned = measured(textRecord("HI", 900), origin);
    // Upright text w wide and h tall turns into a box h wide and w tall that keeps its bottom-left
    // corner at (10, 50), so it spans 10 - h to 10 and 50 - w to 50. The origin moves to (0, w).
    EXPECT_EQ(turned, (LogoRect{10 - h, 50 - w, 10, 50}));
    EXPECT_EQ(origin, (LogoPoint{0, w}));

    QImage image = canvas(200, 100);
    ASSERT_TRUE(DrawTextObject(image, textRecord("HI", 900).data(), 1.0f, 1.0f, kRed));
    // The turned box is h wide and w tall, so all red must fall inside it.
    const QRect box(turned.left, turned.top, h, w);
    EXPECT_GT(countPixels(image, qRgb(255, 0, 0), box), 20);
    EXPECT_EQ(countPixels(image, qRgb(255, 0, 0), box), countPixels(image, qRgb(255, 0, 0)));
}

TEST_F(LogoRasterTest, OnlyShiftJisItalicIsWidened)
{
    LogoPoint origin;
    const LogoRect upright = measured(textRecord("HI"), origin);
    const LogoRect italic = measured(textRecord("HI", 0, 1), origin);
    const LogoRect japanese = measured(textRecord("HI", 0, 1, kShiftJisCharSet), origin);
    // Italic alone keeps the upright width; only with kShiftJisCharSet does the box grow to the
    // right.
    EXPECT_EQ(italic.right, upright.right);
    EXPECT_GT(japanese.right, upright.right);
}

TEST_F(LogoRasterTest, LengthFieldZeroDrawsNothing)
{
    auto record = textRecord("HI");
    // A zero in the tail's length field at kTailLengthOffset leaves no text. Drawing still reports
    // success, and every pixel stays white.
    writeLe16(record.data() + kElementRecordSize + kTailLengthOffset, 0);
    QImage image = canvas(200, 100);
    EXPECT_TRUE(DrawTextObject(image, record.data(), 1.0f, 1.0f, kRed));
    EXPECT_EQ(countPixels(image, qRgb(255, 255, 255)), 200 * 100);
}

}  // namespace
}  // namespace vrn
