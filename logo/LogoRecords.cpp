/*
 * Converts between the logo file's packed little-endian byte layouts and the structs that hold
 * them: rectangles, the 64-byte header, the 40-byte element record and the text tail. Each Read
 * copies fields from fixed offsets behind a raw pointer, and each Write stores them back at the
 * same offsets. The caller must give enough bytes behind the pointer: 16 for a rectangle, 64 for a
 * header, 40 for an element record and 103 for a tail; nothing here checks a length. Rectangle
 * arithmetic goes through WrapAdd and WrapSub rather than plain + and -, because coordinates from
 * a file may lie anywhere in the int32 range.
 */
#include "logo/LogoRecords.h"

#include "platform/Endian.h"
#include "platform/Wrapping.h"

#include <algorithm>
#include <cstring>

namespace vrn {

// Orders each pair of edges, e.g. {10,5,2,8} gives {2,5,10,8}.
LogoRect LogoRect::normalized() const
{
    return {std::min(left, right), std::min(top, bottom), std::max(left, right),
            std::max(top, bottom)};
}

// Moves all four edges, so width and height stay as they were.
void LogoRect::offset(std::int32_t dx, std::int32_t dy)
{
    left = WrapAdd(left, dx);
    right = WrapAdd(right, dx);
    top = WrapAdd(top, dy);
    bottom = WrapAdd(bottom, dy);
}

// Grows each side by `by` and shrinks it for a negative `by`, e.g. {0,0,10,10} inflated by 2 gives
// {-2,-2,12,12}.
void LogoRect::inflate(std::int32_t by)
{
    left = WrapSub(left, by);
    top = WrapSub(top, by);
    right = WrapAdd(right, by);
    bottom = WrapAdd(bottom, by);
}

// Half-open: for {0,0,10,10}, (9,9) is inside and (10,0) is not. An unnormalised rectangle
// contains no point, since x >= left && x < right cannot both hold.
bool LogoRect::contains(std::int32_t x, std::int32_t y) const
{
    return x >= left && x < right && y >= top && y < bottom;
}

// Four signed 32-bit values in left, top, right, bottom order at 0, 4, 8 and 12.
LogoRect ReadLogoRect(const std::uint8_t* p)
{
    return {readLe32s(p), readLe32s(p + 4), readLe32s(p + 8), readLe32s(p + 12)};
}

// The cast to uint32 keeps the two's-complement bit pattern, so a negative coordinate comes back
// unchanged through readLe32s.
void WriteLogoRect(const LogoRect& rect, std::uint8_t* p)
{
    writeLe32(p, static_cast<std::uint32_t>(rect.left));
    writeLe32(p + 4, static_cast<std::uint32_t>(rect.top));
    writeLe32(p + 8, static_cast<std::uint32_t>(rect.right));
    writeLe32(p + 12, static_cast<std::uint32_t>(rect.bottom));
}

// Only the 20 magic characters are compared; the string's terminating zero is not, so no zero byte
// has to follow the magic in a file.
bool HasLogoMagic(const std::uint8_t* p)
{
    return std::memcmp(p, kLogoMagic, kLogoMagicSize) == 0;
}

bool LogoHeader::hasMagic() const { return HasLogoMagic(magic.data()); }

// Copies the 20 characters without the terminator, so the array holds no zero after them.
void LogoHeader::setMagic() { std::memcpy(magic.data(), kLogoMagic, kLogoMagicSize); }

// The fields cover bytes 0 to 63 without gaps (magic 0–19, reserved 58–63), so this reader and
// WriteLogoHeader together reproduce every byte of a header.
LogoHeader ReadLogoHeader(const std::uint8_t* p)
{
    LogoHeader header;
    std::memcpy(header.magic.data(), p, kLogoMagicSize);
    header.width = readLe16(p + 20);
    header.height = readLe16(p + 22);
    header.leftMargin = readLe32(p + 24);
    header.topMargin = readLe32(p + 28);
    header.rightMargin = readLe32(p + 32);
    header.bottomMargin = readLe32(p + 36);
    header.textLength = readLe32(p + 40);
    header.imageLength = readLe32(p + 44);
    header.gridStyle = readLe16(p + 48);
    header.gridColour = readLe32(p + 50);
    header.gridX = readLe16(p + 54);
    header.gridY = readLe16(p + 56);
    std::memcpy(header.reserved.data(), p + 58, header.reserved.size());
    return header;
}

void WriteLogoHeader(const LogoHeader& header, std::uint8_t* p)
{
    std::memcpy(p, header.magic.data(), kLogoMagicSize);
    writeLe16(p + 20, header.width);
    writeLe16(p + 22, header.height);
    writeLe32(p + 24, header.leftMargin);
    writeLe32(p + 28, header.topMargin);
    writeLe32(p + 32, header.rightMargin);
    writeLe32(p + 36, header.bottomMargin);
    writeLe32(p + 40, header.textLength);
    writeLe32(p + 44, header.imageLength);
    writeLe16(p + 48, header.gridStyle);
    writeLe32(p + 50, header.gridColour);
    writeLe16(p + 54, header.gridX);
    writeLe16(p + 56, header.gridY);
    std::memcpy(p + 58, header.reserved.data(), header.reserved.size());
}

// Single-byte fields (pen style, the two reserved bytes, fill pattern) sit between 16-bit ones, so
// the 16-bit line width begins at odd offset 21; the fields cover all 40 bytes.
ElementRecord ReadElementRecord(const std::uint8_t* p)
{
    ElementRecord record;
    record.type = readLe16(p + ER_TYPE);
    record.rect = ReadLogoRect(p + ER_LEFT);
    record.drawMode = readLe16(p + ER_DRAW_MODE);
    record.penStyle = p[ER_PEN_STYLE];
    record.lineWidth = readLe16(p + ER_LINE_WIDTH);
    record.reserved1 = p[ER_RESERVED1];
    record.reserved2 = p[ER_RESERVED2];
    record.fillPattern = p[ER_FILL_PATTERN];
    record.rotation = readLe16(p + ER_ROTATION);
    record.lineColour = readLe32(p + ER_LINE_COLOUR);
    record.backColour = readLe32(p + ER_BACK_COLOUR);
    record.textColour = readLe32(p + ER_TEXT_COLOUR);
    return record;
}

// Writes every field that ReadElementRecord reads at the same offsets, so a record read and
// written again keeps all 40 bytes.
void WriteElementRecord(const ElementRecord& record, std::uint8_t* p)
{
    writeLe16(p + ER_TYPE, record.type);
    WriteLogoRect(record.rect, p + ER_LEFT);
    writeLe16(p + ER_DRAW_MODE, record.drawMode);
    p[ER_PEN_STYLE] = record.penStyle;
    writeLe16(p + ER_LINE_WIDTH, record.lineWidth);
    p[ER_RESERVED1] = record.reserved1;
    p[ER_RESERVED2] = record.reserved2;
    p[ER_FILL_PATTERN] = record.fillPattern;
    writeLe16(p + ER_ROTATION, record.rotation);
    writeLe32(p + ER_LINE_COLOUR, record.lineColour);
    writeLe32(p + ER_BACK_COLOUR, record.backColour);
    writeLe32(p + ER_TEXT_COLOUR, record.textColour);
}

// Only the first 40 bytes are searched, so a field with no zero among them gives all 40 and the
// 41st byte is never included; "AB\0C…" gives "AB".
std::string TextTail::terminatedText() const
{
    const auto end = std::find(field.begin(), field.begin() + kMaxTextBytes, std::uint8_t{0});
    return std::string(field.begin(), end);
}

// The length field is capped at 40 and zero bytes do not stop it: length 5 over "AB\0CD" gives all
// five bytes, the zero included.
std::string TextTail::countedText() const
{
    const std::size_t count = std::min<std::size_t>(length, kMaxTextBytes);
    return std::string(field.begin(), field.begin() + count);
}

// All 41 field bytes are copied as stored, including anything past a zero byte, so both text
// readings stay available.
TextTail ReadTextTail(const std::uint8_t* p)
{
    TextTail tail;
    tail.font = ReadLogFont(p + kTailFontOffset);
    tail.length = readLe16(p + kTailLengthOffset);
    std::memcpy(tail.field.data(), p + kTailTextOffset, kTextFieldSize);
    return tail;
}

// The length field receives the count after cutting, so a 45-byte text stores length 40 and its
// first 40 bytes.
void WriteTextTail(const LogFont& font, const std::string& text, std::uint8_t* p)
{
    std::memset(p, 0, kTextTailSize);
    WriteLogFont(font, p + kTailFontOffset);
    const std::size_t count = std::min(text.size(), kMaxTextBytes);
    writeLe16(p + kTailLengthOffset, static_cast<std::uint16_t>(count));
    std::memcpy(p + kTailTextOffset, text.data(), count);
}

}  // namespace vrn
