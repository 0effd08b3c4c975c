#pragma once
// "Setting Grid": the grid's spacings, whether only the intersections are drawn, and its
// colour.

#include "editor/gui/dialogs/EditorDialogs.h"

#include <QDialog>

class QCheckBox;
class QLineEdit;

namespace vrn {

class GridDialog : public QDialog {
    Q_OBJECT
public:
    GridDialog(const GridDialogValues& values, int logoWidth, int logoHeight, QWidget* parent = nullptr);

    const GridDialogValues& values() const { return values_; }

    // OK: closes only with X from 1 to the logo width and Y from 1 to the logo height; the
    // first wrong field gets the message and the focus.
    void accept() override;

private:
    void chooseColour();

    GridDialogValues values_;
    int logoWidth_;
    int logoHeight_;
    QLineEdit* xEdit_ = nullptr;
    QLineEdit* yEdit_ = nullptr;
    QCheckBox* onlyIntersection_ = nullptr;
};

}  // namespace vrn
