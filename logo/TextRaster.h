#pragma once
// Measuring and drawing logo texts, shared by the editor's text objects and the tool's
// rasteriser so that both put every character on the same dot.
//
// A text is drawn character by character (two bytes for a lead byte of its code page): each
// character at the current point, then the point advances by the character's width measured
// at one pixel per dot, along the escapement. Characters go black onto a white mask; the mask
// is then composited onto the target so that the characters take the text colour and every
// other pixel keeps what lay beneath: target = (target AND mask) OR (NOT mask AND colour),
// bitwise per channel.

#include "logo/RotateBounds.h"
#include "platform/CodePage.h"
#include "platform/LogFont.h"

#include <QFont>
#include <QImage>
#include <QRect>

#include <cstdint>
#include <string_view>

namespace vrn {

struct TextSize {
    std::int32_t cx = 0;
    std::int32_t cy = 0;
    bool operator==(const TextSize&) const = default;
};

// A font description made into a font at one pixel per dot, with its measurements.
class TextFont {
public:
    explicit TextFont(const LogFont& description);

    const LogFont& description() const { return description_; }
    const QFont& font() const { return font_; }
    CodePage codePage() const { return codePage_; }

    // Advance width of the one character `character`.
    std::int32_t charWidth(std::string_view character) const;
    // Width: the characters' widths added up; height: ascent + descent of the font.
    TextSize extent(std::string_view text) const;
    std::int32_t height() const { return height_; }
    std::int32_t ascent() const { return ascent_; }
    std::int32_t averageCharWidth() const { return averageCharWidth_; }
    bool isTrueType() const { return trueType_; }

private:
    LogFont description_;
    QFont font_;
    CodePage codePage_;
    std::int32_t height_ = 0;
    std::int32_t ascent_ = 0;
    std::int32_t averageCharWidth_ = 0;
    bool trueType_ = false;
};

// Radians per tenth of a degree, as the advance along a turned text has always used it.
constexpr double kRadiansPerTenthDegree = 0.0017453292500000002;

// A white mask of `pixels` with `text` drawn in black, starting at `origin` (logical dots) and
// turned by `escapement` tenths of a degree. `scaleX`/`scaleY` are device pixels per dot: the
// glyphs are drawn at that scale, the advance is measured at one pixel per dot. The mask may be
// a window onto a larger drawing: its top-left pixel is `pixelOffset` of that drawing, so a
// caller renders only what will be seen. An empty image when `pixels` is empty or memory fails.
QImage RenderTextMask(const TextFont& font, std::string_view text, QSize pixels, double scaleX,
                      double scaleY, LogoPoint origin, std::int32_t escapement,
                      QPoint pixelOffset = {});

// Composites `source` of `mask` stretched (nearest pixel) onto `dest` of `target`, clipped to
// the target: (target AND mask) OR (NOT mask AND colour). `colour` is 0x00BBGGRR.
void CompositeTextMask(QImage& target, const QRect& dest, const QImage& mask,
                       const QRect& source, std::uint32_t colour);

// Calls `visit(offset, length)` for each character of `text` in `page`.
template <typename Visit>
void ForEachCharacter(CodePage page, std::string_view text, Visit&& visit)
{
    for (std::size_t pos = 0; pos < text.size();) {
        const std::size_t length = CharLengthAt(page, text, pos);
        visit(pos, length);
        pos += length;
    }
}

}  // namespace vrn
