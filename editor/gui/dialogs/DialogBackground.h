#pragma once
// The editor draws its dialogs and message boxes on light grey (192, 192, 192), as its users
// have always seen them. One call at start-up gives every dialog of the program that
// background, the message boxes and the colour and file choosers included; edit fields and
// lists keep their own white.

#include <QColor>

namespace vrn {

QColor EditorDialogColour();

void UseEditorDialogBackground();

}  // namespace vrn
