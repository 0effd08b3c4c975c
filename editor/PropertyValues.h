#pragma once
// What the property dialogs show and return, apart from their windows, so that the document's
// Text Property and Image Property commands work on them without a window.

#include "imaging/Bitmap.h"
#include "platform/LogFont.h"

#include <cstdint>

namespace vrn {

// "Text Property": the font, colour and rotation of the selected texts, or of new texts.
// `font.height` is in screen pixels (negative: the character height), as the command converts
// it with the screen's vertical resolution `screenDpi`; the size field shows it in points.
// Values the selected texts do not share arrive marked and go back marked unless the user sets
// them: face, size and style by their flags (no list entry is selected for them), the rotation
// (`font.escapement`, tenths of a degree) as -1, underline and strike-out as 255 (shown
// indeterminate), the colour (0x00BBGGRR) as 0xFFFFFFFF. Whatever the user leaves alone comes
// back exactly as it came.
struct TextPropertyValues {
    LogFont font;
    std::uint32_t colour = 0;
    bool faceMixed = false;
    bool sizeMixed = false;
    bool styleMixed = false;
    int screenDpi = 96;
};

// "Image Property": in, the one selected image's picture (null for several or none, then the
// preview stays empty) and the drawing mode (-1 when the selected images differ); out, the
// chosen mode and "&Fit to sheet".
struct ImagePropertyValues {
    const Bitmap* picture = nullptr;
    int drawingMode = 0;
    bool fitToSheet = false;
};

}  // namespace vrn
