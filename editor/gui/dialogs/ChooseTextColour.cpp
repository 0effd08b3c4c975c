#include "editor/gui/dialogs/ChooseTextColour.h"

#include <QColorDialog>

#include <array>

namespace vrn {
namespace {

constexpr int kCustomColours = 16;

// Qt keeps custom colours process-wide and also stores them in its own settings; the run's
// set is ours, so it is put into every dialog and read back from it.
std::array<QRgb, kCustomColours>& RunCustomColours()
{
    static std::array<QRgb, kCustomColours> colours = [] {
        std::array<QRgb, kCustomColours> white;
        white.fill(qRgb(255, 255, 255));
        return white;
    }();
    return colours;
}

QColor FromColourRef(std::uint32_t colour)
{
    return QColor(colour & 0xFF, (colour >> 8) & 0xFF, (colour >> 16) & 0xFF);
}

std::uint32_t ToColourRef(const QColor& colour)
{
    return static_cast<std::uint32_t>(colour.red()) | (static_cast<std::uint32_t>(colour.green()) << 8) |
           (static_cast<std::uint32_t>(colour.blue()) << 16);
}

}  // namespace

bool ChooseTextColour(QWidget* owner, std::uint32_t& colour)
{
    std::array<QRgb, kCustomColours>& custom = RunCustomColours();
    for (int i = 0; i < kCustomColours; ++i)
        QColorDialog::setCustomColor(i, QColor::fromRgb(custom[static_cast<std::size_t>(i)]));
    QColorDialog dialog(FromColourRef(colour), owner);
    dialog.setObjectName(QStringLiteral("colourDialog"));
    // The platform's own dialog would not show the run's custom colours.
    dialog.setOption(QColorDialog::DontUseNativeDialog, true);
    const bool chosen = dialog.exec() == QDialog::Accepted;
    for (int i = 0; i < kCustomColours; ++i)
        custom[static_cast<std::size_t>(i)] = QColorDialog::customColor(i).rgb();
    if (chosen)
        colour = ToColourRef(dialog.selectedColor());
    return chosen;
}

}  // namespace vrn
