/*
 * Builds a Placement from the document's axis limits and snap setting.
 */
#include "editor/editing/Placement.h"

#include "editor/VrformDoc.h"

namespace vrn {

Placement Placement::Of(const CVrformDoc& document)
{
    return {document.XLimits(), document.YLimits(), document.snapToGrid()};
}

}  // namespace vrn
