#pragma once
// Pieces the editor's dialogs build their number fields from: the edit, the arrow buttons
// beside it, and the focus a dialog gives back to a field it refuses.

#include "editor/DialogRules.h"

#include <QString>

class QBoxLayout;
class QLineEdit;
class QWidget;

namespace vrn {

class CSpinArrows;

// An edit showing `value`, named `objectName`.
QLineEdit* MakeNumberEdit(const QString& objectName, int value);

// The focus on `edit` with its whole text selected: where a refused value sends the user back
// to, and where an arrow step leaves them.
void FocusAndSelectAll(QLineEdit* edit);

// Adds `edit` to `row` with vertical arrows right of it, 2 pixels apart and as high as the
// edit, named after it with "Arrows" appended. Each arrow press steps the number in the edit
// by one within `limits` (text that is not a number counts as 0), writes it back only when it
// changed and leaves the focus on the edit.
CSpinArrows* AddFieldWithArrows(QBoxLayout* row, QLineEdit* edit, ValueRange limits);

}  // namespace vrn
