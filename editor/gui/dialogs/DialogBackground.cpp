#include "editor/gui/dialogs/DialogBackground.h"

#include <QApplication>
#include <QPalette>

namespace vrn {

QColor EditorDialogColour() { return QColor(192, 192, 192); }

void UseEditorDialogBackground()
{
    QPalette palette = QApplication::palette();
    palette.setColor(QPalette::Window, EditorDialogColour());
    // Every dialog class derives from QDialog, the message boxes too.
    QApplication::setPalette(palette, "QDialog");
}

}  // namespace vrn
