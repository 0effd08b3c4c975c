#pragma once
// A logo file as the tool's source: loading its objects and rendering them into a 24-bit
// picture, plainly (the left panel) or through the processing library (the printer result).

#include "imaging/Bitmap.h"
#include "tool/ToolState.h"

#include <QImage>

namespace vrn {

// Reads the logo file named by the state's source path into state.logo. Every object starts
// with colour index 0; image objects take a copy of the current parameters and monochrome
// flag; image objects without picture data are left out, as the editor leaves them out. An
// unreadable file shows message 28; a file with a record of another type fails without a
// message.
bool LoadLogoObjects(ToolState& state);

// The logo at one pixel per dot, texts in their own colours, pictures as stored.
Bitmap RenderLogoPlain(const ToolState& state);

// The logo scaled by (sx, sy): texts in the printer colour of their colour index, every image
// object converted by the processing library with its own parameters. Empty when any object
// fails.
Bitmap RenderLogoProcessed(ToolState& state, float sx, float sy);

// Stretches the BMP file image `picture` into the object's rectangle scaled by (sx, sy):
// ANDed onto the canvas with the "Transparency" drawing mode, else copied.
bool DrawImageObject(QImage& canvas, const ElementRecord& element, const std::uint8_t* picture,
                     std::size_t pictureSize, float sx, float sy);

// Objects that use the 2nd colour go back to the 1st (the 2nd colour became "None").
void ResetSecondColourObjects(ToolState& state);

}  // namespace vrn
