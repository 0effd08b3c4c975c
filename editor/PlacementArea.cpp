/*
 * Clamps a coordinate either to the page or to the placement area inside the margins, and
 * optionally snaps it to the grid; ClampPoint applies the same rule to both axes and packs the two
 * reports into one number.
 */
#include "editor/PlacementArea.h"

#include <algorithm>

namespace vrn {

int ClampCoordinate(std::int32_t& v, const AxisLimits& axis, bool snap, int mode)
{
    if (mode & CLAMP_PAGE) {
        v = std::clamp(v, 0, std::max(axis.size - 1, 0));
        return 0;
    }
    const std::int32_t low = axis.lowMargin;
    const std::int32_t high = axis.size - 1 - axis.highMargin;
    int report = 0;
    if (v < low) {
        v = low;
        report = 1;
    } else if (v > high) {
        v = high;
        report = 2;
    }
    if (!snap || (mode & CLAMP_NO_SNAP))
        return report;
    // A spacing of 0 can only come from a damaged setting; one dot steps through everything.
    const std::int32_t g = std::max(axis.spacing, 1);
    if (!(mode & CLAMP_ROUND_DOWN))
        v += (mode & CLAMP_ROUND_UP) ? g - 1 : g / 2;
    // Example with size 1000, margins 15 and 20 and spacing 100: v = 5 is raised to 15 (report 1),
    // 15 + 50 snaps to 0, first is 100 and last is 900, so v ends at 100.
    const std::int32_t snapped = v / g * g;
    const std::int32_t first = (low + g - 1) / g * g;
    const std::int32_t last = (axis.size - axis.highMargin) / g * g;
    const std::int32_t larger = std::max(snapped, first);
    v = larger >= last ? last : larger;
    return report;
}

int ClampPoint(LogoPoint& point, const AxisLimits& x, const AxisLimits& y, bool snap, int mode)
{
    const int xReport = ClampCoordinate(point.x, x, snap, mode);
    const int yReport = ClampCoordinate(point.y, y, snap, mode);
    // x raised (1) and y lowered (2) report 1 + 8 = 9.
    return xReport + 4 * yReport;
}

}  // namespace vrn
