/*
 * Checks what the scalable editor view paints for a new 100 x 60 logo: the page's black right and
 * bottom edges and its shadow, the grid drawn as lines or as dots, how both scale with zoom, and
 * selection marks that invert pixels. Settings feed the document and the document feeds the view,
 * so the grid settings must be filled in before OnNewDocument, and the view must be sized and
 * shown before it renders. Each test then reads single pixels from the view's surface.
 */
#include "editor/VrformDoc.h"
#include "editor/gui/ScalableView.h"
#include "platform/WidgetTestSupport.h"

#include <gtest/gtest.h>

#include <array>

namespace vrn {
namespace {

constexpr QRgb kWhite = 0xFFFFFFFF;
constexpr QRgb kBlack = 0xFF000000;
constexpr QRgb kCyan = 0xFF00FFFF;

// A 100 x 60 logo with the grid shown, in a pane of 300 x 200 pixels.
class ViewPaintingTest : public testing::Test {
protected:
    // Zoom is applied to the document before OnInitialUpdate, and RenderPending makes the surface
    // hold the finished frame. The returned reference is the view's live surface, so later drawing
    // changes what it shows.
    const QImage& paint(const std::string& gridSetting, int zoomSteps = 0)
    {
        settings_.grid = 1;
        settings_.gridSetting = gridSetting;
        SetPendingLogoSize(100, 60);
        EXPECT_TRUE(document_.OnNewDocument());
        document_.Zoom(zoomSteps);
        view_.resize(300, 200);
        view_.show();
        view_.OnInitialUpdate(ID_TOOL_SELECT);
        view_.RenderPending();
        return view_.surface();
    }

    // Members are built in declaration order: settings, then the document that takes them, then
    // the view that takes the document.
    EditorSettings settings_;
    CVrformDoc document_{settings_};
    CScalableView view_{document_};
};

TEST_F(ViewPaintingTest, PageEdgesShadowAndGridLines)
{
    const QImage& image = paint("0,16776960,20,20");
    ASSERT_EQ(image.size(), QSize(300, 200));
    struct Pixel {
        int x, y;
        QRgb colour;
    };
    // At 100 % the page covers x 0 to 99 and y 0 to 59, so its edges lie at x 100 and y 60. Grid
    // lines at every 20 pixels stop one pixel short of the page's last column and row, which is
    // why (20, 59) and (99, 20) stay white.
    const Pixel pixels[] = {
        {100, 0, kBlack}, {100, 59, kBlack}, {50, 60, kBlack}, {0, 60, kBlack},  // right and bottom edges
        {99, 0, kWhite}, {50, 59, kWhite},                                      // the page itself
        {103, 30, kBlack}, {103, 64, kBlack}, {103, 2, kWhite}, {2, 63, kWhite}, {104, 65, kWhite},  // shadow
        {20, 10, kCyan}, {40, 58, kCyan}, {80, 0, kCyan}, {21, 10, kWhite}, {20, 59, kWhite},  // vertical lines
        {10, 20, kCyan}, {98, 40, kCyan}, {99, 20, kWhite}, {10, 21, kWhite},                  // horizontal lines
        {150, 100, kWhite},                                                                    // beside the page
    };
    for (const Pixel& p : pixels) {
        SCOPED_TRACE(testing::Message() << p.x << "," << p.y);
        EXPECT_EQ(image.pixel(p.x, p.y), p.colour);
    }
}

// A first field of 1 gives dots only where lines would cross, so (20, 10) on a former vertical
// line stays white.
TEST_F(ViewPaintingTest, GridDotsOnlyAtTheIntersections)
{
    const QImage& image = paint("1,16776960,20,20");
    EXPECT_EQ(image.pixel(20, 20), kCyan);
    EXPECT_EQ(image.pixel(80, 40), kCyan);
    EXPECT_EQ(image.pixel(20, 21), kWhite);
    EXPECT_EQ(image.pixel(21, 20), kWhite);
    EXPECT_EQ(image.pixel(20, 10), kWhite);
}

TEST_F(ViewPaintingTest, AGridWiderThanTheLogoDrawsNothing)
{
    // A spacing of 200 is wider than both 100 and 60, so no line falls on the page; ASSERT_NE
    // stops at the first cyan pixel.
    const QImage& image = paint("0,16776960,200,200");
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            ASSERT_NE(image.pixel(x, y), kCyan) << x << "," << y;
}

TEST_F(ViewPaintingTest, ZoomScalesPageAndGrid)
{
    // One zoom step doubles everything: the right edge moves from x 100 to 200 and the first
    // vertical line from 20 to 40.
    const QImage& image = paint("0,16776960,20,20", +1);  // 200 %
    EXPECT_EQ(image.pixel(200, 10), kBlack);
    EXPECT_EQ(image.pixel(199, 10), kWhite);
    EXPECT_EQ(image.pixel(40, 10), kCyan);
    EXPECT_EQ(image.pixel(20, 10), kWhite);
}

TEST_F(ViewPaintingTest, SelectionMarksInvertAndDrawingThemTwiceRemovesThem)
{
    paint("0,16776960,20,20");
    CObElement* image = document_.AddObject(OBJ_IMAGE, 0, 0, 0, 0);
    std::array<std::uint8_t, kLogoRectSize> rect{};
    // The corners are (10, 10) and (50, 30), so the marks cover (8, 8) to (11, 11) and (48, 28) to
    // (51, 31).
    WriteLogoRect({10, 10, 50, 30}, rect.data());
    image->SetProperty(PROP_RECT, rect);
    // A copy by value, because the returned reference keeps following the surface.
    const QImage before = view_.surface();
    view_.DrawSelectionMarks(*image);
    // Four pixels square from two pixels above and left of each corner, at any zoom.
    for (const QPoint inverted : {QPoint(8, 8), QPoint(11, 11), QPoint(48, 28), QPoint(51, 31), QPoint(8, 31), QPoint(51, 8)})
        EXPECT_EQ(view_.surface().pixel(inverted), kBlack) << inverted.x() << "," << inverted.y();
    EXPECT_EQ(view_.surface().pixel(12, 12), kWhite);
    EXPECT_EQ(view_.surface().pixel(7, 7), kWhite);
    // Inverting the same pixels again restores them, so the second call must give back the picture
    // from before.
    view_.DrawSelectionMarks(*image);
    EXPECT_EQ(view_.surface(), before);
}

}  // namespace
}  // namespace vrn
