/*
 * Works out, in logo dots, which objects lie under the pointer or inside a rubber band, and how a
 * dragged selection moves and resizes. The move functions take the selection as SelectedObjects
 * builds it and reduce it with ReferenceOf to one point and one rectangle. SnappedMoveOffset then
 * fits that point and rectangle into the Placement area one axis at a time, while LimitMoveToArea
 * keeps the union of the objects' inflated rectangles on the page. ResizeRect works on one
 * rectangle alone: it moves the sides under a handle and keeps corner drags proportional.
 */
#include "editor/editing/SelectionGeometry.h"

#include "logo/ObText.h"

#include <algorithm>
#include <cmath>

namespace vrn {

CObElement* ObjectAt(const LogoObjectList& objects, std::int32_t x, std::int32_t y)
{
    // The first hit wins, so the order of the list decides which of two overlapping objects is
    // taken.
    for (const auto& object : objects)
        if (object->HitTest(x, y))
            return object.get();
    return nullptr;
}

std::vector<CObElement*> ObjectsInRubberBand(const LogoObjectList& objects, LogoPoint a,
                                             LogoPoint b)
{
    std::vector<CObElement*> taken;
    // The two corners may come in any order; normalized puts left and top first, so a drag up and
    // to the left works like one down and to the right.
    const LogoRect band = LogoRect{a.x, a.y, b.x, b.y}.normalized();
    // A click without a drag spans no area and takes nothing.
    if (band.width() <= 0 || band.height() <= 0)
        return taken;
    for (const auto& object : objects)
        if (InsideRubberBand(*object, band))
            taken.push_back(object.get());
    return taken;
}

std::vector<const CObElement*> SelectedObjects(const std::vector<CObElement*>& selection)
{
    return {selection.begin(), selection.end()};
}

bool InsideRubberBand(const CObElement& object, const LogoRect& band)
{
    LogoRect box = object.GetRect(RECT_NORMALIZED);
    // Half the pen width, rounded up, is added on every side: a line width of 3 widens the box by
    // 2 dots each way.
    box.inflate((object.record().lineWidth + 1) / 2);
    // Right and bottom compare with <, so an object that touches the band's right or bottom edge
    // stays out.
    return box.left >= band.left && box.right < band.right && box.top >= band.top &&
           box.bottom < band.bottom;
}

SelectionReference ReferenceOf(const std::vector<const CObElement*>& selection)
{
    SelectionReference reference;
    if (selection.empty())
        return reference;
    const LogoRect first = selection.front()->GetRect(RECT_NORMALIZED);
    const bool text = dynamic_cast<const CObText*>(selection.front()) != nullptr;
    // A text's reference is its bottom-left corner; any other object's is its top-left.
    reference.point = {first.left, text ? first.bottom : first.top};
    reference.bounds = first;
    // The first object is visited again here, which changes nothing. Left and right are taken
    // together from the left-most object, and top and bottom from the top-most one; on a tie the
    // earlier object keeps its place.
    for (const CObElement* object : selection) {
        const LogoRect r = object->GetRect(RECT_NORMALIZED);
        if (r.left < reference.bounds.left) {
            reference.bounds.left = r.left;
            reference.bounds.right = r.right;
        }
        if (r.top < reference.bounds.top) {
            reference.bounds.top = r.top;
            reference.bounds.bottom = r.bottom;
        }
    }
    return reference;
}

namespace {

// One axis of the snapped move: `target` was clamped and snapped with `report`; the bounds'
// sides (low, high) must stay between the area's `areaLow` and `areaHigh`.
std::int32_t FitAxis(const AxisLimits& axis, bool snap, std::int32_t reference,
                     std::int32_t target, int report, std::int32_t boundsLow,
                     std::int32_t boundsHigh)
{
    const std::int32_t areaLow = axis.lowMargin;
    // The highest coordinate the bounds may reach, with size - 1 as the last dot.
    const std::int32_t areaHigh = axis.size - 1 - axis.highMargin;
    auto lowAfter = [&](std::int32_t t) { return boundsLow + (t - reference); };
    auto highAfter = [&](std::int32_t t) { return boundsHigh + (t - reference); };
    // Example: areaLow 10, reference 50, boundsLow 40, target 15. The low side would land at 5, so
    // target becomes 10 + 50 - 40 = 20 and the low side sits on 10.
    if (report == CLAMPED_LOW || lowAfter(target) < areaLow) {
        target = areaLow + reference - boundsLow;
        // The shifted target is clamped and snapped again, rounding up. If that reports the high
        // side, or the high side now spills out, the selection does not fit the area and the
        // target falls back to areaLow.
        if (ClampCoordinate(target, axis, snap, CLAMP_ROUND_UP) == CLAMPED_HIGH ||
            highAfter(target) > areaHigh)
            target = areaLow;
    } else if (report == CLAMPED_HIGH || highAfter(target) > areaHigh) {
        target = areaHigh + reference - boundsHigh;
        if (ClampCoordinate(target, axis, snap, CLAMP_ROUND_DOWN) == CLAMPED_LOW ||
            lowAfter(target) < areaLow)
            target = areaLow;
    }
    return target;
}

}  // namespace

LogoPoint SnappedMoveOffset(const Placement& area,
                            const std::vector<const CObElement*>& selection, std::int32_t dx,
                            std::int32_t dy)
{
    if (selection.empty())
        return {dx, dy};
    const SelectionReference ref = ReferenceOf(selection);
    LogoPoint target{ref.point.x + dx, ref.point.y + dy};
    // The area clamps and snaps both axes in one call; XReport and YReport split its combined
    // report per axis below.
    const int report = area.clamp(target, CLAMP_AREA);
    target.x = FitAxis(area.x, area.snap, ref.point.x, target.x, XReport(report),
                       ref.bounds.left, ref.bounds.right);
    target.y = FitAxis(area.y, area.snap, ref.point.y, target.y, YReport(report),
                       ref.bounds.top, ref.bounds.bottom);
    // The result is the change of the reference point, an offset and not a position.
    return {target.x - ref.point.x, target.y - ref.point.y};
}

LogoPoint LimitMoveToArea(const Placement& area,
                          const std::vector<const CObElement*>& selection, std::int32_t dx,
                          std::int32_t dy)
{
    if (selection.empty())
        return {dx, dy};
    // Unlike ReferenceOf, this takes the full union of the inflated rectangles, pens included.
    LogoRect u = selection.front()->GetRect(RECT_INFLATED);
    for (const CObElement* object : selection) {
        const LogoRect r = object->GetRect(RECT_INFLATED);
        u = {std::min(u.left, r.left), std::min(u.top, r.top), std::max(u.right, r.right),
             std::max(u.bottom, r.bottom)};
    }
    auto limit = [](std::int32_t d, const AxisLimits& axis, std::int32_t low,
                    std::int32_t high) {
        // Example: size 400, highMargin 8, union right 380: a move to the right is held to 400 -
        // 388 = 12 dots.
        if (d > 0)
            return std::min(d, axis.size - (high + axis.highMargin));
        // A move to the left is held to lowMargin - low, which is zero or less while the union
        // starts inside the margin.
        if (d < 0)
            return std::max(d, axis.lowMargin - low);
        return d;
    };
    return {limit(dx, area.x, u.left, u.right), limit(dy, area.y, u.top, u.bottom)};
}

namespace {

// The moving side keeps at least one dot to the fixed side, on the side it started on.
// `greaterSide` says which side a side without any width counts as.
std::int32_t KeepApart(std::int32_t moved, std::int32_t original, std::int32_t fixed,
                       bool greaterSide)
{
    // A side of zero width counts as beyond the fixed side when greaterSide is set; bottom and
    // right pass true, top and left pass false. Example: moved 30, original 50, fixed 40 gives
    // max(30, 41) = 41.
    const bool beyond = original > fixed || (original == fixed && greaterSide);
    return beyond ? std::max(moved, fixed + 1) : std::min(moved, fixed - 1);
}

struct CornerSides {
    bool movesLeft;
    bool movesTop;
};

}  // namespace

LogoRect ResizeRect(const LogoRect& rect, int handle, LogoPoint pointer)
{
    LogoRect r = rect;
    switch (handle) {
    case HANDLE_TOP:
        r.top = KeepApart(pointer.y, rect.top, rect.bottom, false);
        return r;
    case HANDLE_BOTTOM:
        r.bottom = KeepApart(pointer.y, rect.bottom, rect.top, true);
        return r;
    case HANDLE_LEFT:
        r.left = KeepApart(pointer.x, rect.left, rect.right, false);
        return r;
    case HANDLE_RIGHT:
        r.right = KeepApart(pointer.x, rect.right, rect.left, true);
        return r;
    case HANDLE_TOP_LEFT:
    case HANDLE_BOTTOM_RIGHT:
    case HANDLE_TOP_RIGHT:
    case HANDLE_BOTTOM_LEFT:
        break;
    // An unknown handle code leaves the rectangle unchanged.
    default:
        return r;
    }
    // Left corners move the left side and top corners the top side; the other side of each axis
    // stays fixed.
    const CornerSides sides{handle == HANDLE_TOP_LEFT || handle == HANDLE_BOTTOM_LEFT,
                            handle == HANDLE_TOP_LEFT || handle == HANDLE_TOP_RIGHT};
    std::int32_t& movingX = sides.movesLeft ? r.left : r.right;
    std::int32_t& movingY = sides.movesTop ? r.top : r.bottom;
    const std::int32_t fixedX = sides.movesLeft ? rect.right : rect.left;
    const std::int32_t fixedY = sides.movesTop ? rect.bottom : rect.top;
    const std::int32_t sizeX = movingX - fixedX;  // signed: an unnormalised rectangle works too
    const std::int32_t sizeY = movingY - fixedY;
    // A rectangle collapsed to a point on both axes gives no proportion at all.
    if (sizeX == 0 && sizeY == 0)
        return r;
    // A side without width gives no proportion; the other one decides alone.
    const double horizontal =
        sizeX != 0 ? double(pointer.x - fixedX) / double(sizeX) : HUGE_VAL;
    const double vertical = sizeY != 0 ? double(pointer.y - fixedY) / double(sizeY) : HUGE_VAL;
    // Held in single precision on purpose: the stored sizes of resized pictures depend on it
    // (0.8f is a little above 0.8, so 100 - 100 * 0.8f truncates to 19).
    const float factor = static_cast<float>(vertical <= horizontal ? vertical : horizontal);
    // The cast truncates toward zero.
    const std::int32_t newX = static_cast<std::int32_t>(fixedX + double(sizeX) * double(factor));
    const std::int32_t newY = static_cast<std::int32_t>(fixedY + double(sizeY) * double(factor));
    // movingX and movingY still hold the old sides here, so each side stays on the side of the
    // fixed one where it started, at least one dot away.
    movingX = KeepApart(newX, movingX, fixedX, !sides.movesLeft);
    movingY = KeepApart(newY, movingY, fixedY, !sides.movesTop);
    return r;
}

}  // namespace vrn
