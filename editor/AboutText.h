#pragma once
// The About box's memory lines: "65,536 KB Available" (units of 1000 bytes, grouped by
// commas) and "57% Available" (100 minus the memory load).

#include <QString>

#include <cstdint>
#include <optional>

namespace vrn {

struct MemoryStatus {
    std::uint64_t availableBytes = 0;
    int loadPercent = 0;  // of physical memory in use
};

// From /proc/meminfo; none when it cannot be read.
std::optional<MemoryStatus> ReadMemoryStatus();
// The same from the text of a meminfo file.
std::optional<MemoryStatus> ParseMemoryStatus(const QString& meminfo);

QString AvailableMemoryText(std::uint64_t availableBytes);
QString AvailablePercentText(int loadPercent);

}  // namespace vrn
