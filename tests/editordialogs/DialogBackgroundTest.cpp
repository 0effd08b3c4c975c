// The editor's light grey behind every dialog and message box, fields left white.

#include "DialogTestSupport.h"

#include "editor/gui/dialogs/DialogBackground.h"
#include "editor/gui/dialogs/LogoSizeDialog.h"

#include <QApplication>
#include <QMessageBox>

namespace vrn::test {
namespace {

TEST(DialogBackground, DialogsAndMessageBoxesAreLightGreyTheirFieldsWhite)
{
    const QPalette dialogs = QApplication::palette("QDialog");
    UseEditorDialogBackground();
    LogoSizeDialog dialog(512, 341);
    QMessageBox box(QMessageBox::Warning, QStringLiteral("caption"), QStringLiteral("text"));
    box.ensurePolished();  // as showing it does
    const QColor grey(192, 192, 192);
    EXPECT_EQ(dialog.palette().color(QPalette::Window), grey);
    EXPECT_EQ(box.palette().color(QPalette::Window), grey);
    const auto* width = dialog.findChild<QLineEdit*>(QStringLiteral("width"));
    ASSERT_NE(width, nullptr);
    EXPECT_EQ(width->palette().color(QPalette::Window), grey);
    EXPECT_EQ(width->palette().color(QPalette::Base), QApplication::palette().color(QPalette::Base));
    // The other tests see the platform's colours again.
    QApplication::setPalette(dialogs, "QDialog");
}

}  // namespace
}  // namespace vrn::test
