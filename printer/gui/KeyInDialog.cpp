#include "printer/gui/KeyInDialog.h"

#include "printer/NvGraphics.h"
#include "printer/PrinterPort.h"
#include "printer/gui/PrinterFlows.h"
#include "tool/ToolState.h"
#include "tool/ToolStrings.h"
#include "tool/gui/WaitCursor.h"

#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

#include <algorithm>

namespace vrn {
namespace {

constexpr int kKeyLength = 2;
constexpr int kReadLength = 15;

bool holdsKey(const std::vector<NvKey>& keys, NvKey key)
{
    return std::find(keys.begin(), keys.end(), key) != keys.end();
}

void centreOnScreen(QWidget* window)
{
    window->adjustSize();
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        window->move(screen->availableGeometry().center() - window->rect().center());
}

}  // namespace

KeyInDialog::KeyInDialog(ToolState& state, QWidget* owner) : QDialog(owner), state_(state)
{
    setObjectName(QStringLiteral("KEYIN"));
    setWindowTitle(tr("Setting Key"));
    key_ = new QLineEdit(QStringLiteral("00"));
    key_->setObjectName(QStringLiteral("key"));
    key_->setMaxLength(kKeyLength);
    auto* keyLabel = new QLabel(tr("&Key:"));
    keyLabel->setBuddy(key_);
    execute_ = new QPushButton(tr("&Execute"));
    execute_->setObjectName(QStringLiteral("execute"));
    execute_->setDefault(true);
    stop_ = new QPushButton(tr("&Stop"));
    stop_->setObjectName(QStringLiteral("stop"));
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
    centreOnScreen(this);
}

void KeyInDialog::execute()
{
    NvKey key;
    if (!ParseNvKey(key_->text().left(kReadLength).toStdString(), key)) {
        ShowMessage(IDS_BAD_KEY);
        return;
    }
    WaitCursor wait;
    std::unique_ptr<PrinterPort> port = OpenPrinterPort(state_);
    if (!port) {
        wait.restore();
        ShowMessage(IDS_PORT_FAILED);
        ShowPortPermissionHint();
        return;
    }
    // A command file is written without asking any printer.
    if (!state_.printToFile) {
        std::vector<NvKey> keys;
        const int count = GetNvKeyList(*port, keys);
        if (count < 0) {
            wait.restore();
            port->Close();
            return;
        }
        if (holdsKey(keys, key)) {
            wait.restore();
            ShowMessage(IDS_KEY_EXISTS);
            port->Close();
            return;
        }
    }
    const int registered = RunRegistration(*port, state_, key);
    port->Close();
    wait.restore();
    if (registered)
        accept();
}

}  // namespace vrn
