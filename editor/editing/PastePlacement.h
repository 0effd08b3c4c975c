#pragma once
// Where pasted objects land. Objects from the editor's own clipboard block go to the top-left
// of the visible part of the logo, a single text to the top-left of the area, and a text from
// another program to the visible top-left with its letters standing on the grid.

#include "editor/editing/Placement.h"
#include "logo/ObElement.h"

#include <vector>

namespace vrn {

// The point pasted objects are put at: `windowTopLeft` (the dot at the window's top-left
// pixel) clamped to the area and snapped.
LogoPoint PastePoint(const Placement& area, LogoPoint windowTopLeft);

// The offset that brings the top-left of the pasted selection's bounds to the paste point.
LogoPoint PastedObjectsOffset(const Placement& area,
                              const std::vector<const CObElement*>& pasted,
                              LogoPoint windowTopLeft);

// The offset for a single text pasted from the editor's block, whose rectangle is
// `textRect`: its top-left to the area's first grid point; with snapping on, its bottom on
// the grid and its top inside the area (when the area is tall enough).
LogoPoint SingleTextPasteOffset(const Placement& area, const LogoRect& textRect);

// The offset for a text made from another program's text: its top at the visible top-left,
// then moved and snapped like a dragged selection.
LogoPoint PlainTextPasteOffset(const Placement& area, const CObElement& text,
                               LogoPoint windowTopLeft);

}  // namespace vrn
