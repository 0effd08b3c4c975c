/*
 * Works out where pasted objects land, as offsets to add to their coordinates. Each target point
 * is clamped to the placement area, and snapped when the logo snaps to its grid. Objects from the
 * editor's block align their bounds' top-left with the visible top-left. A single text aligns with
 * the area's first grid point. A text from another program is moved and snapped like a dragged
 * selection.
 */
#include "editor/editing/PastePlacement.h"

#include "editor/editing/SelectionGeometry.h"

#include <algorithm>

namespace vrn {

LogoPoint PastePoint(const Placement& area, LogoPoint windowTopLeft)
{
    return area.clamped(windowTopLeft, CLAMP_AREA);
}

LogoPoint PastedObjectsOffset(const Placement& area,
                              const std::vector<const CObElement*>& pasted,
                              LogoPoint windowTopLeft)
{
    // With nothing pasted there are no bounds to align, so the offset is zero.
    if (pasted.empty())
        return {0, 0};
    const LogoPoint to = PastePoint(area, windowTopLeft);
    const LogoRect bounds = ReferenceOf(pasted).bounds;
    // For example, a paste point of (300, 200) and bounds starting at (120, 450) give the offset
    // (180, -250).
    return {to.x - bounds.left, to.y - bounds.top};
}

LogoPoint SingleTextPasteOffset(const Placement& area, const LogoRect& textRect)
{
    const LogoRect r = textRect.normalized();
    // Clamping the page origin gives the area's top-left, snapped to the first grid line inside it
    // when snapping is on.
    const LogoPoint to = area.clamped({0, 0}, CLAMP_AREA);
    if (!area.snap)
        return {to.x - r.left, to.y - r.top};
    const std::int32_t height = r.height();
    std::int32_t bottom = to.y;
    // The text's top is `bottom - height`. While it lies above the area, the bottom steps one grid
    // spacing plus the text's height further down, clamped and snapped again.
    while (bottom - height < area.y.lowMargin) {
        std::int32_t lower = bottom + std::max(area.y.spacing, 1) + height;
        ClampCoordinate(lower, area.y, true, CLAMP_AREA);
        // A text taller than the area can never fit; stop where it is held.
        if (lower <= bottom)
            break;
        bottom = lower;
    }
    return {to.x - r.left, bottom - r.bottom};
}

LogoPoint PlainTextPasteOffset(const Placement& area, const CObElement& text,
                               LogoPoint windowTopLeft)
{
    const std::vector<const CObElement*> selection{&text};
    const LogoPoint to = PastePoint(area, windowTopLeft);
    const SelectionReference ref = ReferenceOf(selection);
    const std::int32_t height = ref.bounds.height();
    // Adding the height to the target y puts the reference point one text height below the paste
    // point; SnappedMoveOffset then snaps it as a drag would.
    return SnappedMoveOffset(area, selection, to.x - ref.point.x,
                             to.y + height - ref.point.y);
}

}  // namespace vrn
