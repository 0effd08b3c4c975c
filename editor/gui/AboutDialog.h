#pragma once
// "About VARNO QX Color LOGO Editor": the program's name, version and notice, and how much
// memory is available.

#include <QDialog>

namespace vrn {

class AboutDialog : public QDialog {
    Q_OBJECT
public:
    explicit AboutDialog(QWidget* parent = nullptr);
};

}  // namespace vrn
