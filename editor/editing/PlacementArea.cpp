/*
 * Clamps points to a logo's page or placement area and snaps them to its grid. Each axis works on
 * its own. PlacementArea takes both axes and the snap flag from a file header. It packs the two
 * side reports into one number that XReport and YReport split again.
 */
#include "editor/editing/PlacementArea.h"

namespace vrn {

int PlacementAxis::clamp(std::int32_t& v, unsigned mode, bool snapOn) const
{
    // Page mode ignores the margins and the snap setting and always reports CLAMPED_NONE.
    if (mode & CLAMP_PAGE) {
        if (v < 0)
            v = 0;
        else if (v > size - 1)
            v = size - 1;
        return CLAMPED_NONE;
    }
    int report = CLAMPED_NONE;
    if (v < low()) {
        v = low();
        report = CLAMPED_LOW;
    } else if (v > high()) {
        v = high();
        report = CLAMPED_HIGH;
    }
    // The report describes only the area clamp; snapping below never changes it.
    if (!snapOn || (mode & CLAMP_NO_SNAP))
        return report;
    const std::int32_t g = spacing();
    // Adding half a spacing before truncating rounds to the nearest line, adding g - 1 rounds up,
    // and adding nothing rounds down.
    if (!(mode & CLAMP_ROUND_DOWN))
        v += (mode & CLAMP_ROUND_UP) ? g - 1 : g / 2;
    const std::int32_t snapped = (v / g) * g;
    // `first` is the smallest multiple of the spacing at or after the low margin. `last` is the
    // largest at or before size - highMargin, one past high(). For example, size 1000, no high
    // margin and grid 100 give last = 1000, past the page's last dot 999.
    const std::int32_t first = ((low() + g - 1) / g) * g;
    const std::int32_t last = ((size - highMargin) / g) * g;
    const std::int32_t result = snapped > first ? snapped : first;
    v = result >= last ? last : result;
    return report;
}

PlacementArea PlacementArea::FromHeader(const LogoHeader& header, bool snapToGrid)
{
    PlacementArea area;
    area.x = {header.width, static_cast<std::int32_t>(header.leftMargin),
              static_cast<std::int32_t>(header.rightMargin), header.gridX};
    area.y = {header.height, static_cast<std::int32_t>(header.topMargin),
              static_cast<std::int32_t>(header.bottomMargin), header.gridY};
    area.snap = snapToGrid;
    return area;
}

int PlacementArea::clamp(LogoPoint& point, unsigned mode) const
{
    const int xr = x.clamp(point.x, mode, snap);
    const int yr = y.clamp(point.y, mode, snap);
    // For example, x held low (1) and y held high (2) give 1 + 4 * 2 = 9.
    return xr + 4 * yr;
}

void PlacementArea::clamp(LogoRect& rect, unsigned mode) const
{
    LogoPoint a{rect.left, rect.top};
    LogoPoint b{rect.right, rect.bottom};
    clamp(a, mode);
    clamp(b, mode);
    rect = {a.x, a.y, b.x, b.y};
}

}  // namespace vrn
