#pragma once
// The one rule by which the editor and the tool place rotated text: the text turns
// counter-clockwise about the bottom-left corner of its box, and the box that encloses the
// turned text becomes the object's rectangle, with the point where drawing starts inside it.

#include "logo/LogoRecords.h"

#include <cstdint>

namespace vrn {

struct LogoPoint {
    std::int32_t x = 0;
    std::int32_t y = 0;
    bool operator==(const LogoPoint&) const = default;
};

// `rect` comes in as the text box (its left and bottom are the anchor) and leaves as the
// enclosing rectangle of the text of width cx and height cy turned by `escapement` tenths of
// a degree; `origin` receives the drawing origin relative to the new rectangle's top-left.
// A negative escapement counts as the same turn expressed positively (-900 is 2700).
void RotateBounds(std::int32_t cx, std::int32_t cy, std::int32_t escapement, LogoRect& rect,
                  LogoPoint& origin);

}  // namespace vrn
