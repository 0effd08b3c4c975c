/*
 * Paints a panel's client area white inside a one-pixel frame, then draws the picture unscaled
 * from the inset's corner, clipped so that it never covers the frame.
 */
#include "imaging/qt/BitmapImage.h"
#include "tool/Pipeline.h"

#include <QPainter>

namespace vrn {

void PaintPreviewPanel(QImage& panel, const Bitmap* picture)
{
    if (panel.width() < 2 || panel.height() < 2)
        return;
    const QRect inset = panel.rect().adjusted(1, 1, -1, -1);
    QPainter painter(&panel);
    painter.fillRect(inset, Qt::white);
    if (!picture || !*picture)
        return;
    const QImage image = ImageFromBitmap(*picture);
    if (image.isNull())
        return;
    painter.setClipRect(inset);
    painter.drawImage(inset.topLeft(), image);
}

}  // namespace vrn
