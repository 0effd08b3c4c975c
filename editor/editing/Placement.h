#pragma once
// The placement rules of one logo as a value: both axes' limits and the snap flag, so that
// the editing rules can clamp and snap without the document at hand (and tests without one).

#include "editor/PlacementArea.h"
#include "logo/LogoRecords.h"

namespace vrn {

class CVrformDoc;

struct Placement {
    AxisLimits x;
    AxisLimits y;
    bool snap = false;

    static Placement Of(const CVrformDoc& document);

    // Clamps (and snaps) both coordinates; returns x report + 4 * y report.
    int clamp(LogoPoint& point, int mode) const { return ClampPoint(point, x, y, snap, mode); }
    LogoPoint clamped(LogoPoint point, int mode) const
    {
        clamp(point, mode);
        return point;
    }
    // Both corners, as points.
    void clamp(LogoRect& rect, int mode) const
    {
        LogoPoint a{rect.left, rect.top};
        LogoPoint b{rect.right, rect.bottom};
        clamp(a, mode);
        clamp(b, mode);
        rect = {a.x, a.y, b.x, b.y};
    }
    // The area within the margins as its first and last dots (inclusive corners).
    LogoRect area() const
    {
        return {x.lowMargin, y.lowMargin, x.size - 1 - x.highMargin, y.size - 1 - y.highMargin};
    }
};

// Which side held a coordinate.
enum ClampReport : int { CLAMPED_NONE = 0, CLAMPED_LOW = 1, CLAMPED_HIGH = 2 };

inline int XReport(int pointReport) { return pointReport % 4; }
inline int YReport(int pointReport) { return pointReport / 4; }

}  // namespace vrn
