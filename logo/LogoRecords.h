#pragma once
// Byte layouts of the logo file (".QLF"): the 64-byte header, the 40-byte element record that
// begins every object record, the 103-byte text tail and the image record head. Everything is
// packed and little-endian and is read and written field by field.
//
// File: header, then the object records back-most first; the header's two lengths give the
// bytes taken by all text records and by all image records. Text record = element record
// (rectangle = the unrotated text box) + text tail = 143 bytes. Image record = element record
// + u32 picture size n + n bytes of a whole BMP file image.

#include "platform/LogFont.h"
#include "platform/Wrapping.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

namespace vrn {

inline constexpr char kLogoMagic[] = "VARNOQXCOLORLOGOV100";
constexpr std::size_t kLogoMagicSize = 20;
constexpr std::size_t kLogoHeaderSize = 64;
constexpr std::size_t kElementRecordSize = 40;
constexpr std::size_t kTextTailSize = 103;
constexpr std::size_t kTextRecordSize = kElementRecordSize + kTextTailSize;  // 143
constexpr std::size_t kImageRecordHeadSize = kElementRecordSize + 4;         // 44
constexpr std::size_t kMaxTextBytes = 40;
constexpr std::size_t kTextFieldSize = kMaxTextBytes + 1;

// Offsets inside the text tail (from the tail's start; add 40 for the record's offsets).
constexpr std::size_t kTailFontOffset = 0;
constexpr std::size_t kTailLengthOffset = 60;
constexpr std::size_t kTailTextOffset = 62;

// Object types; equal to the editor's insertion command numbers.
enum LogoObjectType : std::uint16_t { OBJ_TEXT = 32784, OBJ_IMAGE = 32792 };

constexpr std::uint32_t kWhite = 0x00FFFFFF;

// Left, top, right, bottom in dots; may be unnormalised (right < left, bottom < top).
struct LogoRect {
    std::int32_t left = 0;
    std::int32_t top = 0;
    std::int32_t right = 0;
    std::int32_t bottom = 0;

    std::int32_t width() const { return WrapSub(right, left); }
    std::int32_t height() const { return WrapSub(bottom, top); }
    LogoRect normalized() const;
    void offset(std::int32_t dx, std::int32_t dy);
    void inflate(std::int32_t by);
    // Right and bottom edges exclusive.
    bool contains(std::int32_t x, std::int32_t y) const;
    bool operator==(const LogoRect&) const = default;
};

constexpr std::size_t kLogoRectSize = 16;
LogoRect ReadLogoRect(const std::uint8_t* p);
void WriteLogoRect(const LogoRect& rect, std::uint8_t* p);

struct LogoHeader {
    std::array<std::uint8_t, kLogoMagicSize> magic{};
    std::uint16_t width = 0;
    std::uint16_t height = 0;
    std::uint32_t leftMargin = 0;
    std::uint32_t topMargin = 0;
    std::uint32_t rightMargin = 0;
    std::uint32_t bottomMargin = 0;
    std::uint32_t textLength = 0;   // bytes of all text records
    std::uint32_t imageLength = 0;  // bytes of all image records
    std::uint16_t gridStyle = 0;    // 0 lines, non-zero only intersections
    std::uint32_t gridColour = 0;
    std::uint16_t gridX = 0;
    std::uint16_t gridY = 0;
    std::array<std::uint8_t, 6> reserved{};

    bool hasMagic() const;
    void setMagic();
    bool operator==(const LogoHeader&) const = default;
};

LogoHeader ReadLogoHeader(const std::uint8_t* p);
void WriteLogoHeader(const LogoHeader& header, std::uint8_t* p);
// Whether the first 20 bytes at `p` are the magic.
bool HasLogoMagic(const std::uint8_t* p);

struct ElementRecord {
    std::uint16_t type = 0;
    LogoRect rect;
    std::uint16_t drawMode = 0;  // 0 overwrite, non-zero transparency
    std::uint8_t penStyle = 0;
    std::uint16_t lineWidth = 0;
    std::uint8_t reserved1 = 0;
    std::uint8_t reserved2 = 0;
    std::uint8_t fillPattern = 0;
    std::uint16_t rotation = 0;  // image: 0, 90, 180, 270 degrees; text: carried unchanged
    std::uint32_t lineColour = 0;
    std::uint32_t backColour = 0;
    std::uint32_t textColour = 0;

    bool operator==(const ElementRecord&) const = default;
};

// Field offsets inside the element record.
enum ElementRecordField : std::size_t {
    ER_TYPE = 0,
    ER_LEFT = 2,
    ER_TOP = 6,
    ER_RIGHT = 10,
    ER_BOTTOM = 14,
    ER_DRAW_MODE = 18,
    ER_PEN_STYLE = 20,
    ER_LINE_WIDTH = 21,
    ER_RESERVED1 = 23,
    ER_RESERVED2 = 24,
    ER_FILL_PATTERN = 25,
    ER_ROTATION = 26,
    ER_LINE_COLOUR = 28,
    ER_BACK_COLOUR = 32,
    ER_TEXT_COLOUR = 36,
};

ElementRecord ReadElementRecord(const std::uint8_t* p);
void WriteElementRecord(const ElementRecord& record, std::uint8_t* p);

// The text tail as stored: font, u16 length field, 41-byte text field.
struct TextTail {
    LogFont font;
    std::uint16_t length = 0;
    std::array<std::uint8_t, kTextFieldSize> field{};

    // The text up to its zero byte (what the editor reads), at most 40 bytes.
    std::string terminatedText() const;
    // The first `length` bytes of the field, at most 40 (what the tool measures and draws).
    std::string countedText() const;
};

TextTail ReadTextTail(const std::uint8_t* p);
// Zero-fills the 103 bytes, then writes the font, the length and the text (cut to 40 bytes,
// always followed by a zero byte).
void WriteTextTail(const LogFont& font, const std::string& text, std::uint8_t* p);

}  // namespace vrn
