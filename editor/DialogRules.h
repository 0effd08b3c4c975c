#pragma once
// The value rules of the editor's dialogs, apart from their windows, so that the dialogs, the
// commands that open them and the tests share one set: the limits of the number fields and
// the message an entry outside them gets, the arrow buttons' single step, the logo size a new
// logo is proposed with, the text rotation field, and the sizes of an inserted picture and of
// its preview.

#include "imaging/Bitmap.h"

#include <QString>

#include <cstdint>
#include <optional>

namespace vrn {

// A closed range of allowed values.
struct ValueRange {
    int low = 0;
    int high = 0;
    bool contains(long long value) const { return value >= low && value <= high; }
};

// "You can set from <low> to <high>."
QString RangeMessage(const ValueRange& range);

// What a number field holds: the whole text, blanks around it allowed, read as a signed
// decimal integer; none for anything else. The checks refuse none like a number out of range.
std::optional<int> FieldNumber(const QString& text);
// The number in `text` when it lies in `range`.
std::optional<int> NumberInRange(const QString& text, const ValueRange& range);

// The arrow buttons' step: one up (direction > 0) while value < limits.high, one down
// (direction < 0) while value > limits.low. Whether the value changed.
bool StepValue(int& value, int direction, const ValueRange& limits);

// Setting LogoSize: both sides 1 to 4096; a side given as 0 or less is proposed as 512 x 341.
inline constexpr ValueRange kLogoSideRange{1, 4096};
inline constexpr int kProposedLogoWidth = 512;
inline constexpr int kProposedLogoHeight = 341;
int ProposedLogoWidth(int width);
int ProposedLogoHeight(int height);

// Setting Grid: each spacing from 1 to the logo's side on its axis; the message names the
// field on a line of its own.
inline ValueRange GridSpacingRange(int logoSide) { return {1, logoSide}; }
QString GridXRangeMessage(int logoWidth);
QString GridYRangeMessage(int logoHeight);

// Coordinates: the values the first point's coordinate may take so that the subject, which
// spans v1 to v2 on that axis, lies within [minimum, maximum] as a whole once moved there.
ValueRange PointRange(int v1, int v2, int minimum, int maximum);

// Text Property's rotation field, in whole degrees counter-clockwise.
inline constexpr ValueRange kRotationRange{0, 359};
// "90 degree" for an escapement of 900; empty for -1 (the selected texts differ).
QString RotationText(std::int32_t escapement);
// The escapement (tenths of a degree) an entered rotation gives: a number from 0 to 359,
// optionally followed by the unit word as RotationText shows it; none for anything else.
std::optional<std::int32_t> EscapementFromText(const QString& text);

// What Image Property shows and returns: the one selected image's picture (null for several
// or none: the preview stays empty), the drawing mode (0 overwrite, 1 transparency, -1 when
// the selected images differ and the user chooses none), and "&Fit to sheet".
struct ImagePropertyValues {
    const Bitmap* picture = nullptr;
    int drawingMode = 0;
    bool fitToSheet = false;
};

// Sizes of an inserted picture.
struct PictureSize {
    int width = 0;
    int height = 0;
    bool operator==(const PictureSize&) const = default;
};
// "Fit to sheet": as wide as the logo, the height in proportion (truncated). A picture
// without width is left as it is.
PictureSize FittedPictureSize(PictureSize picture, int logoWidth);
// The size the preview draws `picture` at in `area`: shrunk with its proportions kept until
// it fits, never enlarged; the limiting side takes the area's size.
PictureSize PreviewSize(PictureSize picture, PictureSize area);

}  // namespace vrn
