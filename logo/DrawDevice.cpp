/*
 * Implements DeviceMapping's per-axis mapping between logo dots and device pixels in integer
 * arithmetic, rounding to nearest. Zoom builds a mapping from a percentage, scaleX and scaleY map
 * sizes, toDevice adds the viewport origin after scaling, and toLogical runs the mapping
 * backwards. The rectangle overload maps both corners, orders them, and clamps the spans so that
 * QRect can hold them.
 */
#include "logo/DrawDevice.h"

#include "platform/Wrapping.h"

#include <algorithm>
#include <cstdlib>
#include <limits>

namespace vrn {
namespace {

// value * numerator / denominator rounded to nearest, halves away from zero.
std::int32_t MulDivRound(std::int64_t value, std::int64_t numerator, std::int64_t denominator)
{
    // A zero denominator yields 0 rather than dividing by zero.
    if (denominator == 0)
        return 0;
    const std::int64_t product = value * numerator;
    const std::int64_t half = std::llabs(denominator) / 2;
    const bool negative = (product < 0) != (denominator < 0);
    // Rounding the magnitude and then applying the sign sends halves away from zero: 7 x 3 / 2
    // gives (21 + 1) / 2 = 11, and -7 x 3 / 2 gives -11.
    const std::int64_t magnitude = (std::llabs(product) + half) / std::llabs(denominator);
    return static_cast<std::int32_t>(negative ? -magnitude : magnitude);
}

// The extent of a rectangle that starts at `from`, held where its far edge still fits an int:
// corners read from a file may lie at the two ends of the int range.
int SpanFrom(int from, std::int64_t difference)
{
    // Room is the count of ints from `from` up to INT_MAX, so QRect's right edge (left + width -
    // 1) stays within int. For example, from = INT_MAX - 9 gives room 10. The outer clamp to
    // INT_MAX matters when from is negative and room would exceed it.
    const std::int64_t room = std::int64_t{std::numeric_limits<int>::max()} - from + 1;
    return static_cast<int>(std::min({std::abs(difference), room, std::int64_t{std::numeric_limits<int>::max()}}));
}

}  // namespace

DeviceMapping DeviceMapping::Zoom(std::int32_t extentX, std::int32_t extentY,
                                  std::int32_t percent)
{
    DeviceMapping mapping;
    // Extents are at least 1, so no scale ever divides by zero. With extent 110 and percent 150
    // the viewport extent is 165. Percent 0 would give 0, which is raised to 1.
    mapping.windowExtX = std::max(extentX, 1);
    mapping.windowExtY = std::max(extentY, 1);
    mapping.viewportExtX = std::max(MulDivRound(mapping.windowExtX, percent, 100), 1);
    mapping.viewportExtY = std::max(MulDivRound(mapping.windowExtY, percent, 100), 1);
    return mapping;
}

std::int32_t DeviceMapping::scaleX(std::int32_t logical) const
{
    return MulDivRound(logical, viewportExtX, windowExtX);
}

std::int32_t DeviceMapping::scaleY(std::int32_t logical) const
{
    return MulDivRound(logical, viewportExtY, windowExtY);
}

QPoint DeviceMapping::toDevice(std::int32_t x, std::int32_t y) const
{
    // The offset is scaled first and the origin added afterwards, matching device = logical *
    // viewport / window + origin.
    return {WrapAdd(scaleX(x), viewportOrgX), WrapAdd(scaleY(y), viewportOrgY)};
}

LogoPoint DeviceMapping::toLogical(const QPoint& device) const
{
    // The inverse subtracts the origin and then scales by window / viewport. Both directions
    // round, so a round trip can move by a unit: with window 3 and viewport 2, logical 1 maps to
    // device 1, which maps back to 2.
    return {MulDivRound(device.x() - viewportOrgX, windowExtX, viewportExtX),
            MulDivRound(device.y() - viewportOrgY, windowExtY, viewportExtY)};
}

QRect DeviceMapping::toDevice(const LogoRect& rect) const
{
    const QPoint a = toDevice(rect.left, rect.top);
    const QPoint b = toDevice(rect.right, rect.bottom);
    // Taking the smaller corner normalises the rectangle even when its logical corners are
    // reversed.
    const int left = std::min(a.x(), b.x());
    const int top = std::min(a.y(), b.y());
    // The differences are taken in 64 bits because the two corners may lie at opposite ends of the
    // int range.
    return QRect(left, top, SpanFrom(left, std::int64_t{b.x()} - a.x()), SpanFrom(top, std::int64_t{b.y()} - a.y()));
}

bool DeviceMapping::isIdentity() const
{
    // Equal extents suffice, not extents of 1, so Zoom at 100 percent with no origin counts as
    // identity.
    return windowExtX == viewportExtX && windowExtY == viewportExtY && viewportOrgX == 0 &&
           viewportOrgY == 0;
}

}  // namespace vrn
