// Clamping points into the logo and snapping them to its grid.
#include "editor/editing/Placement.h"

#include "EditingTestSupport.h"

#include <gtest/gtest.h>

namespace vrn {
namespace {

using test::Logo;

// One row of the table: the axis limits, whether snapping is on, the clamp mode, the input, the
// expected output and the expected report.
struct ClampCase {
    const char* what;
    AxisLimits axis;
    bool snap;
    int mode;
    std::int32_t in;
    std::int32_t out;
    int report;
};

TEST(Placement, ClampAndSnapOneCoordinate)
{
    const AxisLimits grid8{512, 0, 0, 8};
    const AxisLimits grid10{100, 0, 0, 10};
    // Margins 12 and 15 on 100 dots allow 12 to 84, as the cases show; with snapping, the grid
    // lines inside that range nearest its ends are 20 and 80.
    const AxisLimits margins{100, 12, 15, 10};
    const ClampCase cases[] = {
        {"nearest grid line above", grid8, true, CLAMP_AREA, 13, 16, CLAMPED_NONE},
        {"nearest grid line below", grid8, true, CLAMP_AREA, 11, 8, CLAMPED_NONE},
        {"last line is one past the page", grid10, true, CLAMP_AREA, 99, 100, CLAMPED_NONE},
        {"94 rounds down", grid10, true, CLAMP_AREA, 94, 90, CLAMPED_NONE},
        {"beyond the page is held and reported", grid10, true, CLAMP_AREA, 250, 100,
         CLAMPED_HIGH},
        {"snapping off keeps the dot", grid10, false, CLAMP_AREA, 13, 13, CLAMPED_NONE},
        {"no-snap bit keeps the dot", grid10, true, CLAMP_NO_SNAP, 13, 13, CLAMPED_NONE},
        {"round up", grid10, true, CLAMP_ROUND_UP, 11, 20, CLAMPED_NONE},
        {"round down", grid10, true, CLAMP_ROUND_DOWN, 19, 10, CLAMPED_NONE},
        {"low margin holds", margins, false, CLAMP_AREA, 3, 12, CLAMPED_LOW},
        {"high margin holds", margins, false, CLAMP_AREA, 90, 84, CLAMPED_HIGH},
        {"first line inside the margin", margins, true, CLAMP_AREA, 3, 20, CLAMPED_LOW},
        {"last line inside the margin", margins, true, CLAMP_AREA, 90, 80, CLAMPED_HIGH},
        {"page clamp ignores margins", margins, true, CLAMP_PAGE, -5, 0, CLAMPED_NONE},
        {"page clamp to the last dot", margins, true, CLAMP_PAGE, 130, 99, CLAMPED_NONE},
        {"grid 0 snaps to every dot", AxisLimits{100, 0, 0, 0}, true, CLAMP_AREA, 37, 37,
         CLAMPED_NONE},
    };
    for (const ClampCase& c : cases) {
        std::int32_t v = c.in;
        // ClampCoordinate rewrites v in place and returns which side, if any, held it.
        EXPECT_EQ(ClampCoordinate(v, c.axis, c.snap, c.mode), c.report) << c.what;
        EXPECT_EQ(v, c.out) << c.what;
    }
}

TEST(Placement, PointReportCombinesBothAxes)
{
    const Placement area = Logo(200, 100, 10, true, 5);
    LogoPoint p{-3, 140};
    // -3 falls below the 5-dot margin and is held low, then snapped to 10; 140 passes 94 and is
    // held high, then snapped to 90; the report adds x's flag to four times y's.
    EXPECT_EQ(area.clamp(p, CLAMP_AREA), CLAMPED_LOW + 4 * CLAMPED_HIGH);
    EXPECT_EQ(p, (LogoPoint{10, 90}));
    EXPECT_EQ(area.area(), (LogoRect{5, 5, 194, 94}));
}

}  // namespace
}  // namespace vrn
