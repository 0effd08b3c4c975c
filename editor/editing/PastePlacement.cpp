#include "editor/editing/PastePlacement.h"

#include "editor/editing/SelectionGeometry.h"

namespace vrn {

LogoPoint PastePoint(const PlacementArea& area, LogoPoint windowTopLeft)
{
    return area.clamped(windowTopLeft, CLAMP_AREA_SNAP);
}

LogoPoint PastedObjectsOffset(const PlacementArea& area,
                              const std::vector<const CObElement*>& pasted,
                              LogoPoint windowTopLeft)
{
    if (pasted.empty())
        return {0, 0};
    const LogoPoint to = PastePoint(area, windowTopLeft);
    const LogoRect bounds = ReferenceOf(pasted).bounds;
    return {to.x - bounds.left, to.y - bounds.top};
}

LogoPoint SingleTextPasteOffset(const PlacementArea& area, const LogoRect& textRect)
{
    const LogoRect r = textRect.normalized();
    const LogoPoint to = area.clamped({0, 0}, CLAMP_AREA_SNAP);
    if (!area.snap)
        return {to.x - r.left, to.y - r.top};
    const std::int32_t height = r.height();
    std::int32_t bottom = to.y;
    while (bottom - height < area.y.low()) {
        std::int32_t lower = bottom + area.y.spacing() + height;
        area.y.clamp(lower, CLAMP_AREA_SNAP, true);
        // A text taller than the area can never fit; stop where it is held.
        if (lower <= bottom)
            break;
        bottom = lower;
    }
    return {to.x - r.left, bottom - r.bottom};
}

LogoPoint PlainTextPasteOffset(const PlacementArea& area, const CObElement& text,
                               LogoPoint windowTopLeft)
{
    const std::vector<const CObElement*> selection{&text};
    const LogoPoint to = PastePoint(area, windowTopLeft);
    const SelectionReference ref = ReferenceOf(selection);
    const std::int32_t height = ref.bounds.height();
    return SnappedMoveOffset(area, selection, to.x - ref.point.x,
                             to.y + height - ref.point.y);
}

}  // namespace vrn
