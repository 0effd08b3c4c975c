#pragma once
// A logo file as the tool holds it while the file is its source: the 64-byte header, the
// records section exactly as read, and one object per record in file order (back-most first)
// with the settings the tool keeps for it. Objects locate their record by offsets into the
// records block, so the block can move with its owner.

#include "imgproc/vrnlogo.h"
#include "platform/ByteBlock.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace vrn {

struct ToolLogoObject {
    std::size_t record = 0;         // the element record
    std::size_t data = 0;           // text: the text tail; image: the picture size word
    std::size_t picture = 0;        // image: the picture (a BMP file image); text: 0
    std::uint32_t pictureSize = 0;  // image: its size in bytes; text: 0
    int colourIndex = 0;            // 0 the printer's 1st colour, 1 its 2nd colour
    ImgProcParams3 params{};        // image: its own conversion settings; text: zero
    int monochrome = 0;             // image: its own monochrome flag; text: 0
};

struct ToolLogo {
    std::array<std::uint8_t, 64> header{};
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
};

}  // namespace vrn
