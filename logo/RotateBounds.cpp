#include "logo/RotateBounds.h"

#include "platform/Wrapping.h"

#include <cmath>

namespace vrn {
namespace {

// Both programs must land on the same dot, so the constant and the truncations are fixed.
constexpr double kRadiansPerDegree = 0.017453292519444445;

std::int32_t Truncate(double value) { return static_cast<std::int32_t>(std::trunc(value)); }

}  // namespace

void RotateBounds(std::int32_t cx, std::int32_t cy, std::int32_t escapement, LogoRect& rect,
                  LogoPoint& origin)
{
    const std::int32_t turn = ((escapement % 3600) + 3600) % 3600;
    const std::int32_t deg = turn / 10;
    const double theta = (deg % 90) * kRadiansPerDegree;
    const double s = std::sin(theta);
    const double c = std::cos(theta);
    const double w = cx;
    const double h = cy;
    const std::int32_t a1 = Truncate(s * h);
    const std::int32_t a2 = Truncate(c * h + s * w);
    const std::int32_t a3 = Truncate(c * w);
    const std::int32_t a4 = Truncate(c * h);
    const std::int32_t l = rect.left;
    const std::int32_t b = rect.bottom;

    // Rectangles read from a file may lie anywhere; their sums wrap as the format's always did.
    const auto add = WrapAdd;
    const auto sub = WrapSub;
    if (deg < 90) {
        rect = {sub(l, a1), sub(b, a2), add(l, a3), b};
        origin = {0, sub(a2, a4)};
    } else if (deg < 180) {
        rect = {sub(l, a2), sub(b, a3), l, add(b, a1)};
        origin = {sub(a2, a4), add(a1, a3)};
    } else if (deg < 270) {
        rect = {sub(l, a3), b, add(l, a1), add(b, a2)};
        origin = {add(a1, a3), a4};
    } else {
        rect = {l, sub(b, a1), add(l, a2), add(b, a3)};
        origin = {a4, 0};
    }
}

}  // namespace vrn
