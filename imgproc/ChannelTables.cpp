/*
 * Maps each channel of three-byte pixels, blue then green then red, through its own 256-entry
 * table. IsIdentity compares given tables against freshly built identity tables, so callers can
 * skip the mapping.
 */
#include "imgproc/ImgProc.h"

#include <cstring>

namespace vrn {

ChannelTables IdentityTables()
{
    ChannelTables tables;
    for (int c = 0; c < 256; ++c)
        tables.blue[c] = tables.green[c] = tables.red[c] = static_cast<std::uint8_t>(c);
    return tables;
}

bool IsIdentity(const ChannelTables& tables)
{
    const ChannelTables identity = IdentityTables();
    // Any table entry that differs from its index makes this false.
    return std::memcmp(&tables, &identity, sizeof identity) == 0;
}

void MapChannels(const ChannelTables& tables, const std::uint8_t* source, std::uint8_t* target,
                 std::int32_t width, std::int32_t height, std::size_t rowSize)
{
    // Source and target share one rowSize, so padding bytes past 3 * width are skipped and left
    // unwritten.
    for (std::int32_t y = 0; y < height; ++y) {
        const std::uint8_t* s = source + static_cast<std::size_t>(y) * rowSize;
        std::uint8_t* t = target + static_cast<std::size_t>(y) * rowSize;
        for (std::int32_t x = 0; x < width; ++x, s += 3, t += 3) {
            t[0] = tables.blue[s[0]];
            t[1] = tables.green[s[1]];
            t[2] = tables.red[s[2]];
        }
    }
}

}  // namespace vrn
