#pragma once
// The value rules of the Text Property dialog, apart from its window: what it shows and
// returns, the markers of values the selected texts do not share, font sizes in points against
// heights in screen pixels, and what a face picked from the font list brings into a font
// description besides its name. The description fields a picked face sets are kept here, in
// one place, so that another language's defaults change them once.

#include "logo/LogoRecords.h"
#include "platform/LogFont.h"

#include <QString>

#include <cstdint>
#include <optional>

namespace vrn {

// Markers of values the selected texts do not share: the rotation (escapement); underline,
// strike-out and the fill byte; the drawing mode; the line, background and text colours.
inline constexpr std::int32_t kMixedRotation = -1;
inline constexpr std::uint8_t kMixedEffect = 255;
inline constexpr std::uint16_t kMixedDrawMode = 0xFFFF;
inline constexpr std::uint32_t kMixedColour = 0xFFFFFFFF;

// What Text Property shows and returns: the font, its height in screen pixels (negative: the
// character height) as the command converts it, and the element record, whose text colour is
// the font colour. Where the selected texts differ, the face, size or style is flagged as
// mixed (no list entry is selected for it) and every other value carries its marker (above).
// Whatever the user leaves alone comes back exactly as it came, markers and flags included.
struct TextPropertyValues {
    LogFont font;
    ElementRecord record;
    bool mixedFace = false;
    bool mixedSize = false;
    bool mixedStyle = false;
};

// Font sizes the size field accepts, in points.
inline constexpr double kSmallestFontPoints = 1;
inline constexpr double kLargestFontPoints = 1638;
// "Size must be between 1 and 1638 points."
QString FontSizeRangeMessage();

// The size field's text for a font height in screen pixels (negative: character height) at
// `dpi` pixels per inch: whole points, rounded as the height was rounded from them ("10" for
// -13 at 96); empty for height 0.
QString PointSizeText(std::int32_t height, int dpi);
// The height (negative, in screen pixels) of the size in `text`: a number of points from 1 to
// 1638, halves and tenths allowed, rounded to the nearest pixel; none for anything else.
std::optional<std::int32_t> HeightFromPointSize(const QString& text, int dpi);

// What a face picked in the font list writes into `font`: its name in the code page of the
// font's character set (which stays, as the text's bytes are in it), outline precision,
// stroke clipping, draft quality, and the pitch of the face (fixed or variable).
inline constexpr std::uint8_t kChosenFaceOutPrecision = 3;
inline constexpr std::uint8_t kChosenFaceClipPrecision = 2;
inline constexpr std::uint8_t kChosenFaceQuality = 1;
void TakeChosenFace(LogFont& font, const QString& family, bool fixedPitch);

}  // namespace vrn
