#pragma once
// The drawing objects of a logo: the common base CObElement (the 40-byte element record and
// the object rectangle, geometry, hit testing, outline) and, in ObText.h and ObImage.h, the
// text and image objects. Coordinates are logo dots; drawing goes through a DrawDevice.

#include "logo/DrawDevice.h"
#include "logo/LogoArchive.h"
#include "logo/LogoRecords.h"

#include <cstdint>
#include <span>

namespace vrn {

// Forms of GetRect.
enum RectMode : int {
    RECT_NORMALIZED = 1,  // normalised
    RECT_INFLATED = 2,    // normalised, grown by line width / 2 on every side
    RECT_DEFLATED = 3,    // normalised, shrunk by line width / 2 on every side
    RECT_STORED = 4,      // exactly as stored
};

// Property codes of GetProperty / SetProperty.
enum PropertyCode : int {
    PROP_TYPE = 0,
    PROP_RECORD = 1,
    PROP_RECT = 2,
    PROP_PICTURE_SIZE = 4,
    PROP_FONT = 5,
    PROP_TEXT = 6,
    PROP_PICTURE = 8,
    PROP_TEXT_LENGTH = 9,
    PROP_STACK_POSITION = 10,
    PROP_FINISHED = 11,
    PROP_LINK = 12,
    PROP_TEXT_BOX = 13,
    PROP_RECORD_SIZE = 14,
    PROP_PICTURE_WITH_SIZE = 15,
    PROP_TAIL_SIZE = 16,
};

// Handle numbers of HitTestHandle.
enum HandleCode : int {
    HANDLE_NONE = 0,
    HANDLE_TOP_LEFT = 1,
    HANDLE_BOTTOM_RIGHT = 2,
    HANDLE_TOP_RIGHT = 3,
    HANDLE_BOTTOM_LEFT = 4,
    HANDLE_TOP = 5,
    HANDLE_LEFT = 6,
    HANDLE_BOTTOM = 7,
    HANDLE_RIGHT = 8,
};

class CObElement {
public:
    CObElement() = default;
    // Takes the record, its type and rectangle; the background colour becomes white.
    explicit CObElement(const ElementRecord& record);
    virtual ~CObElement() = default;
    CObElement(const CObElement&) = delete;
    CObElement& operator=(const CObElement&) = delete;

    virtual const char* GetRuntimeClass() const { return "CObElement"; }

    // Writes the object's record (the element record with the current rectangle); false when
    // the writer fails.
    virtual bool Serialize(ArchiveWriter& out) const;
    // Reads the object's part of a record behind the element record (the base has none).
    virtual LoadResult Serialize(ArchiveReader& in);

    // Becomes a copy of `source`: element record and rectangle, link to the source.
    virtual void CopyFrom(const CObElement& source);
    // Reads a transfer block entry. `entry` starts at the entry's 32-bit cursor word (right
    // after its type); `cursor` receives the number of bytes read from there. False when the
    // entry is shorter than its content says (the object is then unchanged or partly set).
    virtual bool CopyFrom(std::span<const std::uint8_t> entry, std::uint32_t& cursor);

    virtual void ReleaseData() {}
    // 0 when drawn (or nothing to draw).
    virtual int Draw(const DrawDevice& device);
    // The dotted rubber-band outline displaced by (dx, dy), drawn by inverting pixels, so
    // drawing it twice restores the surface.
    virtual void DrawOutline(const DrawDevice& device, std::int32_t dx, std::int32_t dy) const;
    virtual void MoveBy(std::int32_t dx, std::int32_t dy);
    virtual bool HitTest(std::int32_t x, std::int32_t y) const;
    virtual int HitTestHandle(const DrawDevice& device, std::int32_t x, std::int32_t y) const;
    virtual LogoRect GetRect(int mode) const;
    // Numbers: codes 0, 10, 11. Unknown codes are ignored.
    virtual void SetProperty(int code, std::int64_t value);
    // Byte values: codes 1, 2, 5, 6, 13. Too short a value is ignored.
    virtual void SetProperty(int code, std::span<const std::uint8_t> value);
    // -1 for a code the object does not know. Codes that copy bytes need a buffer large enough
    // (40 record, 16 rectangle, 60 font, 40 text, picture size); a smaller one counts as none.
    virtual std::int64_t GetProperty(int code, std::span<std::uint8_t> buffer = {}) const;
    virtual void Scale(std::int32_t numerator, std::int32_t denominator);
    // Asks the host to repaint the object's area (mode 2 rectangle, 5 pixels more around).
    virtual void Invalidate(const DrawDevice& device) const;

    const ElementRecord& record() const { return record_; }
    std::int32_t type() const { return type_; }
    const LogoRect& rect() const { return rect_; }
    std::uint16_t stackPosition() const { return stackPosition_; }
    // The object this one was copied from (property 12), or null.
    const CObElement* Link() const { return link_; }

protected:
    // Copies the record in, limiting the rotation/radius field as base and text objects do.
    void SetRecordLimited(const ElementRecord& record);
    // Writes the element record with `rect` in place of the rectangle.
    bool WriteRecord(ArchiveWriter& out, const LogoRect& rect) const;
    // Reads the part of a transfer block entry that every object has: the record and a
    // rectangle (returned). Sets `cursor` to 60.
    bool ReadTransferHead(std::span<const std::uint8_t> entry, std::uint32_t& cursor,
                          LogoRect& rect);

    ElementRecord record_;
    std::int32_t type_ = 0;
    std::uint16_t stackPosition_ = 0;
    const CObElement* link_ = nullptr;
    LogoRect rect_;
};

// Integer n * value / d, truncating, without overflow on the way.
std::int32_t ScaleCoordinate(std::int32_t value, std::int32_t numerator, std::int32_t denominator);

}  // namespace vrn
