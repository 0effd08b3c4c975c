#include "printer/gui/NvManageDialog.h"

#include "printer/NvGraphics.h"
#include "printer/PrinterPort.h"
#include "tool/ToolState.h"
#include "tool/ToolStrings.h"
#include "tool/gui/WaitCursor.h"

#include <QGridLayout>
#include <QGuiApplication>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

namespace vrn {
namespace {

constexpr int kKeyRole = Qt::UserRole;

QPushButton* makeButton(const char* name, const QString& text)
{
    auto* button = new QPushButton(text);
    button->setObjectName(QLatin1String(name));
    button->setAutoDefault(false);
    return button;
}

NvKey keyOf(const QListWidgetItem* item)
{
    const QByteArray bytes = item->data(kKeyRole).toByteArray();
    return NvKey{static_cast<std::uint8_t>(bytes.at(0)), static_cast<std::uint8_t>(bytes.at(1))};
}

QListWidgetItem* itemOf(NvKey key)
{
    const std::string text = KeyText(key);
    auto* item = new QListWidgetItem(QString::fromLatin1(text.data(), static_cast<int>(text.size())));
    item->setData(kKeyRole, QByteArray(text.data(), static_cast<int>(text.size())));
    return item;
}

}  // namespace

NvManageDialog::NvManageDialog(ToolState& state, QWidget* owner) : QDialog(owner), state_(state)
{
    setObjectName(QStringLiteral("NVMANAGE"));
    setWindowTitle(tr("Control Printer Registry"));
    keys_ = new QListWidget;
    keys_->setObjectName(QStringLiteral("keys"));
    // Each click toggles a key.
    keys_->setSelectionMode(QAbstractItemView::MultiSelection);
    getKeys_ = makeButton("getKeycodeLists", tr("Get keycode lists"));
    selectAll_ = makeButton("selectAll", tr("&Select All"));
    removeSelect_ = makeButton("removeSelect", tr("&Remove Select"));
    print_ = makeButton("print", tr("&Print"));
    delete_ = makeButton("delete", tr("&Delete"));
    close_ = makeButton("close", tr("&Close"));
    close_->setDefault(true);

    auto* label = new QLabel(tr("NV graphics keycode:"));
    label->setBuddy(keys_);
    auto* buttons = new QVBoxLayout;
    for (QPushButton* button : {getKeys_, selectAll_, removeSelect_, print_, delete_})
        buttons->addWidget(button);
    buttons->addStretch(1);
    buttons->addWidget(close_);
    auto* layout = new QGridLayout(this);
    layout->addWidget(label, 0, 0);
    layout->addWidget(keys_, 1, 0);
    layout->addLayout(buttons, 0, 1, 2, 1);
    layout->setRowStretch(1, 1);

    connect(getKeys_, &QPushButton::clicked, this, &NvManageDialog::getKeycodeLists);
    connect(selectAll_, &QPushButton::clicked, this, &NvManageDialog::selectAll);
    connect(removeSelect_, &QPushButton::clicked, this, &NvManageDialog::removeSelect);
    connect(print_, &QPushButton::clicked, this, &NvManageDialog::printSelected);
    connect(delete_, &QPushButton::clicked, this, &NvManageDialog::deleteSelected);
    connect(close_, &QPushButton::clicked, this, &QDialog::accept);
    connect(keys_, &QListWidget::itemSelectionChanged, this,
            [this] { enableSelectionButtons(anySelected()); });

    selectAll_->setEnabled(false);
    enableSelectionButtons(false);
    adjustSize();
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
}

void NvManageDialog::enableSelectionButtons(bool enabled)
{
    for (QPushButton* button : {delete_, print_, removeSelect_})
        button->setEnabled(enabled);
}

bool NvManageDialog::anySelected() const { return !keys_->selectedItems().isEmpty(); }

void NvManageDialog::getKeycodeLists()
{
    WaitCursor wait;
    std::unique_ptr<PrinterPort> port = OpenPrinterPort(state_);
    if (!port) {
        wait.restore();
        ShowMessage(IDS_PORT_FAILED);
        ShowPortPermissionHint();
        return;
    }
    std::vector<NvKey> keys;
    const int count = GetNvKeyList(*port, keys);
    port->Close();
    port.reset();
    wait.restore();
    if (count > 0) {
        keys_->clear();
        for (const NvKey& key : keys)
            keys_->addItem(itemOf(key));
        enableSelectionButtons(false);
        selectAll_->setEnabled(true);
    } else if (count == 0) {
        ShowMessage(IDS_NO_KEYS);
    }
}

void NvManageDialog::selectAll()
{
    if (keys_->count() == 0)
        return;
    keys_->selectAll();
    enableSelectionButtons(true);
}

void NvManageDialog::removeSelect()
{
    keys_->clearSelection();
    enableSelectionButtons(false);
}

void NvManageDialog::printSelected()
{
    if (!anySelected())
        return;
    for (int row = 0; row < keys_->count(); ++row) {
        const QListWidgetItem* item = keys_->item(row);
        if (!item->isSelected())
            continue;
        const NvKey key = keyOf(item);
        int printed = 0;
        {
            const WaitCursor wait;
            printed = PrintNvGraphics(state_, key);
        }
        if (!printed)
            ShowMessage(IDS_NV_PRINT_FAILED, KeyText(key));
    }
}

void NvManageDialog::deleteSelected()
{
    if (!anySelected())
        return;
    int row = 0;
    while (row < keys_->count()) {
        QListWidgetItem* item = keys_->item(row);
        if (!item->isSelected()) {
            ++row;
            continue;
        }
        const NvKey key = keyOf(item);
        if (ShowMessage(IDS_CONFIRM_DELETE, KeyText(key), MessageButtons::YesNo) != MessageAnswer::Yes) {
            ++row;
            continue;
        }
        int deleted = 0;
        {
            const WaitCursor wait;
            deleted = DeleteNvGraphics(state_, key);
        }
        if (deleted) {
            // The next key moves up into this row.
            delete keys_->takeItem(row);
            continue;
        }
        ShowMessage(IDS_DELETE_FAILED, KeyText(key));
        ++row;
    }
    if (!anySelected())
        enableSelectionButtons(false);
}

}  // namespace vrn
