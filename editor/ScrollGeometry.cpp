/*
 * Computes the zoom percentage, the scroll extents and steps, and the dot-to-pixel mappings of the
 * editing view. SetScrollSizes sets the unzoomed area and must run before SetZoom, which rescales
 * from totalLogical_. mapping combines the stored extents with a scroll offset, and
 * ScrollAfterZoom uses an old and a new geometry to keep the view's top-left dot in place.
 */
#include "editor/ScrollGeometry.h"

#include <algorithm>
#include <cstdlib>

namespace vrn {

int ZoomPercent(int index)
{
    // Indices outside the table are clamped: ZoomPercent(9) gives 400 and ZoomPercent(-1) gives
    // 25.
    return kZoomPercents[static_cast<std::size_t>(std::clamp(index, kMinZoomIndex, kMaxZoomIndex))];
}

void ScrollGeometry::SetScrollSizes(int width, int height)
{
    mapped_ = true;
    // An 800 x 600 page gives 810 x 610, page steps of 81 x 61 and line steps of 8 x 6.
    totalLogical_ = QSize(width + kPageShadowRoom, height + kPageShadowRoom);
    windowExtent_ = totalLogical_;
    viewportExtent_ = totalLogical_;
    totalDevice_ = totalLogical_;
    pageStep_ = totalDevice_ / 10;
    lineStep_ = QSize(pageStep_.width() / 10, pageStep_.height() / 10);
}

void ScrollGeometry::SetZoom(int numerator, int denominator)
{
    const DeviceMapping zoomed = DeviceMapping::Zoom(totalLogical_.width(), totalLogical_.height(),
                                                     numerator * 100 / std::max(denominator, 1));
    viewportExtent_ = QSize(zoomed.viewportExtX, zoomed.viewportExtY);
    const DeviceMapping now = mapping();
    totalDevice_ = QSize(std::abs(now.scaleX(totalLogical_.width())),
                         std::abs(now.scaleY(totalLogical_.height())));
    pageStep_ = QSize(totalDevice_.width() / 10, totalDevice_.height() / 10);
    lineStep_ = QSize(totalDevice_.width() / 100, totalDevice_.height() / 100);
}

QSize ScrollGeometry::scrollRange(QSize client) const
{
    return QSize(std::max(totalDevice_.width() - client.width(), 0),
                 std::max(totalDevice_.height() - client.height(), 0));
}

DeviceMapping ScrollGeometry::mapping(QPoint scroll) const
{
    DeviceMapping m;
    // Extents are kept at least 1, so an empty size never gives a zero extent in the mapping.
    m.windowExtX = std::max(windowExtent_.width(), 1);
    m.windowExtY = std::max(windowExtent_.height(), 1);
    m.viewportExtX = std::max(viewportExtent_.width(), 1);
    m.viewportExtY = std::max(viewportExtent_.height(), 1);
    m.viewportOrgX = -scroll.x();
    m.viewportOrgY = -scroll.y();
    return m;
}

QPoint ScrollGeometry::ScrollPositionOf(LogoPoint dot, QSize client) const
{
    // The mapping is taken unscrolled, so the dot's device position is itself the scroll offset
    // that brings it to the corner.
    const QPoint device = mapping().toDevice(dot);
    const QSize range = scrollRange(client);
    return QPoint(std::clamp(device.x(), 0, range.width()), std::clamp(device.y(), 0, range.height()));
}

QPoint ScrollGeometry::ScrollAfterZoom(const ScrollGeometry& before, QPoint scroll, QSize client) const
{
    // The old geometry maps the window's top-left pixel back to the dot it showed before the zoom.
    LogoPoint topLeft = before.mapping(scroll).toLogical(QPoint(0, 0));
    if (client.width() >= totalDevice_.width())
        topLeft.x = 0;
    if (client.height() >= totalDevice_.height())
        topLeft.y = 0;
    return ScrollPositionOf(topLeft, client);
}

}  // namespace vrn
