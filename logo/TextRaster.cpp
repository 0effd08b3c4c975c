/*
 * Builds a font at one pixel per dot and measures it, draws a text one character at a time onto a
 * white mask, and blends that mask onto a 32-bit target in the text colour. RenderTextMask relies
 * on TextFont's ascent and per-character widths. CompositeTextMask reads only the mask's low 24
 * bits, so a caller renders the mask first and composites it afterwards.
 */
#include "logo/TextRaster.h"

#include "platform/FontMapping.h"

#include <QFontMetrics>
#include <QPainter>

#include <cmath>

namespace vrn {

TextFont::TextFont(const LogFont& description)
    : description_(description), font_(MakeFont(description)),
      codePage_(TextCodePage(description.charSet))
{
    const QFontMetrics metrics(font_);
    ascent_ = metrics.ascent();
    // Leading is left out: the height is just ascent plus descent.
    height_ = metrics.ascent() + metrics.descent();
    averageCharWidth_ = metrics.averageCharWidth();
    trueType_ = IsTrueTypeFont(font_);
}

std::int32_t TextFont::charWidth(std::string_view character) const
{
    return QFontMetrics(font_).horizontalAdvance(DecodeText(codePage_, character));
}

TextSize TextFont::extent(std::string_view text) const
{
    const QFontMetrics metrics(font_);
    TextSize size{0, height_};
    // Widths are summed per character rather than measured over the whole string, so kerning
    // between characters never counts, as in the per-character drawing of RenderTextMask.
    ForEachCharacter(codePage_, text, [&](std::size_t pos, std::size_t length) {
        size.cx += metrics.horizontalAdvance(DecodeText(codePage_, text.substr(pos, length)));
    });
    return size;
}

QImage RenderTextMask(const TextFont& font, std::string_view text, QSize pixels, double scaleX,
                      double scaleY, LogoPoint origin, std::int32_t escapement,
                      QPoint pixelOffset)
{
    if (pixels.isEmpty())
        return {};
    QImage mask(pixels, QImage::Format_RGB32);
    if (mask.isNull())
        return {};
    mask.fill(Qt::white);

    QPainter painter(&mask);
    painter.setFont(font.font());
    painter.setPen(Qt::black);
    // Translate then scale: a dot is scaled first and then shifted, so dot (10, 5) at scale 2 with
    // offset (4, 0) lands on pixel (16, 10).
    painter.translate(-pixelOffset);
    painter.scale(scaleX, scaleY);
    const double angle = escapement * kRadiansPerTenthDegree;
    const double cosA = std::cos(angle);
    const double sinA = std::sin(angle);
    std::int32_t x = origin.x;
    std::int32_t y = origin.y;
    ForEachCharacter(font.codePage(), text, [&](std::size_t pos, std::size_t length) {
        const std::string_view character = text.substr(pos, length);
        painter.save();
        painter.translate(x, y);
        if (escapement != 0)
            painter.rotate(escapement / -10.0);  // -escapement overflows for the lowest int
        // drawText places the baseline at y, so drawing at the ascent puts the top of the glyph at
        // the current point.
        painter.drawText(QPoint(0, font.ascent()), DecodeText(font.codePage(), character));
        painter.restore();
        // The advance uses the unscaled font width and truncates each step separately; y is
        // subtracted because device y grows downward while the turn is counter-clockwise.
        const std::int32_t w = font.charWidth(character);
        x += static_cast<std::int32_t>(std::trunc(cosA * w));
        y -= static_cast<std::int32_t>(std::trunc(sinA * w));
    });
    // Ending the painter before returning leaves all drawing finished in the image.
    painter.end();
    return mask;
}

void CompositeTextMask(QImage& target, const QRect& dest, const QImage& mask,
                       const QRect& source, std::uint32_t colour)
{
    if (dest.isEmpty() || source.isEmpty() || mask.isNull() || target.depth() != 32)
        return;
    const QRect clipped = dest.intersected(target.rect());
    const QRect maskBounds = mask.rect();
    // Swaps red and blue into the 0x00RRGGBB order of RGB32 pixels: 0x000000FF becomes 0x00FF0000.
    const std::uint32_t rgb = ((colour & 0xFF) << 16) | (colour & 0xFF00) | ((colour >> 16) & 0xFF);
    for (int ty = clipped.top(); ty <= clipped.bottom(); ++ty) {
        // Nearest-pixel stretch with a 64-bit product against overflow: a 10-row source on a
        // 20-row dest maps dest row offset 7 to source row offset 3.
        const int sy = source.top() + static_cast<int>(std::int64_t{ty - dest.top()} *
                                                       source.height() / dest.height());
        auto* row = reinterpret_cast<std::uint32_t*>(target.scanLine(ty));
        for (int tx = clipped.left(); tx <= clipped.right(); ++tx) {
            const int sx = source.left() + static_cast<int>(std::int64_t{tx - dest.left()} *
                                                            source.width() / dest.width());
            // Outside the mask counts as white: nothing drawn there, the target stays.
            if (!maskBounds.contains(sx, sy))
                continue;
            const std::uint32_t m = mask.pixel(sx, sy) & 0x00FFFFFF;
            const std::uint32_t t = row[tx];
            // A black mask pixel (m = 0) gives the colour and a white one keeps the target; the
            // target's top byte is preserved.
            row[tx] = (t & 0xFF000000) | (t & m) | (~m & rgb & 0x00FFFFFF);
        }
    }
}

}  // namespace vrn
