/*
 * Shows an NvManageList as a multi-selection list box with a column of buttons, keeping the widget
 * and the model in step both ways. Each button calls the matching NvManageList operation and then
 * showList. The printer operations (get lists, print, delete) pass the shared ToolState and run
 * through RunOffWindowThread. showList redraws the items and sets the buttons' enabled states from
 * the list's own rules. A click on an item goes the other way: takeSelection toggles each model
 * row whose selection differs from the widget, then calls showList again.
 */
#include "printer/gui/NvManageDialog.h"

#include "printer/NvGraphics.h"
#include "platform/gui/CentreOnScreen.h"
#include "platform/gui/OffWindowThread.h"

#include <QGridLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace vrn {
namespace {

// Each button gets an object name for lookup and loses auto-default, so Enter stays on Close, the
// only button made default.
QPushButton* makeButton(const char* name, const QString& text)
{
    auto* button = new QPushButton(text);
    button->setObjectName(QLatin1String(name));
    button->setAutoDefault(false);
    return button;
}

// KeyText yields a std::string whose bytes are taken as Latin-1, one character per byte.
QString keyLabel(NvKey key)
{
    const std::string text = KeyText(key);
    return QString::fromLatin1(text.data(), static_cast<int>(text.size()));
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
    // The button column spans both grid rows beside the label and the list; row 1 takes the extra
    // height, so the list grows with the dialog.
    layout->addLayout(buttons, 0, 1, 2, 1);
    layout->setRowStretch(1, 1);

    connect(getKeys_, &QPushButton::clicked, this, &NvManageDialog::getKeycodeLists);
    connect(selectAll_, &QPushButton::clicked, this, &NvManageDialog::selectAll);
    connect(removeSelect_, &QPushButton::clicked, this, &NvManageDialog::removeSelect);
    connect(print_, &QPushButton::clicked, this, &NvManageDialog::printSelected);
    connect(delete_, &QPushButton::clicked, this, &NvManageDialog::deleteSelected);
    connect(close_, &QPushButton::clicked, this, &QDialog::accept);
    connect(keys_, &QListWidget::itemSelectionChanged, this, &NvManageDialog::takeSelection);

    // Sets the items and the buttons' enabled states before the dialog is first sized and shown.
    showList();
    adjustSize();
    CentreOnScreen(this);
}

void NvManageDialog::showList()
{
    // Without the blocker each setSelected below would emit itemSelectionChanged, calling
    // takeSelection and toggling the model while it is being shown.
    const QSignalBlocker blocker(keys_);
    const auto& entries = list_.entries();
    // Items are rebuilt only when the count differs; otherwise the loop below rewrites each
    // existing item's text and selection, so row i always shows entries[i].
    if (keys_->count() != static_cast<int>(entries.size())) {
        keys_->clear();
        for (const NvManageList::Entry& entry : entries)
            keys_->addItem(keyLabel(entry.key));
    }
    for (std::size_t row = 0; row < entries.size(); ++row) {
        QListWidgetItem* item = keys_->item(static_cast<int>(row));
        item->setText(keyLabel(entries[row].key));
        item->setSelected(entries[row].selected);
    }
    // The enabled states come from NvManageList, not from the widget's own selection.
    selectAll_->setEnabled(list_.selectAllEnabled());
    for (QPushButton* button : {removeSelect_, print_, delete_})
        button->setEnabled(list_.selectionButtonsEnabled());
}

void NvManageDialog::takeSelection()
{
    // Only rows whose widget state differs from the model are toggled; a click in MultiSelection
    // mode flips one item, so usually one row changes, e.g. clicking unselected row 2 toggles
    // entry 2 to selected.
    const auto& entries = list_.entries();
    for (std::size_t row = 0; row < entries.size(); ++row)
        if (keys_->item(static_cast<int>(row))->isSelected() != entries[row].selected)
            list_.toggle(row);
    // Writing the model back means the widget ends up showing the model's selection even if toggle
    // changed more than the clicked row.
    showList();
}

void NvManageDialog::getKeycodeLists()
{
    // The key list is read from the printer through RunOffWindowThread; showList runs after that
    // call returns and shows whatever the list now holds.
    RunOffWindowThread(this, [this] { list_.getKeycodeLists(state_); });
    showList();
}

void NvManageDialog::selectAll()
{
    list_.selectAll();
    showList();
}

void NvManageDialog::removeSelect()
{
    list_.removeSelect();
    showList();
}

void NvManageDialog::printSelected()
{
    // These public methods can be called directly, not only from enabled buttons, so the same rule
    // that disables the buttons is checked again here.
    if (!list_.selectionButtonsEnabled())
        return;
    RunOffWindowThread(this, [this] { list_.printSelected(state_); });
    showList();
}

void NvManageDialog::deleteSelected()
{
    if (!list_.selectionButtonsEnabled())
        return;
    RunOffWindowThread(this, [this] { list_.deleteSelected(state_); });
    showList();
}

}  // namespace vrn
