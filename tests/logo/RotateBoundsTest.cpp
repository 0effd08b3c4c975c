/*
 * RotateBounds receives a text width and height, an escapement in tenths of a degree, and the flat
 * text box. It replaces the box with the bounds of the turned text about its left-bottom anchor
 * and sets the drawing origin relative to the new box. Expected values are computed here with the
 * same angle factor and truncation, one case per quadrant plus wrapped and negative angles.
 */
#include "logo/RotateBounds.h"

#include <gtest/gtest.h>

#include <cmath>

namespace vrn {
namespace {

struct RotateCase {
    std::int32_t escapement;
    LogoRect rect;
    LogoPoint origin;
};

TEST(RotateBounds, QuadrantTableForAWideTextBox)
{
    // Text box with left 100, bottom 200; text 60 wide and 20 high.
    constexpr std::int32_t W = 60;
    constexpr std::int32_t H = 20;
    // The factor lies slightly below pi / 180, so s30 * H falls just under 10 and truncates to a1
    // = 9. The others are a2 = trunc(17.32 + 29.99) = 47, a3 = 51 and a4 = 17.
    const double s30 = std::sin(30 * 0.017453292519444445);
    const double c30 = std::cos(30 * 0.017453292519444445);
    const std::int32_t a1 = static_cast<std::int32_t>(s30 * H);
    const std::int32_t a2 = static_cast<std::int32_t>(c30 * H + s30 * W);
    const std::int32_t a3 = static_cast<std::int32_t>(c30 * W);
    const std::int32_t a4 = static_cast<std::int32_t>(c30 * H);
    // Escapements wrap modulo 3600: 4500 matches 900, and -900 matches 2700.
    const RotateCase cases[] = {
        {0, {100, 180, 160, 200}, {0, 0}},
        {900, {100 - H, 200 - W, 100, 200}, {0, W}},
        {1800, {100 - W, 200, 100, 200 + H}, {W, H}},
        {2700, {100, 200, 100 + H, 200 + W}, {H, 0}},
        {300, {100 - a1, 200 - a2, 100 + a3, 200}, {0, a2 - a4}},
        {1200, {100 - a2, 200 - a3, 100, 200 + a1}, {a2 - a4, a1 + a3}},
        {2100, {100 - a3, 200, 100 + a1, 200 + a2}, {a1 + a3, a4}},
        {3000, {100, 200 - a1, 100 + a2, 200 + a3}, {a4, 0}},
        {3600 + 900, {100 - H, 200 - W, 100, 200}, {0, W}},
        {-900, {100, 200, 100 + H, 200 + W}, {H, 0}},
        {905, {100 - H, 200 - W, 100, 200}, {0, W}},  // tenths below a degree do not count
    };
    for (const RotateCase& c : cases) {
        SCOPED_TRACE(c.escapement);
        LogoRect rect{100, 180, 160, 200};
        // Each case starts from the same flat box and a junk origin of (7, 7), so the call must
        // overwrite both.
        LogoPoint origin{7, 7};
        RotateBounds(W, H, c.escapement, rect, origin);
        EXPECT_EQ(rect, c.rect);
        EXPECT_EQ(origin, c.origin);
    }
}

TEST(RotateBounds, TruncatesTowardsZero)
{
    // 45 degrees, 10 x 10: s = c = 0.7071...; A1 = 7, A2 = trunc(14.14) = 14, A3 = 7, A4 = 7.
    LogoRect rect{0, 0, 10, 10};
    LogoPoint origin;
    // At 45 degrees the first-quadrant pattern applies with bottom 10: {0 - 7, 10 - 14, 0 + 7, 10}
    // gives {-7, -4, 7, 10}, and the origin is (0, 14 - 7).
    RotateBounds(10, 10, 450, rect, origin);
    EXPECT_EQ(rect, (LogoRect{-7, -4, 7, 10}));
    EXPECT_EQ(origin, (LogoPoint{0, 7}));
}

}  // namespace
}  // namespace vrn
