/*
 * Builds the Coordinates dialog and checks its entries. The dialog shows two number fields seeded
 * with the subject's first point, each with arrow buttons, beside an OK/Cancel column. OK calls
 * accept, which checks each entry against a range from PointRange; a refused entry gets a message
 * and the focus back, and otherwise the entered point is stored. RunCoordinatesDialog copies the
 * stored values out only when the dialog was accepted.
 */
#include "editor/gui/dialogs/CoordinatesDialog.h"

#include "editor/DialogRules.h"
#include "editor/EditorMessages.h"
#include "editor/gui/dialogs/DialogFields.h"
#include "platform/gui/CentreOnScreen.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace vrn {

CoordinatesDialog::CoordinatesDialog(const CoordinatesValues& values, QWidget* parent)
    : QDialog(parent), values_(values)
{
    setObjectName(QStringLiteral("CoordinatesDialog"));
    setWindowTitle(tr("Coordinates"));
    xEdit_ = MakeNumberEdit(QStringLiteral("x"), values.x1);
    yEdit_ = MakeNumberEdit(QStringLiteral("y"), values.y1);

    auto* fields = new QVBoxLayout;
    const auto addRow = [&](const QString& label, QLineEdit* edit, ValueRange limits) {
        auto* row = new QHBoxLayout;
        auto* caption = new QLabel(label);
        caption->setBuddy(edit);
        row->addWidget(caption);
        AddFieldWithArrows(row, edit, limits);
        fields->addLayout(row);
    };
    // The arrows step only within the area's own limits; the check that keeps the whole subject
    // inside is left to accept.
    addRow(tr("&X:"), xEdit_, {values.minX, values.maxX});
    addRow(tr("&Y:"), yEdit_, {values.minY, values.maxY});

    auto* buttons = OkCancelColumn(this);
    buttons->addStretch(1);

    auto* layout = new QHBoxLayout(this);
    layout->addLayout(fields);
    layout->addLayout(buttons);
    adjustSize();
    CentreOnScreen(this);
    FocusAndSelectAll(xEdit_);
}

void CoordinatesDialog::accept()
{
    // The range comes from both points of the subject and the area, so it can be narrower than the
    // area itself.
    const ValueRange xRange = PointRange(values_.x1, values_.x2, values_.minX, values_.maxX);
    const std::optional<int> x = NumberInRange(xEdit_->text(), xRange);
    if (!x) {
        ShowEditorMessage(RangeMessage(xRange));
        FocusAndSelectAll(xEdit_);
        return;
    }
    const ValueRange yRange = PointRange(values_.y1, values_.y2, values_.minY, values_.maxY);
    const std::optional<int> y = NumberInRange(yEdit_->text(), yRange);
    if (!y) {
        ShowEditorMessage(RangeMessage(yRange));
        FocusAndSelectAll(yEdit_);
        return;
    }
    // Only the first point is replaced; x2 and y2 keep the subject's old corner for the caller.
    values_.x1 = *x;
    values_.y1 = *y;
    QDialog::accept();
}

bool RunCoordinatesDialog(QWidget* parent, CoordinatesValues& values)
{
    CoordinatesDialog dialog(values, parent);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    // The caller's values are overwritten only on OK, so on Cancel they keep what they held.
    values = dialog.values();
    return true;
}

}  // namespace vrn
