#pragma once
// "Coordinates": moves the subject (an object, or the point a new text starts at) to an
// entered position, keeping it whole within the allowed area.

#include "editor/gui/dialogs/EditorDialogs.h"

#include <QDialog>

class QLineEdit;

namespace vrn {

class CoordinatesDialog : public QDialog {
    Q_OBJECT
public:
    explicit CoordinatesDialog(const CoordinatesValues& values, QWidget* parent = nullptr);

    const CoordinatesValues& values() const { return values_; }

    // OK: closes only when the subject, moved to the entered point, lies within the limits on
    // both axes; X is checked first, and the refused field gets the message and the focus.
    void accept() override;

private:
    CoordinatesValues values_;
    QLineEdit* xEdit_ = nullptr;
    QLineEdit* yEdit_ = nullptr;
};

}  // namespace vrn
