/*
 * Builds and runs the grid settings dialog: X and Y spacing fields, each with arrow buttons
 * limited by a range taken from the logo side, an "only intersection" box and a colour button.
 * Typed values stay in the widgets until OK. accept() checks X and then Y against the same ranges
 * the arrows use, and only then copies them and the check box into values_. The colour is chosen
 * on values_, the dialog's own copy. RunGridDialog copies that struct back to the caller only on
 * acceptance, so a cancel drops the colour as well.
 */
#include "editor/gui/dialogs/GridDialog.h"

#include "editor/DialogRules.h"
#include "editor/EditorMessages.h"
#include "editor/gui/dialogs/ChooseTextColour.h"
#include "editor/gui/dialogs/DialogFields.h"
#include "platform/gui/CentreOnScreen.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace vrn {

GridDialog::GridDialog(const GridDialogValues& values, int logoWidth, int logoHeight, QWidget* parent)
    : QDialog(parent), values_(values), logoWidth_(logoWidth), logoHeight_(logoHeight)
{
    setObjectName(QStringLiteral("GridDialog"));
    setWindowTitle(tr("Setting Grid"));
    xEdit_ = MakeNumberEdit(QStringLiteral("xSpacing"), values.xSpacing);
    yEdit_ = MakeNumberEdit(QStringLiteral("ySpacing"), values.ySpacing);

    auto* spacing = new QGroupBox(tr("Spacing"));
    auto* rows = new QVBoxLayout(spacing);
    // The lambda captures `rows` by reference and runs only inside the constructor, so the layout
    // is still alive. setBuddy lets the &X and &Y mnemonics move the focus to the matching field.
    const auto addRow = [&](const QString& label, QLineEdit* edit, int logoSide) {
        auto* row = new QHBoxLayout;
        auto* caption = new QLabel(label);
        caption->setBuddy(edit);
        row->addWidget(caption);
        // The arrows step within the same GridSpacingRange that accept() checks, so stepping and
        // validation agree for a given logo side.
        AddFieldWithArrows(row, edit, GridSpacingRange(logoSide));
        row->addWidget(new QLabel(tr("dot")));
        rows->addLayout(row);
    };
    addRow(tr("&X Grid:"), xEdit_, logoWidth_);
    addRow(tr("&Y Grid:"), yEdit_, logoHeight_);

    onlyIntersection_ = new QCheckBox(tr("&Only intersection"));
    onlyIntersection_->setObjectName(QStringLiteral("onlyIntersection"));
    onlyIntersection_->setChecked(values.onlyIntersection);

    auto* colour = MakeDialogButton(tr("&Color..."), QStringLiteral("colour"));
    connect(colour, &QPushButton::clicked, this, &GridDialog::chooseColour);
    auto* buttons = OkCancelColumn(this);
    buttons->addWidget(colour);
    buttons->addStretch(1);

    auto* left = new QVBoxLayout;
    left->addWidget(spacing);
    left->addWidget(onlyIntersection_);
    auto* layout = new QHBoxLayout(this);
    layout->addLayout(left);
    layout->addLayout(buttons);
    // The dialog is sized before it is centred, so CentreOnScreen works with its final size.
    adjustSize();
    CentreOnScreen(this);
    FocusAndSelectAll(xEdit_);
}

// The colour lands in values_, the dialog's copy; it reaches the caller only through RunGridDialog
// after an accepted OK.
void GridDialog::chooseColour() { ChooseTextColour(this, values_.colour); }

void GridDialog::accept()
{
    // X is checked first. If it fails, the message names the range for the logo width and the
    // dialog stays open, and Y is not read at all.
    const std::optional<int> x = NumberInRange(xEdit_->text(), GridSpacingRange(logoWidth_));
    if (!x) {
        ShowEditorMessage(GridXRangeMessage(logoWidth_));
        FocusAndSelectAll(xEdit_);
        return;
    }
    const std::optional<int> y = NumberInRange(yEdit_->text(), GridSpacingRange(logoHeight_));
    if (!y) {
        ShowEditorMessage(GridYRangeMessage(logoHeight_));
        FocusAndSelectAll(yEdit_);
        return;
    }
    // Nothing is written until both numbers pass, so a rejected OK leaves values_ as it was.
    values_.onlyIntersection = onlyIntersection_->isChecked();
    values_.xSpacing = *x;
    values_.ySpacing = *y;
    QDialog::accept();
}

// The caller's values are replaced only on Accepted. A cancel returns false and leaves them
// untouched, including the colour.
bool RunGridDialog(QWidget* parent, GridDialogValues& values, int logoWidth, int logoHeight)
{
    GridDialog dialog(values, logoWidth, logoHeight, parent);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    values = dialog.values();
    return true;
}

}  // namespace vrn
