/*
 * Builds the number fields and button column that the editor's dialogs share. AddFieldWithArrows
 * pairs an edit with a CSpinArrows, whose presses go through StepField with the limits captured at
 * setup. StepField parses the text, steps it with StepValue and writes it back. OkCancelColumn
 * wires OK and Cancel to the dialog's accept and reject, so a dialog that checks its values does
 * so by overriding accept.
 */
#include "editor/gui/dialogs/DialogFields.h"

#include "editor/gui/dialogs/SpinArrows.h"

#include <QBoxLayout>
#include <QCoreApplication>
#include <QDialog>
#include <QLineEdit>
#include <QPushButton>

namespace vrn {
namespace {

constexpr int kArrowGap = 2;

void StepField(QLineEdit* edit, int arrow, const ValueRange& limits)
{
    int value = FieldNumber(edit->text()).value_or(0);
    // Any arrow other than ArrowUp steps down.
    const int direction = arrow == CSpinArrows::ArrowUp ? 1 : -1;
    if (StepValue(value, direction, limits))
        edit->setText(QString::number(value));
    FocusAndSelectAll(edit);
}

}  // namespace

QLineEdit* MakeNumberEdit(const QString& objectName, int value)
{
    auto* edit = new QLineEdit(QString::number(value));
    edit->setObjectName(objectName);
    return edit;
}

void FocusAndSelectAll(QLineEdit* edit)
{
    edit->setFocus(Qt::OtherFocusReason);
    edit->selectAll();
}

CSpinArrows* AddFieldWithArrows(QBoxLayout* row, QLineEdit* edit, ValueRange limits)
{
    auto* arrows = new CSpinArrows(Qt::Vertical);
    arrows->setObjectName(edit->objectName() + QStringLiteral("Arrows"));
    arrows->setFixedHeight(edit->sizeHint().height());
    auto* pair = new QHBoxLayout;
    pair->setSpacing(kArrowGap);
    pair->addWidget(edit);
    pair->addWidget(arrows);
    row->addLayout(pair);
    // The lambda copies the limits, and with the edit as context the connection ends when the edit
    // is destroyed.
    QObject::connect(arrows, &CSpinArrows::arrowPressed, edit,
                     [edit, limits](int arrow) { StepField(edit, arrow, limits); });
    return arrows;
}

QPushButton* MakeDialogButton(const QString& text, const QString& objectName)
{
    auto* button = new QPushButton(text);
    button->setObjectName(objectName);
    button->setAutoDefault(false);
    return button;
}

QVBoxLayout* OkCancelColumn(QDialog* dialog)
{
    auto* ok = MakeDialogButton(QCoreApplication::translate("EditorDialogs", "OK"), QStringLiteral("ok"));
    // Enter presses OK and so runs the dialog's accept, with its checks.
    ok->setDefault(true);
    auto* cancel = MakeDialogButton(QCoreApplication::translate("EditorDialogs", "Cancel"), QStringLiteral("cancel"));
    QObject::connect(ok, &QPushButton::clicked, dialog, &QDialog::accept);
    QObject::connect(cancel, &QPushButton::clicked, dialog, &QDialog::reject);
    auto* column = new QVBoxLayout;
    column->addWidget(ok);
    column->addWidget(cancel);
    return column;
}

}  // namespace vrn
