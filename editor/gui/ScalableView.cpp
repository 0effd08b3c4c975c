/*
 * Draws a document's logo into an off-screen image at the current zoom and shows it in a scrolling
 * viewport. Changes go through a pending region: invalidate, resizing and scrolling add to it, and
 * RenderPending redraws only that region into the image before each paint copies the image to the
 * screen. Scrolling and resizing reuse the pixels already drawn, so only newly exposed strips are
 * rendered again. Selection marks are colour-inverted squares written straight into the image, so
 * drawing the same marks twice removes them. The document's update hints reach OnUpdate, which
 * turns each one into an invalidation, a mark toggle, a zoom change or a new page size.
 */
#include "editor/gui/ScalableView.h"

#include "editor/VrformDoc.h"
#include "logo/ObImage.h"
#include "logo/ObText.h"

#include <QPainter>
#include <QPaintEvent>
#include <QScrollBar>

#include <algorithm>

namespace vrn {

namespace {

// Extra pixels around an object's area in the repaint test, for what a text draws beyond its box.
constexpr int kObjectSlack = 5;

constexpr QRgb kViewBackground = 0xFFFFFFFF;

// Clips the square to the image and flips the colour bits while keeping alpha opaque, e.g.
// 0xFF112233 becomes 0xFFEEDDCC; applying it twice restores the pixel. A size of 4 at corner x
// minus 2 covers x−2 to x+1.
void InvertSquare(QImage& image, int left, int top, int size)
{
    const QRect square = QRect(left, top, size, size).intersected(image.rect());
    for (int y = square.top(); y <= square.bottom(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = square.left(); x <= square.right(); ++x)
            line[x] = (line[x] ^ 0x00FFFFFFu) | 0xFF000000u;
    }
}

}  // namespace

// The low byte is red, the next green, the third blue, e.g. 0x00FF8000 gives red 0x00, green 0x80,
// blue 0xFF.
QColor ColourOf(std::uint32_t colour)
{
    return QColor(colour & 0xFF, (colour >> 8) & 0xFF, (colour >> 16) & 0xFF);
}

CScalableView::CScalableView(CVrformDoc& document, QWidget* parent)
    : QAbstractScrollArea(parent), document_(document)
{
    setFrameShape(QFrame::NoFrame);
    setFocusPolicy(Qt::StrongFocus);
    // Painting is opaque with no automatic fill because paintEvent copies every exposed pixel from
    // the surface.
    viewport()->setAttribute(Qt::WA_OpaquePaintEvent);
    viewport()->setAutoFillBackground(false);
    setMinimumSize(10, 10);
}

void CScalableView::SetScrollSizes(int width, int height)
{
    geometry_.SetScrollSizes(width, height);
    UpdateBars();
    InvalidateAll();
}

void CScalableView::SetZoom(int numerator, int denominator)
{
    geometry_.SetZoom(numerator, denominator);
    UpdateBars();
    InvalidateAll();
}

QPoint CScalableView::GetDeviceScrollPosition() const
{
    return QPoint(horizontalScrollBar()->value(), verticalScrollBar()->value());
}

void CScalableView::ScrollToPosition(LogoPoint dot)
{
    // The geometry turns the logo point into a scroll position for the current viewport size.
    ScrollToDevicePosition(geometry_.ScrollPositionOf(dot, viewport()->size()));
}

void CScalableView::ScrollToDevicePosition(QPoint position)
{
    horizontalScrollBar()->setValue(position.x());
    verticalScrollBar()->setValue(position.y());
}

// The mapping depends on the scroll bars' values, so each call reflects the current scroll.
DeviceMapping CScalableView::mapping() const { return geometry_.mapping(GetDeviceScrollPosition()); }

QPoint CScalableView::DotsToPixels(LogoPoint dot) const { return mapping().toDevice(dot); }

LogoPoint CScalableView::PixelsToDots(QPoint pixel) const { return mapping().toLogical(pixel); }

DrawDevice CScalableView::device()
{
    DrawDevice device;
    device.surface = &surface_;
    device.mapping = mapping();
    device.host = this;
    return device;
}

void CScalableView::OnInitialUpdate(int currentTool)
{
    tool_ = currentTool;
    // Only the first call sizes and zooms the view from the document; later calls only record the
    // tool.
    if (geometry_.mapped())
        return;
    const QSize size = document_.LogoSize();
    SetScrollSizes(size.width(), size.height());
    SetZoom(document_.ZoomPercent(), 100);
}

void CScalableView::OnUpdate(int hint, CObElement* object)
{
    // A null object, or one no longer in the document, is ignored.
    const auto belongs = [this](CObElement* o) { return o && document_.IndexOf(o) >= 0; };
    // The hint bits are tested in this order and the first set bit wins, so a hint carrying both
    // the object-changed and zoom-changed bits only invalidates the object.
    if (hint & HINT_OBJECT_CHANGED) {
        if (belongs(object)) {
            const DrawDevice here = device();
            object->Invalidate(here);
        }
    } else if (hint & HINT_PROPERTIES_CHANGED) {
        // The editing view clears its new-object state here.
    } else if (hint & HINT_TOGGLE_MARKS) {
        if (belongs(object))
            DrawSelectionMarks(*object);
    } else if (hint & HINT_ZOOM_CHANGED) {
        ChangeZoom();
    } else if (hint & HINT_SIZE_CHANGED) {
        const QSize size = document_.LogoSize();
        SetScrollSizes(size.width(), size.height());
        SetZoom(document_.ZoomPercent(), 100);
    } else {
        InvalidateAll();
    }
}

void CScalableView::ChangeZoom()
{
    // The old geometry is kept so ScrollAfterZoom can compare it with the new one. The bars get
    // their new range before the scroll is set, so the target is not clamped to the old range.
    const ScrollGeometry before = geometry_;
    const QPoint scroll = GetDeviceScrollPosition();
    geometry_.SetZoom(document_.ZoomPercent(), 100);
    const QPoint target = geometry_.ScrollAfterZoom(before, scroll, viewport()->size());
    UpdateBars();
    ScrollToDevicePosition(target);
    InvalidateAll();
}

void CScalableView::OnToolChange(int tool) { tool_ = tool; }

void CScalableView::UpdateBars()
{
    // Keeps a call made while the bars are being set from running again.
    if (updatingBars_)
        return;
    updatingBars_ = true;
    const QSize range = geometry_.scrollRange(viewport()->size());
    horizontalScrollBar()->setRange(0, range.width());
    verticalScrollBar()->setRange(0, range.height());
    // The page step stays at least 1.
    horizontalScrollBar()->setPageStep(std::max(geometry_.pageStep().width(), 1));
    verticalScrollBar()->setPageStep(std::max(geometry_.pageStep().height(), 1));
    // A line step of 0 (a tiny page at 25 %) leaves the arrows without effect.
    horizontalScrollBar()->setSingleStep(geometry_.lineStep().width());
    verticalScrollBar()->setSingleStep(geometry_.lineStep().height());
    updatingBars_ = false;
}

void CScalableView::InvalidateAll() { invalidate(viewport()->rect()); }

void CScalableView::invalidate(const QRect& deviceRect)
{
    // The pending region, clipped to the viewport, is what the next RenderPending redraws.
    pending_ += deviceRect.intersected(viewport()->rect());
    viewport()->update(deviceRect);
}

// Repaints from the surface without re-rendering, for pixels already changed on the surface.
void CScalableView::surfaceChanged(const QRect& deviceRect) { viewport()->update(deviceRect); }

void CScalableView::resizeEvent(QResizeEvent* event)
{
    QAbstractScrollArea::resizeEvent(event);
    UpdateBars();
    // The old image is copied to the top left and only newly exposed pixels become pending. For
    // example, going from 100×100 to 150×80 adds x 100–149, y 0–79; shrinking adds nothing.
    QImage grown(viewport()->size(), QImage::Format_RGB32);
    grown.fill(kViewBackground);
    if (!surface_.isNull()) {
        QPainter painter(&grown);
        painter.drawImage(0, 0, surface_);
    }
    const QRegion kept = QRegion(surface_.rect());
    surface_ = grown;
    pending_ += QRegion(surface_.rect()).subtracted(kept);
}

void CScalableView::scrollContentsBy(int dx, int dy)
{
    // The content moves; only the strip that comes into view is painted anew.
    if (!surface_.isNull()) {
        // dx and dy move the content. For example, dy −20 on a surface 200 high shifts the image
        // up, and the uncovered strip y 180–199 is added to the shifted pending region.
        QImage moved(surface_.size(), surface_.format());
        moved.fill(kViewBackground);
        QPainter painter(&moved);
        painter.drawImage(dx, dy, surface_);
        painter.end();
        surface_ = moved;
        pending_.translate(dx, dy);
        pending_ += QRegion(surface_.rect()).subtracted(QRegion(surface_.rect().translated(dx, dy)));
    }
    viewport()->update();
}

void CScalableView::wheelEvent(QWheelEvent* event) { event->accept(); }

void CScalableView::focusInEvent(QFocusEvent* event)
{
    QAbstractScrollArea::focusInEvent(event);
    // Becoming the active view: repainted without erasing.
    viewport()->update();
}

void CScalableView::RenderPending()
{
    // A surface of the wrong size is replaced, and the whole new image becomes pending.
    if (surface_.size() != viewport()->size()) {
        surface_ = QImage(viewport()->size(), QImage::Format_RGB32);
        pending_ = QRegion(surface_.rect());
    }
    if (pending_.isEmpty() || surface_.isNull())
        return;
    // Rendered apart and copied in within the pending region only, so that what is inverted
    // on the surface elsewhere (marks, outlines) stays as it is.
    // What drawing asks to repaint (a zoom step down after a failed picture) stays pending.
    const QRegion region = pending_;
    // Pending is cleared before drawing, so anything invalidated during OnDraw is rendered at a
    // later paint. OnDraw receives the region's bounding box as its clip.
    pending_ = QRegion();
    QImage fresh(surface_.size(), QImage::Format_RGB32);
    fresh.fill(kViewBackground);
    DrawDevice target;
    target.surface = &fresh;
    target.mapping = mapping();
    OnDraw(target, region.boundingRect());
    QPainter painter(&surface_);
    painter.setClipRegion(region);
    painter.drawImage(0, 0, fresh);
}

void CScalableView::paintEvent(QPaintEvent* event)
{
    // Pending areas are brought up to date first, then only the rectangle Qt asks for is copied.
    RenderPending();
    QPainter painter(viewport());
    painter.drawImage(event->rect(), surface_, event->rect());
}

void CScalableView::OnDraw(DrawDevice& device, const QRect& clip)
{
    // Every document follows the grid setting of the application at its next repaint.
    document_.LoadGridSettings();
    QImage& image = *device.surface;
    DrawPage(image, device.mapping);
    if (document_.displayGrid())
        DrawGrid(image, device.mapping, clip);

    const LogoObjectList& objects = document_.objects();
    // Objects are drawn from the last to the first, so the first in the list ends up on top. A
    // text is laid out for this device before its area is read.
    for (auto it = objects.rbegin(); it != objects.rend(); ++it) {
        CObElement& object = **it;
        if (CVrformDoc::ObjectType(&object) == OBJ_TEXT)
            static_cast<CObText&>(object).Layout(device);
        const QRect area = device.mapping.toDevice(object.GetRect(RECT_INFLATED))
                               .adjusted(-kObjectSlack, -kObjectSlack, kObjectSlack, kObjectSlack);
        if (!area.intersects(clip))
            continue;
        if (object.Draw(device) == 8) {
            // No memory to stretch the picture: a smaller zoom is tried at the next paint.
            document_.ZoomDownAfterFailure();
            // The remaining objects and the selection marks are skipped for this pass.
            return;
        }
    }

    if (document_.selectionShown())
        for (CObElement* selected : document_.selection()) {
            const LogoRect rect = selected->GetRect(RECT_NORMALIZED);
            for (const QPoint corner : {device.mapping.toDevice(rect.left, rect.top),
                                        device.mapping.toDevice(rect.right, rect.bottom),
                                        device.mapping.toDevice(rect.left, rect.bottom),
                                        device.mapping.toDevice(rect.right, rect.top)})
                InvertSquare(image, corner.x() - 2, corner.y() - 2, 4);
        }
}

void CScalableView::DrawSelectionMarks(const CObElement& object)
{
    const LogoRect rect = object.GetRect(RECT_NORMALIZED);
    const DeviceMapping now = mapping();
    // Pending areas are rendered first. A later render would copy fresh pixels over the inverted
    // square and lose the mark. The squares are then shown with surfaceChanged, not invalidate,
    // for the same reason.
    RenderPending();
    for (const QPoint corner : {now.toDevice(rect.left, rect.top), now.toDevice(rect.right, rect.bottom),
                                now.toDevice(rect.left, rect.bottom), now.toDevice(rect.right, rect.top)}) {
        InvertSquare(surface_, corner.x() - 2, corner.y() - 2, 4);
        surfaceChanged(QRect(corner.x() - 2, corner.y() - 2, 4, 4));
    }
}

void CScalableView::DrawPage(QImage& image, const DeviceMapping& m) const
{
    const QSize size = document_.LogoSize();
    const int w = size.width();
    const int h = size.height();
    QPainter painter(&image);
    painter.setPen(QPen(Qt::black, 0));
    const QPoint topRight = m.toDevice(w, 0);
    const QPoint bottomRight = m.toDevice(w, h);
    const QPoint bottomLeft = m.toDevice(0, h);
    painter.drawLine(topRight, bottomRight);
    painter.drawLine(bottomRight, bottomLeft);
    // The two filled rectangles are a 5-dot shadow: a strip right of the page from y 5 to h+5 and
    // one below it from x 5 to w+5.
    painter.fillRect(m.toDevice(LogoRect{w, 5, w + 5, 5 + h}), Qt::black);
    painter.fillRect(m.toDevice(LogoRect{5, h, 5 + w, h + 5}), Qt::black);
}

void CScalableView::DrawGrid(QImage& image, const DeviceMapping& m, const QRect& clip) const
{
    const CVrformDoc& doc = document_;
    const LogoHeader& header = doc.header();
    const QSize size = doc.LogoSize();
    // Spacings below 1 are raised to 1 so the stepping loops always advance.
    const int sx = std::max<int>(header.gridX, 1);
    const int sy = std::max<int>(header.gridY, 1);
    const int left = static_cast<int>(header.leftMargin);
    const int top = static_cast<int>(header.topMargin);
    const int right = size.width() - (static_cast<int>(header.rightMargin) + 2);
    const int bottom = size.height() - (static_cast<int>(header.bottomMargin) + 2);
    const QColor colour = ColourOf(header.gridColour);
    // Gives the first multiple of the spacing at or beyond the margin, never below one spacing.
    // For example, left 10 with spacing 8 gives (10+7)/8 = 2, so x = 16; left 0 gives 1, so x = 8.
    const auto firstStep = [](int low, int spacing) { return std::max(1, (low + spacing - 1) / spacing); };

    // Style 0 draws full lines between the margins. Any other style sets one pixel at each
    // crossing inside both the clip and the image.
    if (header.gridStyle == 0) {
        QPainter painter(&image);
        painter.setPen(QPen(colour, 0));
        painter.setClipRect(clip);
        for (int x = firstStep(left, sx) * sx; x <= right; x += sx)
            painter.drawLine(m.toDevice(x, top), m.toDevice(x, bottom));
        for (int y = firstStep(top, sy) * sy; y <= bottom; y += sy)
            painter.drawLine(m.toDevice(left, y), m.toDevice(right, y));
        return;
    }
    const QRgb dot = colour.rgb();
    for (int y = firstStep(top, sy) * sy; y <= bottom; y += sy)
        for (int x = firstStep(left, sx) * sx; x <= right; x += sx) {
            const QPoint p = m.toDevice(x, y);
            if (clip.contains(p) && image.rect().contains(p))
                image.setPixel(p, dot);
        }
}

}  // namespace vrn
