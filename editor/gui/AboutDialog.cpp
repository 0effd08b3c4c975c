/*
 * Builds the About box. It shows centred lines with the caption, the version and the notice, then
 * a two-row grid of memory figures, then an OK button that accepts the dialog.
 */
#include "editor/gui/AboutDialog.h"

#include "editor/AboutText.h"
#include "editor/EditorMessages.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace vrn {

AboutDialog::AboutDialog(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(tr("About VARNO QX Color LOGO Editor"));
    auto* layout = new QVBoxLayout(this);
    for (const QString& line : {QString::fromLatin1(EditorCaption()), tr("Version 1.0"),
                                tr("Composes logos for two-colour receipt printers.")}) {
        auto* label = new QLabel(line);
        label->setAlignment(Qt::AlignCenter);
        layout->addWidget(label);
    }
    // When the memory status cannot be read, both figures show as empty labels and the rows still
    // appear.
    const std::optional<MemoryStatus> memory = ReadMemoryStatus();
    auto* grid = new QGridLayout;
    grid->addWidget(new QLabel(tr("Memory:")), 0, 0);
    grid->addWidget(new QLabel(memory ? AvailableMemoryText(memory->availableBytes) : QString()), 0, 1);
    grid->addWidget(new QLabel(tr("System Resource:")), 1, 0);
    grid->addWidget(new QLabel(memory ? AvailablePercentText(memory->loadPercent) : QString()), 1, 1);
    layout->addLayout(grid);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    layout->addWidget(buttons);
}

}  // namespace vrn
