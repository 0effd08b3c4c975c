#pragma once
// A 24-bit BMP source read row by row from the file instead of into memory as a whole. Reading
// a large picture into fresh memory costs more than processing it, and the rows are needed
// only a few at a time; a file the rows cannot come from this way is loaded as usual.

#include "imaging/PixelRowReader.h"

#include <cstddef>
#include <cstdint>

namespace vrn {

class BmpRowFile final : public PixelRowReader {
public:
    BmpRowFile() = default;
    BmpRowFile(const BmpRowFile&) = delete;
    BmpRowFile& operator=(const BmpRowFile&) = delete;
    ~BmpRowFile() override;

    // True when `path` is a BMP file that ImgLoad would hand back exactly as stored - 24 bits,
    // rows bottom-up, all of them present - and it is `width` x `height` pixels. Anything else
    // (including a file that cannot be opened) is left to ImgLoad, which also says what is wrong.
    bool open(const char* path, std::int32_t width, std::int32_t height);

    std::size_t rowSize() const { return rowSize_; }
    bool read(std::int32_t y, std::int32_t count, std::uint8_t* buffer) const override;

private:
    int fd_ = -1;
    std::uint64_t pixelOffset_ = 0;
    std::size_t rowSize_ = 0;
    std::int32_t height_ = 0;
};

}  // namespace vrn
