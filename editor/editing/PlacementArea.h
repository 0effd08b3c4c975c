#pragma once
// Where objects may be placed on a logo and how points snap to its grid.
//
// The page is the logo, 0..size-1 on each axis. The area is the page narrowed by the margins.
// A point clamped to the area reports on which side it was held; with snapping on it then
// moves to a grid line, never before the first line inside the area and never past the last
// line inside the page (which may be one past the page's last dot).

#include "logo/LogoRecords.h"
#include "logo/RotateBounds.h"

#include <cstdint>

namespace vrn {

// Mode bits of the clamp. Mode 0 clamps to the area and snaps to the nearest grid line.
enum ClampMode : unsigned {
    CLAMP_AREA_SNAP = 0,
    CLAMP_PAGE = 1,        // to the page only: no margins, no snapping, no report
    CLAMP_NO_SNAP = 2,     // to the area, without snapping
    CLAMP_ROUND_DOWN = 4,  // snap to the grid line at or before the value
    CLAMP_ROUND_UP = 8,    // snap to the grid line at or after the value
};

// Which side held a coordinate.
enum ClampReport : int { CLAMPED_NONE = 0, CLAMPED_LOW = 1, CLAMPED_HIGH = 2 };

// One axis of the logo: its size, its two margins and its grid spacing.
struct PlacementAxis {
    std::int32_t size = 1;
    std::int32_t lowMargin = 0;
    std::int32_t highMargin = 0;
    std::int32_t grid = 100;

    std::int32_t low() const { return lowMargin; }
    std::int32_t high() const { return size - 1 - highMargin; }
    // A spacing of 0 can only come from a damaged setting; it would divide by zero, so such
    // an axis snaps to every dot.
    std::int32_t spacing() const { return grid > 0 ? grid : 1; }

    // Clamps (and snaps) `v` in place; returns the ClampReport.
    int clamp(std::int32_t& v, unsigned mode, bool snap) const;
};

struct PlacementArea {
    PlacementAxis x;
    PlacementAxis y;
    bool snap = false;

    // The logo size, margins and grid spacings of a logo file header.
    static PlacementArea FromHeader(const LogoHeader& header, bool snapToGrid);

    // Clamps both coordinates; returns x report + 4 * y report.
    int clamp(LogoPoint& point, unsigned mode) const;
    LogoPoint clamped(LogoPoint point, unsigned mode) const
    {
        clamp(point, mode);
        return point;
    }
    // Both corners, as points.
    void clamp(LogoRect& rect, unsigned mode) const;
    // The area as a rectangle of its first and last dots (inclusive corners).
    LogoRect area() const { return {x.low(), y.low(), x.high(), y.high()}; }
};

inline int XReport(int pointReport) { return pointReport % 4; }
inline int YReport(int pointReport) { return pointReport / 4; }

}  // namespace vrn
