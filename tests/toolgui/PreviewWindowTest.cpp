// The preview window: its opening size, scroll bars and quarter-picture page steps.

#include "ToolGuiFixture.h"

#include "imaging/ImgFile.h"
#include "tool/gui/PreviewWindow.h"

#include <QScrollBar>
#include <QStyle>
#include <QTest>

namespace vrn::test {
namespace {

Bitmap whitePicture(int w, int h)
{
    Bitmap bitmap = ByteBlock::allocate(kHeaderSize + BitmapRowSize(24, w) * static_cast<std::uint64_t>(h));
    ImgInitHeader24(bitmap.data(), w, h);
    std::fill(bitmap.data() + kHeaderSize, bitmap.data() + bitmap.size(), 0xFF);
    return bitmap;
}

const std::uint32_t kInks[2] = {0x00000000, 0x000000FF};

TEST(PreviewWindowSize, FollowsThePictureUpToAbout300Pixels)
{
    const PreviewMetrics m{20, 18, 22};
    // Wide and low: 300 wide plus a caption button, room for the horizontal bar below.
    EXPECT_EQ(PreviewWindowSize({576, 200}, m), QSize(320, 200 + 9 + 22 + 20));
    // Small: the picture plus half a caption button.
    EXPECT_EQ(PreviewWindowSize({100, 100}, m), QSize(110, 100 + 9 + 22));
    // Large: both bars' room.
    EXPECT_EQ(PreviewWindowSize({1000, 1000}, m), QSize(320 + 18, 22 + 18 + 300 + 20));
    // Narrow and tall: room for the vertical bar only.
    EXPECT_EQ(PreviewWindowSize({100, 1000}, m), QSize(110 + 18, 22 + 18 + 300));
}

class PreviewWindowTest : public ToolGuiTest {};

TEST_F(PreviewWindowTest, WidePictureGetsAHorizontalBarOnly)
{
    const Bitmap picture = whitePicture(576, 200);
    PreviewWindow window(picture, 180, kInks, nullptr);
    window.show();
    EXPECT_EQ(window.windowTitle(),
              QStringLiteral("Size:81.28x28.22mm(576x200dot), Ink rate:1st=0.00% 2nd=0.00%"));
    EXPECT_TRUE(window.horizontalBar()->isVisible());
    EXPECT_FALSE(window.verticalBar()->isVisible());
    EXPECT_EQ(window.horizontalBar()->minimum(), 0);
    EXPECT_EQ(window.horizontalBar()->maximum(), 576 - window.panel()->width());
    EXPECT_EQ(window.horizontalBar()->pageStep(), 576 / 4);

    // Page right moves a quarter of the picture; the thumb follows the pointer.
    window.horizontalBar()->triggerAction(QAbstractSlider::SliderPageStepAdd);
    EXPECT_EQ(window.scrollPosition().x(), 144);
    window.horizontalBar()->triggerAction(QAbstractSlider::SliderSingleStepSub);
    EXPECT_EQ(window.scrollPosition().x(), 143);
    window.horizontalBar()->setSliderPosition(window.horizontalBar()->maximum() + 50);
    EXPECT_EQ(window.scrollPosition().x(), window.horizontalBar()->maximum());

    // Large enough for the whole picture: no bars, back at the origin.
    window.resize(700, 300);
    EXPECT_FALSE(window.horizontalBar()->isVisible());
    EXPECT_EQ(window.scrollPosition(), QPoint(0, 0));
    EXPECT_EQ(window.panel()->size(), QSize(700, 300));
}

TEST_F(PreviewWindowTest, SmallPictureFitsWithWhiteAroundIt)
{
    Bitmap picture = whitePicture(100, 100);
    std::fill(picture.data() + kHeaderSize, picture.data() + picture.size(), 0);  // black
    PreviewWindow window(picture, 180, kInks, nullptr);
    window.show();
    EXPECT_FALSE(window.horizontalBar()->isVisible());
    EXPECT_FALSE(window.verticalBar()->isVisible());
    ASSERT_GT(window.panel()->width(), 100);
    ASSERT_GT(window.panel()->height(), 100);
    const QImage shown = window.panel()->grab().toImage();
    EXPECT_EQ(shown.pixelColor(50, 50), QColor(Qt::black));
    EXPECT_EQ(shown.pixelColor(window.panel()->width() - 1, 50), QColor(Qt::white));
    EXPECT_EQ(shown.pixelColor(50, window.panel()->height() - 1), QColor(Qt::white));
}

TEST_F(PreviewWindowTest, GrowingTheWindowClampsThePosition)
{
    const Bitmap picture = whitePicture(400, 400);
    PreviewWindow window(picture, 180, kInks, nullptr);
    window.show();
    ASSERT_TRUE(window.verticalBar()->isVisible());
    window.verticalBar()->setValue(window.verticalBar()->maximum());
    window.resize(window.width(), window.height() + 40);
    EXPECT_EQ(window.scrollPosition().y(), window.verticalBar()->maximum());
    EXPECT_EQ(window.verticalBar()->maximum(), 400 - window.panel()->height());
}

}  // namespace
}  // namespace vrn::test
