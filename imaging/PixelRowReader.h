#pragma once
// Pixel rows read on demand. A large source file need not be held whole while it is
// processed: each stage reads the rows it is about to work into a buffer of its own.

#include <cstdint>

namespace vrn {

class PixelRowReader {
public:
    virtual ~PixelRowReader() = default;
    // Rows [y, y + count) into `buffer`, as far apart as the stored rows; false when they
    // cannot be read (the file was cut short or went away meanwhile).
    virtual bool read(std::int32_t y, std::int32_t count, std::uint8_t* buffer) const = 0;
};

}  // namespace vrn
