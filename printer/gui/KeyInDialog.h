#pragma once
// "KEYIN" ("Setting Key"): asks for the two-character key and registers the current source
// under it, into the printer or, with the print-to-file switch on, into the command file.

#include <QDialog>

class QLineEdit;
class QPushButton;

namespace vrn {

struct ToolState;

class KeyInDialog : public QDialog {
    Q_OBJECT
public:
    KeyInDialog(ToolState& state, QWidget* owner);

    QLineEdit* keyEdit() const { return key_; }

    // "&Execute": the dialog ends only when the registration succeeded.
    void execute();

private:
    ToolState& state_;
    QLineEdit* key_ = nullptr;
    QPushButton* execute_ = nullptr;
    QPushButton* stop_ = nullptr;
};

}  // namespace vrn
