/*
 * Draws a picture into an offscreen image sized in device pixels, so each picture dot lands on one
 * device pixel at any screen scale. PaintPreviewPanel receives that image, pre-filled with the
 * palette's dark colour, along with whatever the source returns, or null when there is no source.
 */
#include "tool/gui/PreviewPanel.h"

#include "tool/Pipeline.h"

#include <QPainter>

#include <cmath>

namespace vrn {

PreviewPanel::PreviewPanel(PictureSource picture, QSize size, QWidget* parent)
    : QFrame(parent), picture_(std::move(picture))
{
    setFixedSize(size);
}

int PreviewPanel::deviceWidth() const
{
    // The result is rounded to the nearest pixel: a panel 150 pixels wide at ratio 1.25 is 188
    // device pixels wide.
    return static_cast<int>(std::lround(width() * devicePixelRatioF()));
}

void PreviewPanel::paintEvent(QPaintEvent*)
{
    const qreal ratio = devicePixelRatioF();
    const QSize deviceSize(deviceWidth(), static_cast<int>(std::lround(height() * ratio)));
    QImage panel(deviceSize, QImage::Format_RGB32);
    panel.fill(palette().color(QPalette::Dark));
    PaintPreviewPanel(panel, picture_ ? picture_() : nullptr);
    // One dot, one device pixel, whatever the screen's scale.
    panel.setDevicePixelRatio(ratio);
    QPainter painter(this);
    painter.drawImage(QPointF(0, 0), panel);
}

}  // namespace vrn
