/*
 * Asks for a logo width and height in dots and checks both together. The constructor fills the
 * fields from ProposedLogoWidth/ProposedLogoHeight applied to the given sizes, not from the sizes
 * themselves. width_ and height_ hold those proposals until an accepted "&Execute" replaces them
 * with the parsed numbers. "&Stop" rejects the dialog, and RunLogoSizeDialog writes back to the
 * caller only on acceptance.
 */
#include "editor/gui/dialogs/LogoSizeDialog.h"

#include "editor/DialogRules.h"
#include "editor/EditorMessages.h"
#include "editor/gui/dialogs/DialogFields.h"
#include "editor/gui/dialogs/EditorDialogs.h"
#include "platform/gui/CentreOnScreen.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace vrn {

LogoSizeDialog::LogoSizeDialog(int width, int height, QWidget* parent)
    : QDialog(parent), width_(ProposedLogoWidth(width)), height_(ProposedLogoHeight(height))
{
    setObjectName(QStringLiteral("LogoSizeDialog"));
    setWindowTitle(tr("Setting LogoSize"));
    widthEdit_ = MakeNumberEdit(QStringLiteral("width"), width_);
    heightEdit_ = MakeNumberEdit(QStringLiteral("height"), height_);
    auto* widthLabel = new QLabel(tr("&Width"));
    widthLabel->setBuddy(widthEdit_);
    auto* heightLabel = new QLabel(tr("Height"));
    heightLabel->setBuddy(heightEdit_);

    auto* fields = new QGridLayout;
    fields->addWidget(widthLabel, 0, 0);
    fields->addWidget(widthEdit_, 0, 1);
    fields->addWidget(new QLabel(tr("dot")), 0, 2);
    fields->addWidget(heightLabel, 1, 0);
    fields->addWidget(heightEdit_, 1, 1);
    fields->addWidget(new QLabel(tr("dot")), 1, 2);

    auto* execute = new QPushButton(tr("&Execute"));
    execute->setObjectName(QStringLiteral("execute"));
    // Execute is the default button, so Enter in either field runs accept(). With autoDefault off,
    // Stop never takes that role when it has the focus.
    execute->setDefault(true);
    auto* stop = new QPushButton(tr("&Stop"));
    stop->setObjectName(QStringLiteral("stop"));
    stop->setAutoDefault(false);
    // Execute goes to the overridden accept(), so the range check always runs before the dialog
    // closes.
    connect(execute, &QPushButton::clicked, this, &LogoSizeDialog::accept);
    connect(stop, &QPushButton::clicked, this, &QDialog::reject);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(execute);
    buttons->addWidget(stop);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(tr("Input proper logo size.")));
    layout->addLayout(fields);
    layout->addLayout(buttons);
    adjustSize();
    CentreOnScreen(this);
    FocusAndSelectAll(widthEdit_);
}

void LogoSizeDialog::accept()
{
    // Both fields are parsed before anything is reported. One message covers both because they
    // share kLogoSideRange, and the focus returns to the width field even when only the height is
    // wrong.
    const std::optional<int> width = NumberInRange(widthEdit_->text(), kLogoSideRange);
    const std::optional<int> height = NumberInRange(heightEdit_->text(), kLogoSideRange);
    if (!width || !height) {
        ShowEditorMessage(RangeMessage(kLogoSideRange));
        FocusAndSelectAll(widthEdit_);
        return;
    }
    // The sizes are stored only once both pass, so a rejected Execute keeps the proposals.
    width_ = *width;
    height_ = *height;
    QDialog::accept();
}

// The caller's sizes go in and are turned into proposals. On Execute both references get the typed
// values; on Stop they keep their old values.
bool RunLogoSizeDialog(QWidget* parent, int& width, int& height)
{
    LogoSizeDialog dialog(width, height, parent);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    width = dialog.logoWidth();
    height = dialog.logoHeight();
    return true;
}

}  // namespace vrn
