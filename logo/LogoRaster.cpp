#include "logo/LogoRaster.h"

#include <QGuiApplication>

#include <algorithm>

namespace vrn {

std::string DrawnTextOf(const TextTail& tail) { return tail.countedText(); }

std::optional<TextFont> MakeTextFont(const LogFont& description)
{
    // Fonts need the GUI side of Qt; without it there is nothing to draw with.
    if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        return std::nullopt;
    return TextFont(description);
}

void MeasureTextObject(const TextTail& tail, const TextFont& font, LogoRect& rect, LogoPoint& origin)
{
    TextSize size = font.extent(DrawnTextOf(tail));
    if (tail.font.italic && tail.font.charSet == kShiftJisCharSet && font.isTrueType())
        size.cx += font.averageCharWidth() / 2;
    rect.right = rect.left + size.cx;
    rect.top = rect.bottom - size.cy;
    origin = {};
    if (tail.font.escapement != 0)
        RotateBounds(size.cx, size.cy, tail.font.escapement, rect, origin);
}

bool DrawTextObject(QImage& canvas, const std::uint8_t* record, float sx, float sy, std::uint32_t colour)
{
    const ElementRecord element = ReadElementRecord(record);
    const TextTail tail = ReadTextTail(record + kElementRecordSize);
    if (tail.length == 0)
        return true;
    const std::optional<TextFont> font = MakeTextFont(tail.font);
    if (!font)
        return false;
    LogoRect rect = element.rect;
    LogoPoint origin;
    MeasureTextObject(tail, *font, rect, origin);
    const int w = rect.right - rect.left;
    const int h = rect.bottom - rect.top;
    if (w <= 0 || h <= 0)
        return true;
    const LogoPoint start{std::max(origin.x, 0), std::max(origin.y, 0)};
    const QImage mask = RenderTextMask(*font, DrawnTextOf(tail), QSize(w, h), 1.0, 1.0, start,
                                       tail.font.escapement);
    if (mask.isNull())
        return false;
    const QRect destination(static_cast<int>(rect.left * sx), static_cast<int>(rect.top * sy),
                            static_cast<int>(w * sx), static_cast<int>(h * sy));
    CompositeTextMask(canvas, destination, mask, mask.rect(), colour);
    return true;
}

}  // namespace vrn
