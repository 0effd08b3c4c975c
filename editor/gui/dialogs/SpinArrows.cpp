/*
 * Implements CSpinArrows: it paints the bevelled two-half button, decides which half a press hits
 * and drives the repeats with three timers. A press picks the half under the pointer, notifies at
 * once, shows that half inverted until restoreTimer_ fires and starts startRepeatTimer_. When that
 * timer fires it starts repeatTimer_, and each tick notifies again only while the last known
 * pointer is inside the pressed half. stopTracking is the common exit for release, hiding,
 * disabling and window deactivation: it stops all three timers and sets pressedArrow_ to 0, which
 * repeatTick treats as nothing pressed.
 */
#include "editor/gui/dialogs/SpinArrows.h"

#include <QEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPolygon>

#include <algorithm>

namespace vrn {
namespace {

constexpr int kBevel = 2;          // highlight and shadow width
constexpr int kTriangleWidth = 8;  // about; odd sizes round down so the tip stays centred

}  // namespace

CSpinArrows::CSpinArrows(Qt::Orientation orientation, QWidget* parent)
    : QWidget(parent), orientation_(orientation)
{
    setCursor(Qt::ArrowCursor);
    // Every pixel is painted, so there is no separate erasing that would flicker.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::NoFocus);
    // Only the thickness across the arrows is fixed at kWidth; the length is left to the layout.
    if (orientation_ == Qt::Vertical)
        setFixedWidth(kWidth);
    else
        setFixedHeight(kWidth);
    // The restore timer is single-shot and gets its interval at each start, 200 ms after a press
    // and 25 ms after a repeat. The start timer is single-shot so that it starts the repeating
    // timer only once per press.
    restoreTimer_.setSingleShot(true);
    startRepeatTimer_.setSingleShot(true);
    startRepeatTimer_.setInterval(kStartRepeatMs);
    repeatTimer_.setInterval(kRepeatMs);
    connect(&restoreTimer_, &QTimer::timeout, this, [this] { setInverted(false); });
    connect(&startRepeatTimer_, &QTimer::timeout, this, [this] { repeatTimer_.start(); });
    connect(&repeatTimer_, &QTimer::timeout, this, &CSpinArrows::repeatTick);
}

QSize CSpinArrows::sizeHint() const
{
    // A vertical control prefers 15 x 22 pixels; a horizontal one prefers 30 x 15.
    return orientation_ == Qt::Vertical ? QSize(kWidth, 22) : QSize(2 * kWidth, kWidth);
}

QRect CSpinArrows::halfRect(int arrow) const
{
    // Both halves lie inside the one-pixel frame, and the middle line belongs to neither. For a
    // height of 22: middle is 11, the up half spans y 1..10 and the down half spans y 12..20.
    const QRect inside = rect().adjusted(1, 1, -1, -1);
    if (orientation_ == Qt::Vertical) {
        const int middle = height() / 2;
        return arrow == ArrowUp ? QRect(inside.left(), inside.top(), inside.width(), middle - inside.top())
                                : QRect(inside.left(), middle + 1, inside.width(), inside.bottom() - middle);
    }
    const int middle = width() / 2;
    return arrow == ArrowLeft ? QRect(inside.left(), inside.top(), middle - inside.left(), inside.height())
                              : QRect(middle + 1, inside.top(), inside.right() - middle, inside.height());
}

void CSpinArrows::drawTriangle(QPainter& painter, int arrow, const QColor& colour) const
{
    const QRect half = halfRect(arrow);
    const QPoint c = half.center();
    // The width is the smaller of 8 and twice the half's short side minus 2, rounded down to even.
    // For a 13 x 10 half: min(8, 18) = 8 and h = 4, so the up triangle's base sits at c.y()+2 and
    // its tip at c.y()-3.
    const int w = std::min(kTriangleWidth, std::min(half.width(), half.height()) * 2 - 2) / 2 * 2;
    const int h = w / 2;
    QPolygon triangle;
    switch (arrow) {
    case ArrowUp: triangle << QPoint(c.x() - h, c.y() + h / 2) << QPoint(c.x() + h, c.y() + h / 2) << QPoint(c.x(), c.y() - h / 2 - 1); break;
    case ArrowDown: triangle << QPoint(c.x() - h, c.y() - h / 2) << QPoint(c.x() + h, c.y() - h / 2) << QPoint(c.x(), c.y() + h / 2 + 1); break;
    case ArrowLeft: triangle << QPoint(c.x() + h / 2, c.y() - h) << QPoint(c.x() + h / 2, c.y() + h) << QPoint(c.x() - h / 2 - 1, c.y()); break;
    default: triangle << QPoint(c.x() - h / 2, c.y() - h) << QPoint(c.x() - h / 2, c.y() + h) << QPoint(c.x() + h / 2 + 1, c.y()); break;
    }
    painter.setPen(colour);
    painter.setBrush(colour);
    painter.drawPolygon(triangle);
}

void CSpinArrows::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QPalette& colours = palette();
    const QRect r = rect();
    // Draws the black frame, the button face, a light bevel top and left, a dark bevel bottom and
    // right, and a black divider on the same middle line that halfRect leaves out.
    painter.fillRect(r, Qt::black);
    const QRect face = r.adjusted(1, 1, -1, -1);
    painter.fillRect(face, colours.color(QPalette::Button));
    painter.fillRect(QRect(face.left(), face.top(), face.width(), kBevel), colours.color(QPalette::Light));
    painter.fillRect(QRect(face.left(), face.top(), kBevel, face.height()), colours.color(QPalette::Light));
    painter.fillRect(QRect(face.left(), face.bottom() - kBevel + 1, face.width(), kBevel), colours.color(QPalette::Dark));
    painter.fillRect(QRect(face.right() - kBevel + 1, face.top(), kBevel, face.height()), colours.color(QPalette::Dark));
    painter.setPen(Qt::black);
    if (orientation_ == Qt::Vertical)
        painter.drawLine(face.left(), height() / 2, face.right(), height() / 2);
    else
        painter.drawLine(width() / 2, face.top(), width() / 2, face.bottom());

    // Disabled arrows are drawn in the Dark colour.
    const QColor arrows = isEnabled() ? colours.color(QPalette::ButtonText) : colours.color(QPalette::Dark);
    // This relies on ArrowDown being ArrowUp + 1 and ArrowRight being ArrowLeft + 1.
    const int first = orientation_ == Qt::Vertical ? ArrowUp : ArrowLeft;
    drawTriangle(painter, first, arrows);
    drawTriangle(painter, first + 1, arrows);

    if (inverted_) {
        // XOR with white inverts the pressed half inside its bevel. pressedHalf_ is shrunk by
        // kBevel - 1 on each side.
        painter.setCompositionMode(QPainter::RasterOp_SourceXorDestination);
        painter.fillRect(pressedHalf_.adjusted(kBevel - 1, kBevel - 1, 1 - kBevel, 1 - kBevel), Qt::white);
    }
}

void CSpinArrows::press(QPoint point)
{
    if (!isVisible() || !isEnabled())
        return;
    // A press counts only at least kPressInset pixels from the edge. On a 15 x 22 control that is
    // x 3..11 and y 3..18.
    const QRect active = rect().adjusted(kPressInset, kPressInset, -kPressInset, -kPressInset);
    if (!active.contains(point))
        return;
    // A point on the middle line counts as the second half. For height 22, y 10 selects Up and y
    // 11 selects Down.
    const bool firstHalf = orientation_ == Qt::Vertical ? point.y() < height() / 2 : point.x() < width() / 2;
    const int first = orientation_ == Qt::Vertical ? ArrowUp : ArrowLeft;
    pressedArrow_ = firstHalf ? first : first + 1;
    pressedHalf_ = halfRect(pressedArrow_);
    pointer_ = point;
    notify();
    // The first flash lasts 200 ms. Stopping repeatTimer_ covers a double-click press that arrives
    // while an earlier repeat is still running.
    restoreTimer_.start(kRestoreMs);
    repeatTimer_.stop();
    startRepeatTimer_.start();
}

void CSpinArrows::notify()
{
    setInverted(true);
    emit arrowPressed(pressedArrow_);
}

void CSpinArrows::repeatTick()
{
    // pointer_ follows mouseMoveEvent, which gets moves while the button is held. Sliding off the
    // half pauses the repeats without ending them, and coming back resumes them.
    if (!pressedArrow_ || !pressedHalf_.contains(pointer_))
        return;
    notify();
    restoreTimer_.start(kRepeatRestoreMs);
}

void CSpinArrows::setInverted(bool inverted)
{
    // Only an actual change repaints, and only the pressed half is repainted.
    if (inverted_ == inverted)
        return;
    inverted_ = inverted;
    update(pressedHalf_);
}

void CSpinArrows::stopTracking()
{
    restoreTimer_.stop();
    startRepeatTimer_.stop();
    repeatTimer_.stop();
    setInverted(false);
    pressedArrow_ = 0;
}

void CSpinArrows::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        press(event->position().toPoint());
}

// A double click counts as one more press, so quick clicking steps on every click.
void CSpinArrows::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        press(event->position().toPoint());
}

void CSpinArrows::mouseMoveEvent(QMouseEvent* event) { pointer_ = event->position().toPoint(); }

void CSpinArrows::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        stopTracking();
}

void CSpinArrows::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::EnabledChange) {
        if (!isEnabled())
            stopTracking();
        update();
    } else if (event->type() == QEvent::ActivationChange && !isActiveWindow()) {
        stopTracking();
    }
    QWidget::changeEvent(event);
}

void CSpinArrows::hideEvent(QHideEvent* event)
{
    stopTracking();
    QWidget::hideEvent(event);
}

}  // namespace vrn
