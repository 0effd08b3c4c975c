/*
 * Paints every tool bar picture and resize cursor in code. Draw gives each icon a transparent 16 x
 * 16 pixmap and a one-dot black pen before the command's own shapes are drawn. Page is the folded
 * sheet that the New and Copy pictures share. Each cursor is a pair of 32 x 32 bitmaps, a wide
 * mask and a thin shape, so every black line gets a white border.
 */
#include "editor/gui/EditorArtwork.h"

#include "editor/EditorCommands.h"

#include <QBitmap>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QPolygon>

#include <cmath>
#include <functional>

namespace vrn {

namespace {

QIcon Draw(const std::function<void(QPainter&)>& paint)
{
    QPixmap pixmap(16, 16);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setPen(QPen(Qt::black, 1));
    paint(painter);
    return QIcon(pixmap);
}

void Page(QPainter& p, int x, int y, const QColor& fill)
{
    p.setBrush(fill);
    // The top-right corner is cut from (x + 6, y) to (x + 9, y + 3), which gives a sheet 9 by 12
    // dots.
    p.drawPolygon(QPolygon({QPoint(x, y), QPoint(x + 6, y), QPoint(x + 9, y + 3), QPoint(x + 9, y + 12),
                            QPoint(x, y + 12)}));
}

// A double arrow from `from` to `to` with heads at both ends, on a 32 x 32 cursor.
QCursor DoubleArrow(QPoint from, QPoint to, QPoint hotSpot)
{
    QBitmap shape(32, 32);
    shape.fill(Qt::color0);
    QBitmap mask(32, 32);
    mask.fill(Qt::color0);
    // Both bitmaps get the same strokes; only the pen width differs.
    const auto draw = [&](QBitmap& bitmap, int width) {
        QPainter p(&bitmap);
        p.setPen(QPen(Qt::color1, width, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(from, to);
        // d is the unit vector from `from` to `to` and n is its perpendicular, so each head is two
        // strokes reaching 5 dots along the shaft and 4 dots to either side.
        const QPointF d = QPointF(to - from) / std::hypot(to.x() - from.x(), to.y() - from.y());
        const QPointF n(-d.y(), d.x());
        for (const auto& [tip, dir] : {std::pair{QPointF(from), d}, std::pair{QPointF(to), -d}}) {
            p.drawLine(tip, tip + dir * 5 + n * 4);
            p.drawLine(tip, tip + dir * 5 - n * 4);
        }
    };
    // Where mask and shape are both set the cursor is black, where only the mask is set it is
    // white, and elsewhere it is transparent; the 3-dot mask thus outlines the 1-dot arrow.
    draw(mask, 3);
    draw(shape, 1);
    return QCursor(shape, mask, hotSpot.x(), hotSpot.y());
}

}  // namespace

QIcon CommandIcon(int command)
{
    switch (command) {
    case ID_FILE_NEW:
        return Draw([](QPainter& p) { Page(p, 3, 1, Qt::white); });
    case ID_FILE_OPEN:
        return Draw([](QPainter& p) {
            p.setBrush(QColor(230, 200, 90));
            p.drawPolygon(QPolygon({QPoint(1, 4), QPoint(6, 4), QPoint(7, 6), QPoint(14, 6), QPoint(14, 13),
                                    QPoint(1, 13)}));
        });
    case ID_FILE_SAVE:
        return Draw([](QPainter& p) {
            p.setBrush(QColor(40, 60, 140));
            p.drawRect(1, 1, 13, 13);
            p.setBrush(Qt::white);
            p.drawRect(4, 1, 7, 5);
            p.drawRect(4, 9, 7, 5);
        });
    case ID_EDIT_CUT:
        return Draw([](QPainter& p) {
            p.drawLine(4, 1, 10, 10);
            p.drawLine(11, 1, 5, 10);
            p.drawEllipse(2, 10, 4, 4);
            p.drawEllipse(9, 10, 4, 4);
        });
    case ID_EDIT_COPY:
        return Draw([](QPainter& p) {
            Page(p, 1, 1, Qt::white);
            Page(p, 5, 3, Qt::white);
        });
    case ID_EDIT_PASTE:
        return Draw([](QPainter& p) {
            p.setBrush(QColor(170, 120, 60));
            p.drawRect(1, 2, 11, 13);
            p.setBrush(Qt::white);
            p.drawRect(5, 6, 9, 9);
            p.drawRect(4, 1, 5, 2);
        });
    case ID_BRING_TO_FRONT:
    case ID_SEND_TO_BACK: {
        const bool front = command == ID_BRING_TO_FRONT;
        return Draw([front](QPainter& p) {
            const QRect back(1, 1, 9, 9);
            const QRect ahead(6, 6, 9, 9);
            // The square drawn second lies on top. For Bring to Front the red lower-right square
            // covers the white one; for Send to Back the red square lies under the white
            // upper-left one.
            p.setBrush(front ? Qt::white : QColor(200, 30, 30));
            p.drawRect(front ? back : ahead);
            p.setBrush(front ? QColor(200, 30, 30) : Qt::white);
            p.drawRect(front ? ahead : back);
        });
    }
    case ID_TOOL_SELECT:
        return Draw([](QPainter& p) {
            p.setBrush(Qt::black);
            p.drawPolygon(QPolygon({QPoint(4, 1), QPoint(4, 13), QPoint(7, 10), QPoint(10, 15), QPoint(11, 14),
                                    QPoint(9, 9), QPoint(13, 9)}));
        });
    case ID_TOOL_TEXT:
        return Draw([](QPainter& p) {
            QFont font = p.font();
            font.setPixelSize(15);
            font.setBold(true);
            p.setFont(font);
            // Only the size and the weight are set, so the letter keeps the painter's starting
            // font family.
            p.drawText(QRect(0, 0, 16, 16), Qt::AlignCenter, QStringLiteral("A"));
        });
    case ID_TOOL_IMAGE:
        return Draw([](QPainter& p) {
            p.setBrush(QColor(170, 210, 255));
            p.drawRect(1, 2, 14, 12);
            p.setBrush(QColor(60, 140, 60));
            p.drawPolygon(QPolygon({QPoint(2, 13), QPoint(6, 7), QPoint(9, 11), QPoint(11, 9), QPoint(14, 13)}));
            p.setBrush(QColor(250, 210, 40));
            p.drawEllipse(10, 4, 3, 3);
        });
    default:
        return {};
    }
}

QCursor EditorCursor(int number)
{
    switch (number) {
    case 17:
        // The hot spot sits at one tip or at the middle of the shaft: (12, 6) is midway between
        // (2, 6) and (22, 6).
        return DoubleArrow(QPoint(5, 5), QPoint(20, 20), QPoint(5, 5));
    case 18:
        return DoubleArrow(QPoint(26, 5), QPoint(11, 20), QPoint(26, 5));
    case 19:
        return DoubleArrow(QPoint(2, 6), QPoint(22, 6), QPoint(12, 6));
    case 20:
        return DoubleArrow(QPoint(12, 1), QPoint(12, 16), QPoint(12, 8));
    // A line whose two-stroke head and hot spot are both at (2, 2), drawn like the arrows: thick
    // into the mask, thin into the shape.
    case 22: {
        QBitmap shape(32, 32);
        shape.fill(Qt::color0);
        QBitmap mask(32, 32);
        mask.fill(Qt::color0);
        for (QBitmap* bitmap : {&mask, &shape}) {
            QPainter p(bitmap);
            p.setPen(QPen(Qt::color1, bitmap == &mask ? 3 : 1));
            p.drawLine(2, 2, 12, 12);
            p.drawLine(2, 2, 8, 2);
            p.drawLine(2, 2, 2, 8);
        }
        return QCursor(shape, mask, 2, 2);
    }
    default:
        // Numbers without a picture here, 0 and 1 included, fall back to the system arrow.
        return QCursor(Qt::ArrowCursor);
    }
}

}  // namespace vrn
