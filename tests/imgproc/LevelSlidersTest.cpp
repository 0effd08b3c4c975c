/*
 * Checks that slider positions and level table entries convert both ways, for two inks and for one
 * (monochrome), and that the default table's darkest, a middle and the brightest entries read back
 * as the expected slider positions.
 */
#include "imgproc/LevelSliders.h"

#include <gtest/gtest.h>

using namespace vrn;

TEST(LevelSliders, PositionsBecomeTableEntriesAndBack)
{
    const struct { int position; bool monochrome; std::uint16_t entry; } cases[] = {
        {0, false, 0x0000}, {1, false, 0x0001}, {2, false, 0x0102},
        {0, true, 0x0000},  {1, true, 0x0102},  {2, true, 0x0102},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(LevelTableEntryForSlider(c.position, c.monochrome), c.entry) << c.position << c.monochrome;
        const int back = SliderPositionForEntry(c.entry, c.monochrome);
        // A monochrome slider has only two positions: positions 1 and 2 both give 0x0102, so any
        // nonzero position reads back as 1.
        EXPECT_EQ(back, c.monochrome ? (c.position > 0 ? 1 : 0) : c.position);
    }
    // The defaults: darkest level 1st colour, middle levels 2nd colour, brightest white.
    EXPECT_EQ(SliderPositionForEntry(kDefaultLevelTable[0], false), 0);
    EXPECT_EQ(SliderPositionForEntry(kDefaultLevelTable[3], false), 1);
    EXPECT_EQ(SliderPositionForEntry(kDefaultLevelTable[7], false), 2);
    EXPECT_EQ(SliderPositionForEntry(kDefaultLevelTable[3], true), 0);
    EXPECT_EQ(SliderPositionForEntry(kDefaultLevelTable[7], true), 1);
}
