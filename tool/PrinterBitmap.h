#pragma once
// The colour-table side of the printer's pictures: how an ink colour is stored in a BMP colour
// table and read back.

#include <cstdint>

namespace vrn {

// The colour-table entry (blue, green, red) of an ink colour as the printer's pictures store
// it: red, green and blue are themselves, any other colour black.
struct TableColour {
    std::uint8_t blue = 0;
    std::uint8_t green = 0;
    std::uint8_t red = 0;
    bool operator==(const TableColour&) const = default;
};

TableColour TableColourOf(std::uint32_t colour);

// The colour value (0x00BBGGRR) of the table entry at `entry` (blue, green, red, 0).
inline std::uint32_t ColourOfTableEntry(const std::uint8_t* entry)
{
    return entry[0] * 65536u + entry[1] * 256u + entry[2];
}

}  // namespace vrn
