#pragma once
// Objects and logos for the editing tests.

#include "editor/editing/Placement.h"
#include "logo/ObImage.h"

#include <memory>

namespace vrn::test {

// An image object without a picture: geometry is all these tests need of it.
inline std::unique_ptr<CObImage> Box(std::int32_t left, std::int32_t top, std::int32_t right,
                                     std::int32_t bottom, std::uint16_t lineWidth = 0)
{
    ElementRecord record;
    record.type = OBJ_IMAGE;
    record.rect = {left, top, right, bottom};
    record.lineWidth = lineWidth;
    return std::make_unique<CObImage>(record);
}

inline Placement Logo(std::int32_t w, std::int32_t h, std::int32_t grid, bool snap,
                      std::int32_t margin = 0)
{
    Placement area;
    area.x = {w, margin, margin, grid};
    area.y = {h, margin, margin, grid};
    area.snap = snap;
    return area;
}

}  // namespace vrn::test
