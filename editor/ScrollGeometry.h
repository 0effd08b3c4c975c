#pragma once
// The arithmetic of a zooming, scrolling view, apart from its window: the zoom table, the
// scroll sizes and steps, and where a zoom change scrolls to. Sizes are logo dots (logical)
// or pixels (device); the scrollable area is the logo plus 10 dots to the right and below,
// room for the page's shadow.

#include "logo/DrawDevice.h"

#include <QPoint>
#include <QSize>

#include <array>

namespace vrn {

inline constexpr std::array<int, 6> kZoomPercents{25, 50, 75, 100, 200, 400};
inline constexpr int kMinZoomIndex = 0;
inline constexpr int kMaxZoomIndex = 5;
inline constexpr int kDefaultZoomIndex = 3;
// The percent of a zoom index, the index limited to the table.
int ZoomPercent(int index);

// Room right of and below the page for its shadow.
inline constexpr int kPageShadowRoom = 10;

class ScrollGeometry {
public:
    // The page of `width` x `height` dots at 1:1; the steps are a tenth and a hundredth of it.
    void SetScrollSizes(int width, int height);
    // The same area at numerator / denominator (rounded to nearest).
    void SetZoom(int numerator, int denominator);

    bool mapped() const { return mapped_; }
    QSize totalLogical() const { return totalLogical_; }
    QSize totalDevice() const { return totalDevice_; }
    QSize pageStep() const { return pageStep_; }
    QSize lineStep() const { return lineStep_; }
    // The scroll bars' maxima for a client area of `client` pixels (0 where everything fits).
    QSize scrollRange(QSize client) const;

    // The mapping from dots to pixels with the view scrolled to `scroll` (pixels).
    DeviceMapping mapping(QPoint scroll = {}) const;

    // Where a view scrolled to `scroll` with a client area of `client` pixels scrolls after
    // its zoom changed from `before` to this geometry: the dot that was at the window's
    // top-left corner stays there as far as the new range allows; an axis that now fits the
    // window starts at 0.
    QPoint ScrollAfterZoom(const ScrollGeometry& before, QPoint scroll, QSize client) const;
    // The scroll position (pixels) that puts `dot` at the top-left corner, within the range.
    QPoint ScrollPositionOf(LogoPoint dot, QSize client) const;

private:
    bool mapped_ = false;
    QSize windowExtent_{1, 1};
    QSize viewportExtent_{1, 1};
    QSize totalLogical_;
    QSize totalDevice_;
    QSize pageStep_;
    QSize lineStep_;
};

}  // namespace vrn
