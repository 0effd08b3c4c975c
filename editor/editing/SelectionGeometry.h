#pragma once
// Geometry of the objects under the pointer and of the selection: hit testing, the rubber
// band, the reference a selection is moved and snapped by, the clamp of a move, and the
// proportional resize of a rectangle by its handles.

#include "editor/editing/Placement.h"
#include "logo/LogoFileIo.h"
#include "logo/ObElement.h"

#include <cstdint>
#include <vector>

namespace vrn {

// The front-most object (the list runs front-most first) hit at (x, y), or null.
CObElement* ObjectAt(const LogoObjectList& objects, std::int32_t x, std::int32_t y);

// Whether the object lies wholly inside the rubber band `band` (normalised), its pen
// included; right and bottom must stay inside the band's right and bottom.
bool InsideRubberBand(const CObElement& object, const LogoRect& band);

// The objects inside the rubber band spanned by `a` and `b`, in list order; none for a band
// without area.
std::vector<CObElement*> ObjectsInRubberBand(const LogoObjectList& objects, LogoPoint a,
                                             LogoPoint b);

// What moves and snaps a selection: the point that lands on the grid (the first selected
// object's top-left, a text's bottom-left, where its letters stand) and the rectangle of the
// left-most and top-most objects (not their union).
struct SelectionReference {
    LogoPoint point;
    LogoRect bounds;
};

// `selection` runs most recently selected first and holds at least one object.
SelectionReference ReferenceOf(const std::vector<const CObElement*>& selection);

// The offset that moves the selection by about (dx, dy) with its reference on the grid and
// its bounds inside the area; (dx, dy) itself when nothing is selected.
LogoPoint SnappedMoveOffset(const Placement& area,
                            const std::vector<const CObElement*>& selection, std::int32_t dx,
                            std::int32_t dy);

// (dx, dy) limited so that the selection, pens included, stays on the page inside the
// margins.
LogoPoint LimitMoveToArea(const Placement& area,
                          const std::vector<const CObElement*>& selection, std::int32_t dx,
                          std::int32_t dy);

// `rect` with the side(s) of `handle` (HandleCode) dragged to `pointer`; the opposite corner
// or side stays. Corner handles keep the proportions. A moving side never reaches the fixed
// one: the rectangle keeps at least one dot.
LogoRect ResizeRect(const LogoRect& rect, int handle, LogoPoint pointer);

// The selection as the functions above take it.
std::vector<const CObElement*> SelectedObjects(const std::vector<CObElement*>& selection);

}  // namespace vrn
