#include "editor/ScrollGeometry.h"

#include <gtest/gtest.h>

namespace vrn {
namespace {

ScrollGeometry Page(int width, int height, int percent)
{
    ScrollGeometry geometry;
    geometry.SetScrollSizes(width, height);
    geometry.SetZoom(percent, 100);
    return geometry;
}

TEST(ScrollGeometry, ScrollableAreaAndStepsAtEveryZoom)
{
    struct Case {
        int percent;
        QSize total;
        QSize page;
        QSize line;
    };
    // 512 x 340 dots and the 10 dots of shadow room; halves round away from zero.
    const Case cases[] = {
        {100, {522, 350}, {52, 35}, {5, 3}},
        {25, {131, 88}, {13, 8}, {1, 0}},  // a line step of 0: the arrows do not move
        {75, {392, 263}, {39, 26}, {3, 2}},
        {400, {2088, 1400}, {208, 140}, {20, 14}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.percent);
        const ScrollGeometry geometry = Page(512, 340, c.percent);
        EXPECT_EQ(geometry.totalDevice(), c.total);
        EXPECT_EQ(geometry.pageStep(), c.page);
        EXPECT_EQ(geometry.lineStep(), c.line);
    }
}

TEST(ScrollGeometry, ZoomTable)
{
    const int expected[] = {25, 50, 75, 100, 200, 400};
    for (int index = 0; index < 6; ++index)
        EXPECT_EQ(ZoomPercent(index), expected[index]);
    EXPECT_EQ(ZoomPercent(-1), 25);
    EXPECT_EQ(ZoomPercent(6), 400);
}

TEST(ScrollGeometry, AWindowLargerThanThePageHasNoScrollRange)
{
    EXPECT_EQ(Page(512, 340, 100).scrollRange(QSize(800, 600)), QSize(0, 0));
    EXPECT_EQ(Page(512, 340, 100).scrollRange(QSize(300, 200)), QSize(222, 150));
}

TEST(ScrollGeometry, ZoomingKeepsTheDotAtTheTopLeftCorner)
{
    const QSize client(300, 200);
    const ScrollGeometry at100 = Page(512, 340, 100);
    // Scrolled so that dot (200, 100) is at the corner; at 200 % it is at pixel (400, 200).
    EXPECT_EQ(Page(512, 340, 200).ScrollAfterZoom(at100, QPoint(200, 100), client), QPoint(400, 200));
    // At 50 % it is at (100, 50), but the range ends at 261 - 300 < 0 and 175 - 200 < 0.
    EXPECT_EQ(Page(512, 340, 50).ScrollAfterZoom(at100, QPoint(200, 100), client), QPoint(0, 0));
    // Clamped to the new range: 400 % range is 2088 - 300, 1400 - 200.
    const ScrollGeometry at200 = Page(512, 340, 200);
    EXPECT_EQ(Page(512, 340, 400).ScrollAfterZoom(at200, QPoint(800, 450), QSize(300, 200)),
              QPoint(1600, 900));
    EXPECT_EQ(Page(512, 340, 400).ScrollAfterZoom(at200, QPoint(1000, 500), QSize(300, 1300)),
              QPoint(1788, 100));
}

TEST(ScrollGeometry, MappingFollowsZoomAndScroll)
{
    const ScrollGeometry geometry = Page(512, 340, 200);
    const DeviceMapping mapping = geometry.mapping(QPoint(100, 40));
    EXPECT_EQ(mapping.toDevice(100, 50), QPoint(100, 60));
    EXPECT_EQ(mapping.toLogical(QPoint(100, 60)), (LogoPoint{100, 50}));
}

}  // namespace
}  // namespace vrn
