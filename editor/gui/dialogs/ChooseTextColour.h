#pragma once
// The editor's colour question: the colour dialog opened at the current colour, with 16
// custom colours that stay as the user left them for the rest of the run (all white at
// start). The text dialogs ask for the font colour with it, and Setting Grid for the grid
// colour, so colours mixed in one are offered in the other.

#include <cstdint>

class QWidget;

namespace vrn {

// `colour` (0x00BBGGRR) becomes the chosen one on OK (true); Cancel leaves it unchanged.
bool ChooseTextColour(QWidget* owner, std::uint32_t& colour);

}  // namespace vrn
