/*
 * Implements the text object: up to 40 bytes of code-page text, a font, a text box, and a caret
 * and anchor for editing. Layout measures the text with the effective font, which leaves out
 * escapement and orientation until the object is marked finished, and grows the text box from its
 * bottom-left corner. A finished, turned text gets rotated bounds in rect_ and an origin. Drawing
 * renders only the visible part of the text as a mask and composites it in the text colour.
 * Editing calls move the caret in bytes snapped to whole characters, change the text and run
 * Layout again, while selection calls repaint only the span between the old and new caret.
 */
#include "logo/ObText.h"

#include "logo/LogoMessages.h"
#include "platform/Endian.h"

#include <QPainter>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <limits>

namespace vrn {
namespace {

constexpr std::uint32_t kWindowColour = 0x00FFFFFF;
constexpr std::uint32_t kWindowTextColour = 0x00000000;
constexpr std::uint32_t kHighlightColour = 0x00800000;  // navy, 0x00BBGGRR
constexpr std::uint32_t kHighlightTextColour = 0x00FFFFFF;

// The bytes of `bytes` that fit into 40, never splitting a double-byte character.
std::string CutToTextLimit(CodePage page, std::string_view bytes)
{
    // keep grows only while characters run unbroken from the start, and the first character that
    // would pass 40 bytes stops it: with 39 bytes used, a following double-byte character is
    // dropped whole.
    std::size_t keep = 0;
    ForEachCharacter(page, bytes, [&](std::size_t pos, std::size_t length) {
        if (keep == pos && pos + length <= kMaxTextBytes)
            keep = pos + length;
    });
    return std::string(bytes.substr(0, keep));
}

QRgb ToQRgb(std::uint32_t colour)
{
    // Colours are held as 0x00BBGGRR, so red is the low byte.
    return qRgb(colour & 0xFF, (colour >> 8) & 0xFF, (colour >> 16) & 0xFF);
}

void FillDeviceRect(const DrawDevice& device, const QRect& rect, std::uint32_t colour)
{
    if (!device.surface || rect.isEmpty())
        return;
    QPainter painter(device.surface);
    painter.fillRect(rect, QColor::fromRgb(ToQRgb(colour)));
}

double ScaleOf(std::int32_t viewport, std::int32_t window)
{
    // A zero window extent counts as scale 1 instead of dividing by zero.
    return window == 0 ? 1.0 : static_cast<double>(viewport) / window;
}

}  // namespace

const char* const CObText::kTooLongMessage =
    QT_TRANSLATE_NOOP("EditorMessages", "You can input up to 40 characters for the character object.");

CObText::CObText(const ElementRecord& record, const LogFont* font) : CObElement(record)
{
    if (font) {
        font_ = *font;
        // With a font, the top is set from the bottom by the size of the font height: a height of
        // -24 gives a box 24 dots tall.
        rect_.top = rect_.bottom - std::abs(font_.height);
    }
    textBox_ = rect_;
}

bool CObText::Serialize(ArchiveWriter& out) const
{
    // An empty text writes nothing, not even its element record, and still reports success.
    if (text_.empty())
        return true;
    // The text box is written as the rectangle, not rect_, which for a turned text holds the
    // rotated bounds.
    if (!WriteRecord(out, textBox_))
        return false;
    std::uint8_t tail[kTextTailSize];
    WriteTextTail(font_, text_, tail);
    return out.write(tail, sizeof tail);
}

LoadResult CObText::Serialize(ArchiveReader& in)
{
    // The text box starts as the rectangle that was just read with the record.
    textBox_ = rect_;
    const std::uint8_t* tail = in.take(kTextTailSize);
    if (!tail)
        return LoadResult::Truncated;
    const TextTail read = ReadTextTail(tail);
    font_ = read.font;
    SetText(read.terminatedText());
    // Loading puts the caret and the anchor at the start.
    caret_ = anchor_ = 0;
    return LoadResult::Ok;
}

void CObText::CopyFrom(const CObElement& source)
{
    CObElement::CopyFrom(source);
    const auto* text = dynamic_cast<const CObText*>(&source);
    if (!text)
        return;
    font_ = text->font_;
    textBox_ = text->textBox_;
    caret_ = text->caret_;
    anchor_ = text->anchor_;
    text_ = text->text_;
}

bool CObText::CopyFrom(std::span<const std::uint8_t> entry, std::uint32_t& cursor)
{
    LogoRect box;
    if (!ReadTransferHead(entry, cursor, box))
        return false;
    // Both rectangles take the entry's rectangle and stay changed if a later check fails.
    rect_ = textBox_ = box;
    // The font must be followed by its 4-byte length word.
    if (entry.size() - cursor < kLogFontSize + 4)
        return false;
    font_ = ReadLogFont(entry.data() + cursor);
    const std::uint32_t length = readLe32(entry.data() + cursor + kLogFontSize);
    const std::size_t textAt = cursor + kLogFontSize + 4;
    // Comparing with the bytes left after the length word avoids overflow in the sum.
    if (length > entry.size() - textAt)
        return false;
    // The text may be longer than 40 bytes, and SetText cuts it, but the cursor still moves past
    // the full length so the next entry is found.
    SetText(std::string(reinterpret_cast<const char*>(entry.data() + textAt), length));
    caret_ = std::min(caret_, text_.size());
    anchor_ = std::min(anchor_, text_.size());
    cursor += static_cast<std::uint32_t>(kLogFontSize + 4) + length;
    return true;
}

LogFont CObText::EffectiveFont() const
{
    LogFont font = font_;
    // While editing, the text is shown unturned; escapement and orientation apply only once
    // PROP_FINISHED is non-zero.
    if (!finished_) {
        font.escapement = 0;
        font.orientation = 0;
    }
    return font;
}

bool CObText::Layout(const DrawDevice&)
{
    const TextFont font(EffectiveFont());
    TextSize size = font.extent(text_);
    // Italic TrueType text gets half an average character width more, so its slant fits inside the
    // box.
    if (font.description().italic && font.isTrueType())
        size.cx += font.averageCharWidth() / 2;
    // The left and bottom edges stay fixed, and the box grows right and up by the measured size;
    // rect_ then follows the box.
    textBox_.right = WrapAdd(textBox_.left, size.cx);
    textBox_.top = WrapSub(textBox_.bottom, size.cy);
    rect_ = textBox_;
    origin_ = {0, 0};
    // For a finished, turned text, RotateBounds replaces rect_ with the turned bounds and sets
    // origin_, while textBox_ keeps the unturned box.
    if (finished_ && font.description().escapement != 0)
        RotateBounds(size.cx, size.cy, font.description().escapement, rect_, origin_);
    return true;
}

int CObText::Draw(const DrawDevice& device)
{
    if (text_.empty() || !device.surface)
        return 0;
    Layout(device);
    const QRect target = device.mapping.toDevice(rect_);
    // An unfinished text is drawn over a white fill of its whole rectangle.
    if (!finished_)
        FillDeviceRect(device, target, kWhite);

    // Only the part of the text that lands on the surface is rendered: a large font far
    // outside the window must not cost a picture of its full size.
    const QRect visible = target.intersected(device.surface->rect());
    // drawMode is cleared before the early return, so any draw of a non-empty text on a surface
    // leaves it 0.
    record_.drawMode = 0;
    if (visible.isEmpty())
        return 0;
    // Where the visible part starts inside the text; a text box from a damaged file may start
    // farther from the surface than an int reaches, and then cannot be drawn.
    const std::int64_t offsetX = std::int64_t{visible.left()} - target.left();
    const std::int64_t offsetY = std::int64_t{visible.top()} - target.top();
    // The offsets are never negative because visible lies inside target; they can only be too
    // large.
    if (offsetX > std::numeric_limits<int>::max() || offsetY > std::numeric_limits<int>::max())
        return 0;
    const TextFont font(EffectiveFont());
    // The mask has the size of the visible part, is scaled by viewport over window on each axis
    // and is shifted so that it starts offsetX, offsetY into the text.
    const QImage mask = RenderTextMask(
        font, text_, visible.size(), ScaleOf(device.mapping.viewportExtX, device.mapping.windowExtX),
        ScaleOf(device.mapping.viewportExtY, device.mapping.windowExtY), origin_,
        font.description().escapement, QPoint(static_cast<int>(offsetX), static_cast<int>(offsetY)));
    CompositeTextMask(*device.surface, visible, mask, QRect(QPoint(0, 0), visible.size()),
                      record_.textColour);
    return 0;
}

void CObText::MoveBy(std::int32_t dx, std::int32_t dy)
{
    CObElement::MoveBy(dx, dy);
    textBox_.offset(dx, dy);
}

void CObText::SetProperty(int code, std::int64_t value)
{
    // Any non-zero value turns the escapement on at the next Layout.
    if (code == PROP_FINISHED)
        finished_ = static_cast<std::int32_t>(value);
    else
        CObElement::SetProperty(code, value);
}

void CObText::SetProperty(int code, std::span<const std::uint8_t> value)
{
    switch (code) {
    case PROP_RECT:
        // A new rectangle sets both the rectangle and the text box, whereas PROP_TEXT_BOX sets
        // only the box.
        if (value.size() >= kLogoRectSize)
            rect_ = textBox_ = ReadLogoRect(value.data());
        break;
    case PROP_FONT:
        if (value.size() >= kLogFontSize)
            font_ = ReadLogFont(value.data());
        break;
    case PROP_TEXT: {
        // The text stops at the first zero byte or at the end of the value.
        const auto end = std::find(value.begin(), value.end(), std::uint8_t{0});
        SetText(std::string(value.begin(), end));
        break;
    }
    case PROP_TEXT_BOX:
        if (value.size() >= kLogoRectSize)
            textBox_ = ReadLogoRect(value.data());
        break;
    default: CObElement::SetProperty(code, value); break;
    }
}

std::int64_t CObText::GetProperty(int code, std::span<std::uint8_t> buffer) const
{
    switch (code) {
    case PROP_FONT:
        // Unlike the base, a buffer that is too small returns 0 here, not -1.
        if (buffer.size() < kLogFontSize)
            return 0;
        WriteLogFont(font_, buffer.data());
        return kLogFontSize;
    case PROP_TEXT:
        // The text is copied without a terminating zero and only when it fits; its length comes
        // back either way.
        if (buffer.size() >= text_.size())
            std::memcpy(buffer.data(), text_.data(), text_.size());
        return static_cast<std::int64_t>(text_.size());
    case PROP_TEXT_LENGTH: return static_cast<std::int64_t>(text_.size());
    case PROP_FINISHED: return finished_;
    case PROP_TEXT_BOX:
        if (buffer.size() < kLogoRectSize)
            return 0;
        WriteLogoRect(textBox_, buffer.data());
        return kLogoRectSize;
    case PROP_RECORD_SIZE: return kTextRecordSize;
    case PROP_TAIL_SIZE: return kTextTailSize;
    default: return CObElement::GetProperty(code, buffer);
    }
}

void CObText::Scale(std::int32_t numerator, std::int32_t denominator)
{
    CObElement::Scale(numerator, denominator);
    // When the base has skipped a zero denominator, the font and the box are left unchanged too.
    if (denominator == 0)
        return;
    // The font height truncates but the box rounds to nearest: at 2/3, a left of 10 becomes 7 in
    // the box, where ScaleCoordinate gives 6.
    font_.height = ScaleCoordinate(font_.height, numerator, denominator);
    const auto rounded = [&](std::int32_t value) {
        return static_cast<std::int32_t>(
            std::lround(static_cast<double>(numerator) * value / denominator));
    };
    textBox_ = {rounded(textBox_.left), rounded(textBox_.top), rounded(textBox_.right),
                rounded(textBox_.bottom)};
}

void CObText::SetText(const std::string& bytes)
{
    // Cutting can shorten the text, so the caret and the anchor are clamped to the new length.
    text_ = CutToTextLimit(codePage(), bytes);
    caret_ = std::min(caret_, text_.size());
    anchor_ = std::min(anchor_, text_.size());
}

std::size_t CObText::SnapToCharacter(std::size_t position, std::int32_t direction) const
{
    // Both ends of the text are always character boundaries.
    if (position == 0 || position >= text_.size())
        return position;
    std::size_t walk = 0;
    // Whole characters are walked from the start; if the walk passes position, the position fell
    // inside a double-byte character. Example: with a 2-byte character at 0, position 1 snaps to 0
    // for a negative direction and to 2 otherwise.
    while (walk < position)
        walk += CharLengthAt(codePage(), text_, walk);
    if (walk > position)
        return direction < 0 ? position - 1 : position + 1;
    return position;
}

void CObText::MoveCaret(std::int32_t count)
{
    // The sum is taken in 64 bits and clamped to 0..size, so a large negative count stops at 0.
    const std::int64_t moved = static_cast<std::int64_t>(caret_) + count;
    const auto clamped = static_cast<std::size_t>(
        std::clamp<std::int64_t>(moved, 0, static_cast<std::int64_t>(text_.size())));
    caret_ = SnapToCharacter(clamped, count);
    // Moving the caret drops the selection; ExtendSelection puts the anchor back afterwards.
    anchor_ = caret_;
}

bool CObText::InsertText(const DrawDevice& device, const std::string& bytes)
{
    // The first test alone refuses any insert once the text holds 40 bytes.
    if (text_.size() >= kMaxTextBytes || text_.size() + bytes.size() > kMaxTextBytes) {
        // One box at a time: typing on while it is open must not stack more of them.
        static bool showing = false;
        if (!showing) {
            showing = true;
            ShowLogoMessage(kTooLongMessage, MessageIcon::Exclamation);
            showing = false;
        }
        return false;
    }
    // The bytes go in at the caret's byte position, and the caret moves past them.
    text_.insert(caret_, bytes);
    caret_ += bytes.size();
    anchor_ = caret_;
    Layout(device);
    return true;
}

void CObText::DeleteText(const DrawDevice& device, std::int32_t count, LogoRect* oldRect)
{
    // MoveCaret clamps and snaps, so c1 is where the deletion stops, and the branches below choose
    // the span to erase. Example: with "abcd", caret 2 and count -1, c1 is 1, the last branch
    // erases "b" and the caret stays at 1.
    const std::size_t c0 = caret_;
    MoveCaret(count);
    const std::size_t c1 = caret_;
    // When c1 is 0, everything before the old caret goes and the caret stays at 0.
    if (c1 == 0) {
        text_.erase(0, c0);
    } else if (c1 == text_.size()) {
        text_.erase(c0, text_.size() - c0);
        caret_ = c0;
    } else if (count > 0) {
        text_.erase(c0, c1 - c0);
        caret_ = c0;
    } else {
        text_.erase(c1, c0 - c1);
    }
    anchor_ = caret_;
    // oldRect gets the rectangle from before Layout changes it, so the area the text covered
    // before the edit is known.
    if (oldRect)
        *oldRect = rect_;
    Layout(device);
}

void CObText::ReplaceText(const DrawDevice& device, const std::string& bytes, LogoRect* oldRect)
{
    SetText(bytes);
    // After a replacement, the caret and the anchor sit at the end of the new text.
    caret_ = anchor_ = text_.size();
    if (oldRect)
        *oldRect = rect_;
    Layout(device);
}

std::int32_t CObText::PrefixExtent(const TextFont& font, std::size_t length) const
{
    return font.extent(std::string_view(text_).substr(0, length)).cx;
}

void CObText::RepaintRange(const DrawDevice& device, std::size_t from, std::size_t to,
                           bool highlight) const
{
    if (!device.surface || from == to)
        return;
    const TextFont font(EffectiveFont());
    // The span's edges are the widths of the first from and to bytes, swapped for a backward
    // range.
    std::int32_t x1 = PrefixExtent(font, from);
    std::int32_t x2 = PrefixExtent(font, to);
    if (x1 > x2)
        std::swap(x1, x2);
    // The range is one font height tall, measured from the rectangle's top.
    const LogoRect range{rect_.left + x1, rect_.top, rect_.left + x2, rect_.top + font.height()};
    const QRect dest = device.mapping.toDevice(range).intersected(device.surface->rect());
    if (dest.isEmpty())
        return;
    const QPoint textTopLeft = device.mapping.toDevice(rect_.left, rect_.top);
    // The mask is rendered unturned for only the destination rectangle, shifted by the distance
    // from the text's mapped top-left corner, so only the span is redrawn.
    const QImage mask = RenderTextMask(
        font, text_, dest.size(), ScaleOf(device.mapping.viewportExtX, device.mapping.windowExtX),
        ScaleOf(device.mapping.viewportExtY, device.mapping.windowExtY), {0, 0}, 0,
        dest.topLeft() - textTopLeft);
    // The fill comes first and the text second, in highlight colours for a selected span and
    // window colours otherwise.
    FillDeviceRect(device, dest, highlight ? kHighlightColour : kWindowColour);
    CompositeTextMask(*device.surface, dest, mask, QRect(QPoint(0, 0), dest.size()),
                      highlight ? kHighlightTextColour : kWindowTextColour);
    device.surfaceChanged(dest);
}

void CObText::DrawSelection(const DrawDevice& device) const
{
    RepaintRange(device, std::min(anchor_, caret_), std::max(anchor_, caret_), true);
}

void CObText::RepaintCaretMove(const DrawDevice& device, std::size_t oldCaret) const
{
    const std::size_t lo = std::min(oldCaret, caret_);
    const std::size_t hi = std::max(oldCaret, caret_);
    const std::size_t selFrom = std::min(anchor_, caret_);
    const std::size_t selTo = std::max(anchor_, caret_);
    const auto paint = [&](std::size_t from, std::size_t to) {
        // A piece is highlighted only when it lies inside a non-empty selection.
        RepaintRange(device, from, to, from >= selFrom && to <= selTo && selFrom != selTo);
    };
    // When the anchor lies strictly between the old and new caret, the caret has crossed it, and
    // the two sides get different colours: with the anchor at 3 and the caret moving from 1 to 5,
    // 1..3 is painted plain and 3..5 highlighted.
    if (anchor_ > lo && anchor_ < hi) {
        paint(lo, anchor_);
        paint(anchor_, hi);
    } else {
        paint(lo, hi);
    }
}

std::int32_t CObText::ExtendSelection(const DrawDevice& device, std::int32_t count)
{
    const std::size_t oldCaret = caret_;
    // MoveCaret resets the anchor, so the anchor is saved and restored to keep the selection's
    // fixed end.
    const std::size_t anchor = anchor_;
    MoveCaret(count);
    anchor_ = anchor;
    if (caret_ == oldCaret)
        return 0;
    RepaintCaretMove(device, oldCaret);
    // The result is the signed move in bytes, and 0 when the caret did not move.
    return static_cast<std::int32_t>(caret_) - static_cast<std::int32_t>(oldCaret);
}

std::int32_t CObText::SelectToPoint(const DrawDevice& device, std::int32_t x)
{
    const TextFont font(EffectiveFont());
    const std::int32_t d = x - rect_.left;
    std::size_t target = caret_;
    // Searching left finds the first prefix whose width reaches d; searching right finds the
    // longest prefix no wider than d, never below the caret.
    if (d < PrefixExtent(font, caret_)) {
        target = 0;
        while (target < text_.size() && PrefixExtent(font, target) < d)
            ++target;
    } else {
        target = text_.size();
        while (target > caret_ && PrefixExtent(font, target) > d)
            --target;
    }
    const std::size_t oldCaret = caret_;
    // The direction is the sign of the move, so a target inside a double-byte character snaps
    // further the way the caret moved.
    caret_ = SnapToCharacter(target, static_cast<std::int32_t>(target) -
                                         static_cast<std::int32_t>(oldCaret));
    if (caret_ != oldCaret)
        RepaintCaretMove(device, oldCaret);
    return static_cast<std::int32_t>(caret_) - static_cast<std::int32_t>(oldCaret);
}

void CObText::PlaceCaret(const DrawDevice& device, std::int32_t x)
{
    // Layout runs first so that rect_.left is current.
    Layout(device);
    const TextFont font(EffectiveFont());
    std::size_t caret = 0;
    std::size_t pos = 0;
    // Whole characters are walked, and the caret goes after the last character whose right edge is
    // at or left of x, or to 0 when the first character already passes x.
    while (pos < text_.size()) {
        pos += CharLengthAt(codePage(), text_, pos);
        if (PrefixExtent(font, pos) + rect_.left > x)
            break;
        caret = pos;
    }
    caret_ = anchor_ = caret;
}

QPoint CObText::CaretPoint(const DrawDevice& device) const
{
    // An empty text puts the caret one font height above the bottom.
    if (text_.empty())
        return device.mapping.toDevice(rect_.left, rect_.bottom - std::abs(font_.height));
    const TextFont font(EffectiveFont());
    // x lies after the first caret bytes, and y is the text's top, the bottom minus the measured
    // height.
    return device.mapping.toDevice(rect_.left + PrefixExtent(font, caret_),
                                   rect_.bottom - font.extent(text_).cy);
}

}  // namespace vrn
