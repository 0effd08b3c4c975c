#include "logo/RotateBounds.h"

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

    if (deg < 90) {
        rect = {l - a1, b - a2, l + a3, b};
        origin = {0, a2 - a4};
    } else if (deg < 180) {
        rect = {l - a2, b - a3, l, b + a1};
        origin = {a2 - a4, a1 + a3};
    } else if (deg < 270) {
        rect = {l - a3, b, l + a1, b + a2};
        origin = {a1 + a3, a4};
    } else {
        rect = {l, b - a1, l + a2, b + a3};
        origin = {a4, 0};
    }
}

}  // namespace vrn
