#pragma once
// The colour-attach sliders, one per pair of brightness levels, and the level-table entries
// they stand for. The tool's dialog and `vrnl convert --attach manual:` both go through here.

#include <array>
#include <cstdint>

namespace vrn {

constexpr int kLevelSliderCount = 8;

// Entry i for brightness level i: low byte the colour index with two inks (0 1st colour,
// 1 2nd colour, 2 white), high byte with one ink (0 ink, 1 white).
inline constexpr std::array<std::uint16_t, kLevelSliderCount> kDefaultLevelTable = {
    0x0000, 0x0001, 0x0001, 0x0001, 0x0001, 0x0001, 0x0001, 0x0102};

// A slider runs 0..2 ("1st Color", "2nd Color", "White"), or 0..1 ("1st Color", "White")
// in monochrome. Middle and top positions both mean white for one ink.
constexpr std::uint16_t LevelTableEntryForSlider(int position, bool monochrome)
{
    if (position <= 0)
        return 0x0000;
    if (position == 1 && !monochrome)
        return 0x0001;
    return 0x0102;
}

constexpr int SliderPositionForEntry(std::uint16_t entry, bool monochrome)
{
    return monochrome ? entry >> 8 : entry & 0xFF;
}

}  // namespace vrn
