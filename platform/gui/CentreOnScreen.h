#pragma once
// Dialogs of the tool and the editor open centred on the screen.

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace vrn {

inline void CentreOnScreen(QWidget* window)
{
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        window->move(screen->availableGeometry().center() - window->rect().center());
}

}  // namespace vrn
