#pragma once
// The drawing surface of the objects: a 32-bit image in device pixels, the mapping from logo
// dots (logical units) to its pixels, and the host that is told about repaints.
//
// The mapping is the anisotropic one of the editor's views: device = (logical * viewport
// extent / window extent) + viewport origin, rounded to nearest, per axis. The tool and the
// tests use the identity (one pixel per dot).

#include "logo/LogoRecords.h"
#include "logo/ObjectHost.h"
#include "logo/RotateBounds.h"

#include <QImage>
#include <QPoint>
#include <QRect>

#include <cstdint>

namespace vrn {

struct DeviceMapping {
    std::int32_t windowExtX = 1;
    std::int32_t windowExtY = 1;
    std::int32_t viewportExtX = 1;
    std::int32_t viewportExtY = 1;
    std::int32_t viewportOrgX = 0;
    std::int32_t viewportOrgY = 0;

    // Zoom by percent over a logical area of `extent` units (the view uses the logo size + 10).
    static DeviceMapping Zoom(std::int32_t extentX, std::int32_t extentY, std::int32_t percent);

    QPoint toDevice(std::int32_t x, std::int32_t y) const;
    QPoint toDevice(LogoPoint point) const { return toDevice(point.x, point.y); }
    LogoPoint toLogical(const QPoint& device) const;
    // The device rectangle spanned by the two corners of `rect`, normalised; right and bottom
    // exclusive, as the logical rectangle.
    QRect toDevice(const LogoRect& rect) const;
    // Sizes only: the same mapping without the origin.
    std::int32_t scaleX(std::int32_t logical) const;
    std::int32_t scaleY(std::int32_t logical) const;
    bool isIdentity() const;
};

struct DrawDevice {
    QImage* surface = nullptr;  // Format_RGB32 or Format_ARGB32(_Premultiplied)
    DeviceMapping mapping;
    ObjectHost* host = nullptr;
    // False for a device that cannot stretch device-independent pictures; every Qt surface
    // can, so this only exists to keep the two drawing routes of image objects apart.
    bool stretchesPictures = true;

    void invalidate(const QRect& deviceRect) const
    {
        if (host)
            host->invalidate(deviceRect);
    }
    void surfaceChanged(const QRect& deviceRect) const
    {
        if (host)
            host->surfaceChanged(deviceRect);
    }
};

}  // namespace vrn
