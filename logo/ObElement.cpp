/*
 * Implements the base drawing object, which holds an element record, a type, a stack position and
 * the object rectangle, and gives every subclass the shared geometry. WriteRecord puts a chosen
 * rectangle into a copy of the record. ReadTransferHead reads the head of a transfer entry, and
 * subclasses call it before reading their own tail. Hit testing, handle finding and GetRect work
 * on the normalised rectangle, grown by half the record's line width plus a margin. Properties go
 * in and out by code, and GetProperty returns -1 for codes the base does not know.
 */
#include "logo/ObElement.h"

#include "platform/Endian.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace vrn {

std::int32_t ScaleCoordinate(std::int32_t value, std::int32_t numerator, std::int32_t denominator)
{
    // A zero denominator returns the value unchanged instead of dividing, so Scale with a zero
    // denominator leaves the rectangle as it is.
    if (denominator == 0)
        return value;
    // The product is formed in 64 bits: 1,500,000,000 * 4 / 3 gives 2,000,000,000 even though the
    // 6,000,000,000 on the way would not fit in 32 bits; division truncates toward zero, so -7 * 1
    // / 2 gives -3.
    return static_cast<std::int32_t>(std::int64_t{value} * numerator / denominator);
}

CObElement::CObElement(const ElementRecord& record)
    : record_(record), type_(record.type), rect_(record.rect)
{
    // Only the kept record's background colour is forced; type_ and rect_ have already been taken
    // unchanged from the caller's record.
    record_.backColour = kWhite;
}

bool CObElement::WriteRecord(ArchiveWriter& out, const LogoRect& rect) const
{
    // A copy is written so the rectangle stored can differ from record_.rect without changing the
    // object; text objects pass their text box here.
    ElementRecord stored = record_;
    stored.rect = rect;
    std::uint8_t bytes[kElementRecordSize];
    WriteElementRecord(stored, bytes);
    return out.write(bytes, sizeof bytes);
}

bool CObElement::Serialize(ArchiveWriter& out) const { return WriteRecord(out, rect_); }

LoadResult CObElement::Serialize(ArchiveReader&) { return LoadResult::Ok; }

void CObElement::CopyFrom(const CObElement& source)
{
    record_ = source.record_;
    rect_ = source.rect_;
    link_ = &source;
}

bool CObElement::ReadTransferHead(std::span<const std::uint8_t> entry, std::uint32_t& cursor,
                                  LogoRect& rect)
{
    // The head is the 4-byte cursor word, the element record, then a rectangle; with a 40-byte
    // record and a 16-byte rectangle that is 60 bytes.
    constexpr std::size_t kHeadSize = 4 + kElementRecordSize + kLogoRectSize;
    // A shorter entry leaves the object untouched.
    if (entry.size() < kHeadSize)
        return false;
    // The record is read past the cursor word and keeps its own rect field; the rectangle that
    // follows goes only to the caller.
    record_ = ReadElementRecord(entry.data() + 4);
    rect = ReadLogoRect(entry.data() + 4 + kElementRecordSize);
    // The cursor counts from the start of the entry, so subclasses continue at entry.data() +
    // cursor.
    cursor = static_cast<std::uint32_t>(kHeadSize);
    return true;
}

bool CObElement::CopyFrom(std::span<const std::uint8_t> entry, std::uint32_t& cursor)
{
    return ReadTransferHead(entry, cursor, rect_);
}

int CObElement::Draw(const DrawDevice&) { return 0; }

void CObElement::DrawOutline(const DrawDevice& device, std::int32_t dx, std::int32_t dy) const
{
    QImage* surface = device.surface;
    // Pixels are addressed below as 32-bit words, so other depths are left alone.
    if (!surface || surface->depth() != 32)
        return;
    LogoRect moved = rect_;
    moved.offset(dx, dy);
    // The outline encloses the last row and column of the rectangle.
    const QPoint a = device.mapping.toDevice(moved.left, moved.top);
    // Mapping right+1 and bottom+1 and then taking one device pixel off covers the whole last
    // logical row and column; the min/max pairs keep the box right when the mapping flips an axis.
    const QPoint b = device.mapping.toDevice(moved.right + 1, moved.bottom + 1);
    const int left = std::min(a.x(), b.x());
    const int right = std::max(a.x(), b.x()) - 1;
    const int top = std::min(a.y(), b.y());
    const int bottom = std::max(a.y(), b.y()) - 1;
    if (right < left || bottom < top)
        return;

    // Walk the border once, every pixel exactly once, and invert every other one: a dotted
    // black pen with the NOT-XOR mix.
    std::vector<QPoint> border;
    for (int x = left; x <= right; ++x)
        border.emplace_back(x, top);
    for (int y = top + 1; y <= bottom; ++y)
        border.emplace_back(right, y);
    // For a one-row or one-column outline, the bottom and left runs are skipped so that no pixel
    // is listed twice; a 1x1 outline lists a single point.
    if (bottom > top)
        for (int x = right - 1; x >= left; --x)
            border.emplace_back(x, bottom);
    if (right > left)
        for (int y = bottom - 1; y > top; --y)
            border.emplace_back(left, y);
    const QRect bounds = surface->rect();
    // Stepping by two inverts every other border pixel; XOR undoes itself, so a second call with
    // the same (dx, dy) erases the outline.
    for (std::size_t i = 0; i < border.size(); i += 2) {
        const QPoint& p = border[i];
        if (!bounds.contains(p))
            continue;
        auto* row = reinterpret_cast<std::uint32_t*>(surface->scanLine(p.y()));
        // Only the colour bits flip; the top byte is kept.
        row[p.x()] ^= 0x00FFFFFF;
    }
    // The host is told the whole outline box, including pixels clipped off the surface.
    device.surfaceChanged(QRect(QPoint(left, top), QPoint(right, bottom)));
}

void CObElement::MoveBy(std::int32_t dx, std::int32_t dy) { rect_.offset(dx, dy); }

bool CObElement::HitTest(std::int32_t x, std::int32_t y) const
{
    LogoRect area = rect_.normalized();
    // With a line width of 7, the area grows by (7+1)/2 + 10 = 14 dots on each side.
    area.inflate((record_.lineWidth + 1) / 2 + 10);
    return area.contains(x, y);
}

int CObElement::HitTestHandle(const DrawDevice& device, std::int32_t x, std::int32_t y) const
{
    // The tolerance is half the line width plus the logical width of five device pixels: with a
    // line width of 4 at 2 dots per pixel, it is 2 + 10 = 12 dots.
    const std::int32_t t = record_.lineWidth / 2 + (device.mapping.toLogical(QPoint(5, 5)).x -
                                                    device.mapping.toLogical(QPoint(0, 0)).x);
    LogoRect area = rect_.normalized();
    area.inflate(t);
    if (!area.contains(x, y))
        return HANDLE_NONE;
    const auto near = [t](std::int32_t value, std::int32_t edge) {
        return value >= edge - t && value <= edge + t;
    };
    // Handles are matched against the stored, unnormalised edges, so an inside-out rectangle
    // reports handles by its stored edge names.
    const LogoRect& r = rect_;
    // Corners are tried before edges, so a point near a corner and its two edges reports the
    // corner.
    if (near(x, r.left) && near(y, r.top))
        return HANDLE_TOP_LEFT;
    if (near(x, r.right) && near(y, r.bottom))
        return HANDLE_BOTTOM_RIGHT;
    if (near(x, r.right) && near(y, r.top))
        return HANDLE_TOP_RIGHT;
    if (near(x, r.left) && near(y, r.bottom))
        return HANDLE_BOTTOM_LEFT;
    if (near(y, r.top))
        return HANDLE_TOP;
    if (near(x, r.left))
        return HANDLE_LEFT;
    if (near(y, r.bottom))
        return HANDLE_BOTTOM;
    if (near(x, r.right))
        return HANDLE_RIGHT;
    return HANDLE_NONE;
}

LogoRect CObElement::GetRect(int mode) const
{
    if (mode == RECT_STORED)
        return rect_;
    // Every mode except RECT_STORED starts from the normalised rectangle; an unknown mode returns
    // it as RECT_NORMALIZED does.
    LogoRect rect = rect_.normalized();
    if (mode == RECT_INFLATED)
        rect.inflate(record_.lineWidth / 2);
    else if (mode == RECT_DEFLATED)
        rect.inflate(-(record_.lineWidth / 2));
    return rect;
}

void CObElement::SetRecordLimited(const ElementRecord& record)
{
    record_ = record;
    // The rotation field is capped at half the shorter side of the current rectangle: for 100 by
    // 30, a stored 40 becomes 15. The rectangle therefore has to be set before the record.
    const std::int32_t smaller = std::min(std::abs(rect_.width()), std::abs(rect_.height()));
    record_.rotation =
        static_cast<std::uint16_t>(std::min<std::int32_t>(record_.rotation, smaller / 2));
}

void CObElement::SetProperty(int code, std::int64_t value)
{
    switch (code) {
    case PROP_TYPE: type_ = static_cast<std::int32_t>(value); break;
    case PROP_STACK_POSITION: stackPosition_ = static_cast<std::uint16_t>(value); break;
    default: break;
    }
}

void CObElement::SetProperty(int code, std::span<const std::uint8_t> value)
{
    switch (code) {
    // Record bytes go through SetRecordLimited, so the rotation is capped against the rectangle
    // already held.
    case PROP_RECORD:
        if (value.size() >= kElementRecordSize)
            SetRecordLimited(ReadElementRecord(value.data()));
        break;
    case PROP_RECT:
        if (value.size() >= kLogoRectSize)
            rect_ = ReadLogoRect(value.data());
        break;
    default: break;
    }
}

std::int64_t CObElement::GetProperty(int code, std::span<std::uint8_t> buffer) const
{
    switch (code) {
    case PROP_TYPE: return type_;
    case PROP_RECORD:
        // A buffer that is too small returns -1, just like an unknown code.
        if (buffer.size() < kElementRecordSize)
            return -1;
        WriteElementRecord(record_, buffer.data());
        return kElementRecordSize;
    case PROP_RECT:
        if (buffer.size() < kLogoRectSize)
            return -1;
        WriteLogoRect(rect_, buffer.data());
        return kLogoRectSize;
    case PROP_STACK_POSITION: return stackPosition_;
    // Only whether a link exists is reported.
    case PROP_LINK: return link_ ? 1 : 0;
    case PROP_RECORD_SIZE: return kElementRecordSize;
    default: return -1;
    }
}

void CObElement::Scale(std::int32_t numerator, std::int32_t denominator)
{
    // Each edge is scaled and truncated on its own: at 1/2, left 3 and right 10 become 1 and 5.
    rect_.left = ScaleCoordinate(rect_.left, numerator, denominator);
    rect_.top = ScaleCoordinate(rect_.top, numerator, denominator);
    rect_.right = ScaleCoordinate(rect_.right, numerator, denominator);
    rect_.bottom = ScaleCoordinate(rect_.bottom, numerator, denominator);
}

void CObElement::Invalidate(const DrawDevice& device) const
{
    // The inflated rectangle covers the full stroke, and the five extra device pixels add a margin
    // around it.
    device.invalidate(device.mapping.toDevice(GetRect(RECT_INFLATED)).adjusted(-5, -5, 5, 5));
}

}  // namespace vrn
