#pragma once
// Dialogs of the tool and the editor open centred on the screen's free area (the part no
// desktop panel covers), and never with their title bar off the top or left edge, even when
// they are larger than that area.

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include <algorithm>

namespace vrn {

inline void CentreOnScreen(QWidget* window)
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect area = screen->availableGeometry();
    // Once the window manager has framed the window its frame counts; before, its size does.
    const QSize size = window->frameGeometry().size().expandedTo(window->size());
    QPoint topLeft = area.center() - QPoint(size.width() / 2, size.height() / 2);
    topLeft.setX(std::max(area.left(), std::min(topLeft.x(), area.right() + 1 - size.width())));
    topLeft.setY(std::max(area.top(), std::min(topLeft.y(), area.bottom() + 1 - size.height())));
    window->move(topLeft);
}

}  // namespace vrn
