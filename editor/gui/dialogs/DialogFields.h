#pragma once
// Pieces the editor's dialogs are built from: their number fields (the edit, the arrow buttons
// beside it, the focus a dialog gives back to a field it refuses) and their button column.

#include "editor/DialogRules.h"

#include <QString>

class QBoxLayout;
class QDialog;
class QLineEdit;
class QPushButton;
class QVBoxLayout;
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

// A push button named `objectName` that Enter does not press: Enter belongs to the default.
QPushButton* MakeDialogButton(const QString& text, const QString& objectName);

// OK (the default button, "ok") above Cancel ("cancel") in a new column, wired to the dialog's
// accept and reject. A dialog adds its own buttons below and ends the column with a stretch.
QVBoxLayout* OkCancelColumn(QDialog* dialog);

}  // namespace vrn
