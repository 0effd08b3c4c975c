#pragma once
// How the editor's commands and views open its dialogs. Each Run... function shows its dialog
// modally over `parent` and returns true on OK with the values written back; Cancel (or
// "&Stop") changes nothing. Values a dialog refuses keep it open with a message through the
// message sink (caption "VARNO QX Color LOGO Editor"). The dialog classes behind these
// functions are in the headers beside this one, for tests that drive them without a user.

#include "editor/DialogRules.h"
#include "editor/TextPropertyRules.h"
#include "imaging/Bitmap.h"
#include "imaging/qt/PastedPicture.h"

#include <QString>

#include <cstdint>
#include <optional>

class QMimeData;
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

// "Text Property" over `values` (editor/TextPropertyRules.h); `screenDpi` is the screen's
// vertical resolution the command converted the font height with, for showing it in points.
bool RunTextPropertyDialog(QWidget* parent, TextPropertyValues& values, int screenDpi);

// "Coordinates": the subject's rectangle (x1, y1)-(x2, y2) and the area it must stay in. The
// user enters a new first point; OK accepts it only when the subject moved there lies within
// [minX, maxX] x [minY, maxY], and returns it as (x1, y1), the second point unchanged.
struct CoordinatesValues {
    int x1 = 0;
    int y1 = 0;
    int x2 = 0;
    int y2 = 0;
    int minX = 0;
    int minY = 0;
    int maxX = 0;
    int maxY = 0;
};
bool RunCoordinatesDialog(QWidget* parent, CoordinatesValues& values);

// "Insert Picture": in, the last file name and drawing mode; out, the chosen file, the drawing
// mode (0 overwrite, 1 transparency, -1 neither), "&Fit to sheet", and the picture as loaded
// for the preview with its size (empty when the file's type loads none or it could not be
// read).
struct InsertPictureValues {
    QString fileName;
    int drawingMode = 0;
    bool fitToSheet = false;
    Bitmap picture;
    PictureSize pictureSize;
};
bool RunInsertPictureDialog(QWidget* parent, InsertPictureValues& values);

// What a new image object gets from a file: its picture, its size in the logo, its drawing
// mode.
struct InsertedPicture {
    Bitmap picture;
    PictureSize size;
    int drawingMode = 0;
};
// The whole insertion from a file: runs Insert Picture (starting from, and updating, the last
// file name and drawing mode); with "&Fit to sheet" the picture is as wide as the logo.
// Nothing on Cancel or for a file of a type that holds no picture; a picture that cannot be
// read shows the unreadable-picture message and gives nothing.
std::optional<InsertedPicture> InsertPictureFromFile(QWidget* parent, QString& fileName, int& drawingMode,
                                                     int logoWidth);

// A picture another program put on the clipboard, for a new image object: converted while a
// "Converting the image..." window shows; when none of the offered pictures can be read, the
// unreadable-picture message is shown and the picture is empty.
PastedPicture PastePicture(QWidget* parent, const QMimeData& data);

// "Image Property" over `values` (editor/DialogRules.h).
bool RunImagePropertyDialog(QWidget* parent, ImagePropertyValues& values);

}  // namespace vrn
