#pragma once
// "NVMANAGE" ("Control Printer Registry"): lists the keys of the NV graphics the printer
// holds, and prints or deletes the selected ones. Every button opens and closes its own port.

#include "printer/NvDialogs.h"

#include <QDialog>

class QListWidget;
class QPushButton;

namespace vrn {

struct ToolState;

class NvManageDialog : public QDialog {
    Q_OBJECT
public:
    NvManageDialog(ToolState& state, QWidget* owner);

    QListWidget* keyList() const { return keys_; }

    void getKeycodeLists();
    void selectAll();
    void removeSelect();
    void printSelected();
    void deleteSelected();

private:
    // The list box and the buttons show what the key list holds.
    void showList();
    // A click toggled an item: the key list follows.
    void takeSelection();

    ToolState& state_;
    NvManageList list_;
    QListWidget* keys_ = nullptr;
    QPushButton* getKeys_ = nullptr;
    QPushButton* selectAll_ = nullptr;
    QPushButton* removeSelect_ = nullptr;
    QPushButton* print_ = nullptr;
    QPushButton* delete_ = nullptr;
    QPushButton* close_ = nullptr;
};

}  // namespace vrn
