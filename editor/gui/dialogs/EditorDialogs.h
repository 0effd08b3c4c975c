#pragma once
// How the editor's commands and views open its dialogs. Each Run... function shows its dialog
// modally over `parent` and returns true on OK with the values written back; Cancel (or
// "&Stop") changes nothing. Values a dialog refuses keep it open with a message through the
// message sink (caption "VARNO QX Color LOGO Editor"). The dialog classes behind these
// functions are in the headers beside this one, for tests that drive them without a user.

#include <cstdint>

class QWidget;

namespace vrn {

// "Setting LogoSize": width and height from 1 to 4096 dots. A side given as 0 or less is
// proposed as 512 (width) or 341 (height), as for a new logo.
bool RunLogoSizeDialog(QWidget* parent, int& width, int& height);

// "Setting Grid": the grid record as the document holds it. Each spacing from 1 to the logo's
// side on its axis; the colour is 0x00BBGGRR.
struct GridDialogValues {
    bool onlyIntersection;
    std::uint32_t colour;
    int xSpacing;
    int ySpacing;
};
bool RunGridDialog(QWidget* parent, GridDialogValues& values, int logoWidth, int logoHeight);

}  // namespace vrn
