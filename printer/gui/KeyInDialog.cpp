/*
 * Builds the key dialog: a two-character line edit proposing "00", an Execute button that is the
 * default and a Stop button that rejects. Execute hands the typed text to ExecuteKeyIn with the
 * shared ToolState through RunOffWindowThread. It accepts the dialog only when that call returned
 * true, so a failed registration leaves the dialog open for another try.
 */
#include "printer/gui/KeyInDialog.h"

#include "printer/NvDialogs.h"
#include "platform/gui/CentreOnScreen.h"
#include "platform/gui/OffWindowThread.h"
#include "platform/gui/SelectAllOnFocus.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace vrn {
namespace {

// Caps the line edit at two characters, so a third keystroke is refused; because "00" already
// fills it, the text is selected on focus.
constexpr int kKeyLength = 2;

}  // namespace

KeyInDialog::KeyInDialog(ToolState& state, QWidget* owner) : QDialog(owner), state_(state)
{
    setObjectName(QStringLiteral("KEYIN"));
    setWindowTitle(tr("Setting Key"));
    key_ = new QLineEdit(QStringLiteral("00"));
    key_->setObjectName(QStringLiteral("key"));
    key_->setMaxLength(kKeyLength);
    // Typing a key replaces the proposed "00" instead of being refused by the length limit.
    SelectAllOnFocus(key_);
    auto* keyLabel = new QLabel(tr("&Key:"));
    keyLabel->setBuddy(key_);
    execute_ = new QPushButton(tr("&Execute"));
    execute_->setObjectName(QStringLiteral("execute"));
    execute_->setDefault(true);
    stop_ = new QPushButton(tr("&Stop"));
    stop_->setObjectName(QStringLiteral("stop"));
    // Push buttons in a dialog are auto-default, so a focused Stop would take Enter; turning that
    // off keeps Enter on Execute.
    stop_->setAutoDefault(false);

    auto* keyRow = new QHBoxLayout;
    keyRow->addWidget(keyLabel);
    keyRow->addWidget(key_);
    keyRow->addStretch(1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(execute_);
    buttons->addWidget(stop_);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(tr("Input a key to use for registration of NV graphics.")));
    layout->addLayout(keyRow);
    layout->addLayout(buttons);

    connect(execute_, &QPushButton::clicked, this, &KeyInDialog::execute);
    connect(stop_, &QPushButton::clicked, this, &QDialog::reject);
    adjustSize();
    CentreOnScreen(this);
}

void KeyInDialog::execute()
{
    // The text is copied into a std::string before the work leaves the window thread, so the
    // lambda reads only this copy, never the widget.
    const std::string keyText = key_->text().toStdString();
    bool registered = false;
    RunOffWindowThread(this, [&] { registered = ExecuteKeyIn(state_, keyText); });
    if (registered)
        accept();
}

}  // namespace vrn
