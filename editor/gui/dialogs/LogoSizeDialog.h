#pragma once
// "Setting LogoSize": asks for the logo's width and height in dots.

#include <QDialog>

class QLineEdit;

namespace vrn {

class LogoSizeDialog : public QDialog {
    Q_OBJECT
public:
    LogoSizeDialog(int width, int height, QWidget* parent = nullptr);

    int logoWidth() const { return width_; }
    int logoHeight() const { return height_; }

    // "&Execute": closes only with both sides from 1 to 4096; otherwise the message, and the
    // width field takes the focus again whichever side was wrong.
    void accept() override;

private:
    QLineEdit* widthEdit_ = nullptr;
    QLineEdit* heightEdit_ = nullptr;
    int width_;
    int height_;
};

}  // namespace vrn
