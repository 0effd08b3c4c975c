/*
 * Checks the About box's memory lines. Bytes are shown as truncated thousands with comma groups,
 * and the free share as 100 minus the load. Parsing of meminfo-style text is checked too.
 */
#include "editor/AboutText.h"

#include <gtest/gtest.h>

namespace vrn {
namespace {

TEST(AboutText, MemoryInThousandsGroupedByCommas)
{
    EXPECT_EQ(AvailableMemoryText(1234567), QStringLiteral("1,234 KB Available"));
    // 999 / 1000 truncates to 0.
    EXPECT_EQ(AvailableMemoryText(999), QStringLiteral("0 KB Available"));
    EXPECT_EQ(AvailableMemoryText(65536000), QStringLiteral("65,536 KB Available"));
    EXPECT_EQ(AvailableMemoryText(123456789012), QStringLiteral("123,456,789 KB Available"));
    // A load of 43 shows 100 - 43 = 57.
    EXPECT_EQ(AvailablePercentText(43), QStringLiteral("57% Available"));
}

TEST(AboutText, MemoryStatusFromMeminfo)
{
    const std::optional<MemoryStatus> status =
        ParseMemoryStatus(QStringLiteral("MemTotal:        1000 kB\nMemFree:  10 kB\nMemAvailable:     250 kB\n"));
    ASSERT_TRUE(status.has_value());
    // 250 kB × 1024 = 256000 bytes; the load is 100 - 250 × 100 / 1000 = 75.
    EXPECT_EQ(status->availableBytes, 256000u);
    EXPECT_EQ(status->loadPercent, 75);
    EXPECT_FALSE(ParseMemoryStatus(QStringLiteral("MemTotal: 1000 kB\n")).has_value());
}

}  // namespace
}  // namespace vrn
