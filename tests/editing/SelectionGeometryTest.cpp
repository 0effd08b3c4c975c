// Hit testing, the rubber band, resizing by the handles, and moving a selection with the
// clamp and the grid.
#include "editor/editing/PastePlacement.h"
#include "editor/editing/SelectionGeometry.h"

#include "EditingTestSupport.h"
#include "logo/ObjectTestSupport.h"

#include <gtest/gtest.h>


namespace vrn {
namespace {

using test::Box;
using test::Logo;

TEST(SelectionGeometry, ResizeByHandles)
{
    // One resize: the starting rectangle, the handle dragged, the pointer position and the
    // rectangle expected.
    struct Case {
        const char* what;
        LogoRect rect;
        int handle;
        LogoPoint pointer;
        LogoRect expected;
    } const cases[] = {
        {"bottom-right keeps the proportions (factor min(0.8, 0.9))", {0, 0, 100, 50},
         HANDLE_BOTTOM_RIGHT, {80, 45}, {0, 0, 80, 40}},
        {"top-left: 0.8 held in single precision truncates to 19", {0, 0, 100, 50},
         HANDLE_TOP_LEFT, {20, 5}, {19, 9, 100, 50}},
        {"top-right, the vertical factor is the smaller", {0, 0, 100, 50}, HANDLE_TOP_RIGHT,
         {150, 25}, {0, 25, 50, 50}},
        {"bottom-left on a tie takes the vertical factor", {0, 0, 100, 50}, HANDLE_BOTTOM_LEFT,
         {50, 25}, {50, 0, 100, 25}},
        {"right edge follows the pointer", {10, 10, 100, 50}, HANDLE_RIGHT, {60, 999},
         {10, 10, 60, 50}},
        {"top edge follows the pointer", {10, 10, 100, 50}, HANDLE_TOP, {999, 30},
         {10, 30, 100, 50}},
        {"right edge dragged past the left leaves one dot", {10, 10, 100, 50}, HANDLE_RIGHT,
         {2, 20}, {10, 10, 11, 50}},
        {"left edge dragged onto the right leaves one dot", {10, 10, 100, 50}, HANDLE_LEFT,
         {100, 20}, {99, 10, 100, 50}},
        {"bottom edge past the top", {10, 10, 100, 50}, HANDLE_BOTTOM, {40, 0},
         {10, 10, 100, 11}},
        {"corner past the opposite corner", {0, 0, 100, 50}, HANDLE_BOTTOM_RIGHT, {-30, -10},
         {0, 0, 1, 1}},
        {"unnormalised rectangle keeps its sides apart", {100, 0, 0, 50}, HANDLE_RIGHT,
         {200, 0}, {100, 0, 99, 50}},
    };
    // Worked example for top-right: width factor 150 / 100 = 1.5 and height factor (50 - 25) / 50
    // = 0.5; the smaller, 0.5, keeps the bottom-left fixed and gives 0, 25, 50, 50.
    for (const Case& c : cases)
        EXPECT_EQ(ResizeRect(c.rect, c.handle, c.pointer), c.expected) << c.what;
}

TEST(SelectionGeometry, HitTestFindsTheFrontMostObject)
{
    LogoObjectList objects;
    objects.push_back(Box(50, 50, 80, 80));  // front
    objects.push_back(Box(0, 0, 100, 50));   // back
    // Objects earlier in the list are in front, so the overlap at (60, 60) finds the first box.
    EXPECT_EQ(ObjectAt(objects, 60, 60), objects.front().get());
    EXPECT_EQ(ObjectAt(objects, 5, 5), objects.back().get());
    // The back box's right edge is 100, so x = 109 still falls inside the 10-dot tolerance.
    EXPECT_EQ(ObjectAt(objects, 109, 25), objects.back().get());  // 10-dot tolerance
    EXPECT_EQ(ObjectAt(objects, 120, 120), nullptr);
}

TEST(SelectionGeometry, RubberBandTakesOnlyWhollyCoveredObjects)
{
    LogoObjectList objects;
    objects.push_back(Box(10, 10, 40, 40));
    objects.push_back(Box(30, 30, 120, 60));     // only partly covered
    objects.push_back(Box(50, 10, 80, 40, 4));   // its pen reaches 48..82
    objects.push_back(Box(10, 50, 40, 79));      // bottom 79 < 80
    // The band's corners can come in either order; here the corners are (100, 80) and (5, 5).
    const auto taken = ObjectsInRubberBand(objects, LogoPoint{100, 80}, LogoPoint{5, 5});
    ASSERT_EQ(taken.size(), 3u);
    EXPECT_EQ(taken[0], objects[0].get());
    // The partly covered box at index 1 is left out; the pen-widened box and the one with bottom
    // 79 are taken.
    EXPECT_EQ(taken[1], objects[2].get());
    EXPECT_EQ(taken[2], objects[3].get());
    // The right and bottom edges of the band are outside it.
    EXPECT_TRUE(ObjectsInRubberBand(objects, LogoPoint{10, 10}, LogoPoint{40, 41}).empty());
    // A band with no height takes nothing.
    EXPECT_TRUE(ObjectsInRubberBand(objects, LogoPoint{0, 0}, LogoPoint{200, 0}).empty());
}

TEST(SelectionGeometry, ReferenceIsTheLeftMostAndTopMostObjects)
{
    const auto a = Box(40, 10, 60, 30);
    const auto b = Box(20, 50, 30, 90);
    const auto c = Box(70, 5, 75, 8);
    // The point is the first object's top-left (a's); the bounds take their left and right from
    // the left-most object b and their top and bottom from the top-most object c.
    const SelectionReference ref = ReferenceOf({a.get(), b.get(), c.get()});
    EXPECT_EQ(ref.point, (LogoPoint{40, 10}));
    EXPECT_EQ(ref.bounds, (LogoRect{20, 5, 30, 8}));
}

TEST(SelectionGeometry, SnappedMoveOffset)
{
    const auto box = Box(10, 10, 40, 30);
    const std::vector<const CObElement*> one{box.get()};
    struct Case {
        const char* what;
        Placement area;
        LogoPoint request;
        LogoPoint offset;
    } const cases[] = {
        {"free move without snapping", Logo(200, 100, 10, false), {7, 3}, {7, 3}},
        {"reference lands on the grid", Logo(200, 100, 10, true), {7, 3}, {10, 0}},
        {"held at the left side", Logo(200, 100, 10, false), {-50, 0}, {-10, 0}},
        {"held at the right side", Logo(200, 100, 10, false), {500, 0}, {159, 0}},
        {"right side on the grid inside the area", Logo(200, 100, 10, true), {500, 0},
         {150, 0}},
        {"held at the bottom", Logo(200, 100, 10, false), {0, 500}, {0, 69}},
        {"margins hold it too", Logo(200, 100, 10, false, 20), {-50, -50}, {10, 10}},
    };
    // Worked example for "reference lands on the grid": (7, 3) moves the top-left to (17, 13),
    // which snaps to (20, 10), so the offset is (10, 0); held at the right, the right edge 40 may
    // reach 199, hence 159.
    for (const Case& c : cases)
        EXPECT_EQ(SnappedMoveOffset(c.area, one, c.request.x, c.request.y), c.offset) << c.what;
    // With nothing selected, the requested offset comes back unchanged.
    EXPECT_EQ(SnappedMoveOffset(Logo(200, 100, 10, true), {}, 3, 4), (LogoPoint{3, 4}));
}

TEST(SelectionGeometry, WiderThanTheAreaGoesToItsLeft)
{
    const auto wide = Box(10, 10, 300, 30);
    // The box is 290 wide, more than the 200-dot area, so its left edge is put at 0, an offset of
    // -10.
    EXPECT_EQ(SnappedMoveOffset(Logo(200, 100, 10, false), {wide.get()}, 40, 0),
              (LogoPoint{-10, 0}));
}

TEST(SelectionGeometry, MoveIsLimitedToTheAreaWithPens)
{
    const auto a = Box(10, 10, 40, 30, 4);  // 8..42, 8..32 with its pen
    const auto b = Box(50, 40, 60, 50);
    const std::vector<const CObElement*> both{a.get(), b.get()};
    const Placement area = Logo(100, 80, 10, false, 2);
    // With pens, a spans 8 to 42; b's right 60 and bottom 50 may reach 98 and 78 (offsets 38 and
    // 28), and a's pen edge at 8 may drop to the margin 2 (offset -6).
    EXPECT_EQ(LimitMoveToArea(area, both, 100, 100), (LogoPoint{38, 28}));
    EXPECT_EQ(LimitMoveToArea(area, both, -100, -100), (LogoPoint{-6, -6}));
    EXPECT_EQ(LimitMoveToArea(area, both, 5, -3), (LogoPoint{5, -3}));
}

class PastePlacementTest : public ::testing::Test {
protected:
    // The GUI application is ensured before each test; the last test here measures a text on a
    // canvas.
    void SetUp() override { test::EnsureGuiApp(); }
};

TEST_F(PastePlacementTest, ObjectsGoToTheVisibleTopLeft)
{
    const auto a = Box(300, 200, 340, 240);
    const auto b = Box(280, 260, 290, 270);
    const std::vector<const CObElement*> pasted{a.get(), b.get()};
    // The pair's left-most x is 280 (b) and top-most y is 200 (a); with snapping, the visible
    // top-left (33, 47) first becomes (30, 50).
    EXPECT_EQ(PastedObjectsOffset(Logo(512, 341, 10, false), pasted, {33, 47}),
              (LogoPoint{33 - 280, 47 - 200}));
    EXPECT_EQ(PastedObjectsOffset(Logo(512, 341, 10, true), pasted, {33, 47}),
              (LogoPoint{30 - 280, 50 - 200}));
}

TEST_F(PastePlacementTest, SingleTextGoesToTheAreaTopLeft)
{
    const LogoRect text{100, 170, 180, 200};  // 30 high
    // With a 4-dot margin, the text's top-left moves from (100, 170) to (4, 4).
    EXPECT_EQ(SingleTextPasteOffset(Logo(512, 341, 100, false, 4), text),
              (LogoPoint{4 - 100, 4 - 170}));
    // With snapping its bottom stands on the first grid line that keeps its top inside.
    EXPECT_EQ(SingleTextPasteOffset(Logo(512, 341, 100, true), text),
              (LogoPoint{-100, 100 - 200}));
    // Taller than the area: it stops where the area holds it, and the paste still ends.
    EXPECT_EQ(SingleTextPasteOffset(Logo(512, 20, 10, true), text).y, 20 - 200);
}

TEST_F(PastePlacementTest, PlainTextStandsBelowTheVisibleTopLeft)
{
    const LogFont font = test::ArialFont(-30);
    CObText text(test::TextRecord(0, 0), &font);
    test::Canvas canvas;
    text.ReplaceText(canvas.device, "Text");
    const std::int32_t h = text.rect().height();
    // The text goes to the visible x, and its y is lowered by its own measured height h.
    EXPECT_EQ(PlainTextPasteOffset(Logo(512, 341, 10, false), text, {40, 60}),
              (LogoPoint{40, 60 + h}));
}

}  // namespace
}  // namespace vrn
