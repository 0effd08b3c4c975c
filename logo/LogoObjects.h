#pragma once
// A logo file as the tool holds it while the file is its source: the 64-byte header, the
// records section exactly as read, and one object entry per record in file order (back-most
// first). The entries locate their record by offsets into the records block, so the block can
// move with its owner.

#include "imgproc/vrnlogo.h"
#include "platform/ByteBlock.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace vrn {

inline constexpr std::size_t kLogoHeaderSize = 64;

struct LogoObjectEntry {
    std::size_t recordOffset = 0;   // the element record
    std::size_t tailOffset = 0;     // text: the text tail; image: the picture size word
    std::size_t pictureOffset = 0;  // image: the picture (a BMP file image); text: 0
    int colourIndex = 0;            // 0 the printer's 1st colour, 1 its 2nd colour
    ImgProcParams3 params{};        // image: its own conversion settings; text: zero
    int monochrome = 0;             // image: its own monochrome flag; text: 0
};

struct LogoObjects {
    std::array<std::uint8_t, kLogoHeaderSize> header{};
    ByteBlock records;
    std::vector<LogoObjectEntry> entries;
    int selected = 0;

    int count() const { return static_cast<int>(entries.size()); }
    bool empty() const { return entries.empty(); }
    void clear()
    {
        header.fill(0);
        records.reset();
        entries.clear();
        selected = 0;
    }
};

}  // namespace vrn
