#pragma once
// A logo file as the tool holds it while the file is its source: the 64-byte header, the
// records section exactly as read, and one object per record in file order (back-most first)
// with the settings the tool keeps for it.

#include "imgproc/vrnlogo.h"
#include "logo/LogoFile.h"
#include "logo/LogoRecords.h"
#include "platform/ByteBlock.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace vrn {

struct ToolLogoObject {
    LogoObjectEntry entry;    // where its record lies in the records block
    int colourIndex = 0;      // 0 the printer's 1st colour, 1 its 2nd colour
    ImgProcParams3 params{};  // image: its own conversion settings; text: zero
    int monochrome = 0;       // image: its own monochrome flag; text: 0
};

struct ToolLogo {
    std::array<std::uint8_t, kLogoHeaderSize> header{};
    ByteBlock records;
    std::vector<ToolLogoObject> objects;
    int selected = 0;

    int count() const { return static_cast<int>(objects.size()); }
    bool empty() const { return objects.empty(); }
    void clear()
    {
        header.fill(0);
        records.reset();
        objects.clear();
        selected = 0;
    }

    LogoHeader logoHeader() const { return ReadLogoHeader(header.data()); }
    ElementRecord element(const ToolLogoObject& object) const
    {
        return ReadElementRecord(records.data() + object.entry.record);
    }
    bool isText(const ToolLogoObject& object) const { return element(object).type == OBJ_TEXT; }
    // The text tail of a text object.
    std::uint8_t* tail(const ToolLogoObject& object) { return records.data() + object.entry.data; }
    const std::uint8_t* tail(const ToolLogoObject& object) const { return records.data() + object.entry.data; }
    // The picture of an image object.
    const std::uint8_t* picture(const ToolLogoObject& object) const
    {
        return records.data() + object.entry.picture;
    }
};

}  // namespace vrn
