// The shared text drawing primitives: advance along the escapement and the bitwise compositing.
#include "logo/TextRaster.h"

#include "ObjectTestSupport.h"

#include <gtest/gtest.h>

namespace vrn {
namespace {

class TextRaster : public ::testing::Test {
protected:
    void SetUp() override { test::EnsureGuiApp(); }
};

TEST_F(TextRaster, CompositeIsBitwiseAndOrWithTheColour)
{
    QImage target(3, 1, QImage::Format_RGB32);
    target.setPixel(0, 0, qRgb(0x12, 0x34, 0x56));
    target.setPixel(1, 0, qRgb(0x12, 0x34, 0x56));
    target.setPixel(2, 0, qRgb(0xF0, 0xF0, 0xF0));
    QImage mask(3, 1, QImage::Format_RGB32);
    mask.setPixel(0, 0, qRgb(255, 255, 255));  // nothing drawn: target stays
    mask.setPixel(1, 0, qRgb(0, 0, 0));        // character: colour
    mask.setPixel(2, 0, qRgb(0x80, 0x80, 0x80));
    CompositeTextMask(target, QRect(0, 0, 3, 1), mask, QRect(0, 0, 3, 1), 0x00FF0000);  // blue
    EXPECT_EQ(target.pixel(0, 0), qRgb(0x12, 0x34, 0x56));
    EXPECT_EQ(target.pixel(1, 0), qRgb(0, 0, 0xFF));
    // (0xF0 & 0x80) | (~0x80 & c): red 0x80, green 0x80, blue 0x80 | 0x7F.
    EXPECT_EQ(target.pixel(2, 0), qRgb(0x80, 0x80, 0xFF));
}

TEST_F(TextRaster, StretchedCompositeIsBlocky)
{
    const TextFont font(test::ArialFont(-20));
    const TextSize size = font.extent("Ix");
    const QImage mask = RenderTextMask(font, "Ix", QSize(size.cx, size.cy), 1, 1, {0, 0}, 0);
    ASSERT_FALSE(mask.isNull());
    QImage target(2 * size.cx + 4, 2 * size.cy + 4, QImage::Format_RGB32);
    target.fill(qRgb(0, 0, 255));
    CompositeTextMask(target, QRect(2, 2, 2 * size.cx, 2 * size.cy), mask, mask.rect(),
                      0x000000FF);
    int red = 0;
    for (int y = 0; y < size.cy; ++y)
        for (int x = 0; x < size.cx; ++x) {
            const bool ink = mask.pixel(x, y) == qRgb(0, 0, 0);
            for (int dy = 0; dy < 2; ++dy)
                for (int dx = 0; dx < 2; ++dx)
                    ASSERT_EQ(target.pixel(2 + 2 * x + dx, 2 + 2 * y + dy),
                              ink ? qRgb(255, 0, 0) : qRgb(0, 0, 255));
            red += ink;
        }
    EXPECT_GT(red, 20);
    EXPECT_EQ(target.pixel(1, 1), qRgb(0, 0, 255));
}

TEST_F(TextRaster, CharactersAdvanceAlongTheEscapement)
{
    // Turned by 90 degrees the characters run upwards from the origin: all ink lies in the
    // column under the origin's x and above its y.
    const TextFont font(test::ArialFont(-20, 900));
    const TextSize size = font.extent("HHH");
    const QImage mask = RenderTextMask(font, "HHH", QSize(size.cy + 10, size.cx + 10), 1, 1,
                                       {0, size.cx}, 900);
    int inkTop = mask.height();
    int inkBottom = -1;
    for (int y = 0; y < mask.height(); ++y)
        for (int x = 0; x < mask.width(); ++x)
            if (mask.pixel(x, y) == qRgb(0, 0, 0)) {
                EXPECT_LT(x, size.cy + 1);
                inkTop = std::min(inkTop, y);
                inkBottom = std::max(inkBottom, y);
            }
    EXPECT_GT(inkBottom - inkTop, 2 * size.cx / 3);
    EXPECT_LE(inkBottom, size.cx);
}

}  // namespace
}  // namespace vrn
