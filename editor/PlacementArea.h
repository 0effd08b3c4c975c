#pragma once
// Keeping points inside a logo: the page (0 to size - 1) or the placement area within the
// margins, and snapping to the grid. One rule for the document's new texts and the editing
// view's moves and resizes.

#include "logo/RotateBounds.h"

#include <cstdint>

namespace vrn {

// Mode bits of a clamp.
enum ClampMode : int {
    CLAMP_AREA = 0,        // area clamp, snapped to nearest when snapping is on
    CLAMP_PAGE = 1,        // page clamp only, nothing reported
    CLAMP_NO_SNAP = 2,     // area clamp without snapping
    CLAMP_ROUND_DOWN = 4,  // snap down
    CLAMP_ROUND_UP = 8,    // snap up
};

// One axis of the logo: size, low and high margin, grid spacing (0 is taken as 1).
struct AxisLimits {
    std::int32_t size = 0;
    std::int32_t lowMargin = 0;
    std::int32_t highMargin = 0;
    std::int32_t spacing = 1;
};

// Clamps (and snaps) `v`; 1 when it was raised to the low limit, 2 when lowered to the high
// limit, 0 otherwise (always 0 for a page clamp).
int ClampCoordinate(std::int32_t& v, const AxisLimits& axis, bool snap, int mode);

// Both axes; the report is x report + 4 x y report.
int ClampPoint(LogoPoint& point, const AxisLimits& x, const AxisLimits& y, bool snap, int mode);

}  // namespace vrn
