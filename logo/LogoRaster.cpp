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
    rect.right = WrapAdd(rect.left, size.cx);
    rect.top = WrapSub(rect.bottom, size.cy);
    origin = {};
    if (tail.font.escapement != 0)
        RotateBounds(size.cx, size.cy, tail.font.escapement, rect, origin);
}

int ScaledCoordinate(std::int32_t value, float scale)
{
    constexpr float kBound = 1 << 29;  // a rectangle's far edge stays inside int
    return static_cast<int>(std::clamp(value * scale, -kBound, kBound));
}

namespace {

// The part of a text mask of `maskSize` that CompositeTextMask reads for the visible part of
// `destination`; a large font far beyond the canvas must not cost a mask of its full size.
QRect MaskPartFor(const QRect& destination, const QRect& visible, QSize maskSize)
{
    const auto maskColumn = [&](int x) {
        return static_cast<int>(std::int64_t{x - destination.left()} * maskSize.width() / destination.width());
    };
    const auto maskRow = [&](int y) {
        return static_cast<int>(std::int64_t{y - destination.top()} * maskSize.height() / destination.height());
    };
    const QRect part(QPoint(maskColumn(visible.left()), maskRow(visible.top())),
                     QPoint(maskColumn(visible.right()), maskRow(visible.bottom())));
    return part.intersected(QRect(QPoint(0, 0), maskSize));
}

}  // namespace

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
    const int w = rect.width();
    const int h = rect.height();
    if (w <= 0 || h <= 0)
        return true;
    const LogoPoint start{std::max(origin.x, 0), std::max(origin.y, 0)};
    const QRect destination(ScaledCoordinate(rect.left, sx), ScaledCoordinate(rect.top, sy),
                            ScaledCoordinate(w, sx), ScaledCoordinate(h, sy));
    const QRect visible = destination.intersected(canvas.rect());
    if (visible.isEmpty())
        return true;
    const QRect part = MaskPartFor(destination, visible, QSize(w, h));
    if (part.isEmpty())
        return true;
    const QImage mask = RenderTextMask(*font, DrawnTextOf(tail), part.size(), 1.0, 1.0, start,
                                       tail.font.escapement, part.topLeft());
    if (mask.isNull())
        return false;
    // The source rectangle places the part where it lies in the whole mask.
    CompositeTextMask(canvas, destination, mask, QRect(-part.topLeft(), QSize(w, h)), colour);
    return true;
}

}  // namespace vrn
