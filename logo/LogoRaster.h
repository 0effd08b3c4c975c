#pragma once
// The logo tool's drawing of text objects: measured at one pixel per dot, placed by the shared
// RotateBounds rule, drawn character by character into an off-screen mask (TextRaster, the
// same drawing the editor uses) and then laid on the target scaled as a picture (blocky),
// never with a larger font.

#include "logo/LogoRecords.h"
#include "logo/RotateBounds.h"
#include "logo/TextRaster.h"

#include <QImage>

#include <cstdint>
#include <optional>
#include <string>

namespace vrn {

// The bytes the tool measures and draws: the first `length field` bytes of the text field.
std::string DrawnTextOf(const TextTail& tail);

// The font of a text tail; none when no font can be made (no GUI side of Qt in this process).
std::optional<TextFont> MakeTextFont(const LogFont& description);

// `rect` comes in as the stored text box and leaves as the object's rectangle; `origin`
// receives the drawing origin inside it. The tool widens italic text by half an average
// character only for Shift-JIS outline fonts (the editor widens every italic outline font).
void MeasureTextObject(const TextTail& tail, const TextFont& font, LogoRect& rect, LogoPoint& origin);

// A logo coordinate scaled onto a canvas, truncated. Far outside any canvas the value is held
// at a bound, so that coordinates from a damaged file cannot overflow what is computed from it.
int ScaledCoordinate(std::int32_t value, float scale);

// Draws the text object whose element record and text tail start at `record` onto `canvas`
// (one pixel per dot at scale 1), its characters in `colour` (0x00BBGGRR), scaled by (sx, sy).
// Pixels between the characters keep what lay beneath. True also for an empty text; false
// when the off-screen picture or the font cannot be made.
bool DrawTextObject(QImage& canvas, const std::uint8_t* record, float sx, float sy, std::uint32_t colour);

}  // namespace vrn
