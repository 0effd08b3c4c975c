#pragma once
// In-memory 24-bit and level images for the processing steps' tests, laid out as the library
// lays them out: stored rows bottom first, padded to 4 bytes.

#include "imaging/Bitmap.h"
#include "imaging/PixelRowReader.h"

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <thread>
#include <vector>

namespace vrn::test {

struct Bgr {
    std::uint8_t blue, green, red;
};

struct PixelImage {
    std::int32_t width, height;
    std::size_t rowSize;
    std::vector<std::uint8_t> bytes;

    PixelImage(std::int32_t w, std::int32_t h, Bgr fill = {0, 0, 0})
        : width(w), height(h), rowSize(BitmapRowSize(24, w)), bytes(rowSize * h, 0)
    {
        for (std::int32_t y = 0; y < h; ++y)
            for (std::int32_t x = 0; x < w; ++x)
                set(x, y, fill);
    }
    void set(std::int32_t x, std::int32_t y, Bgr c)
    {
        std::uint8_t* p = &bytes[y * rowSize + 3 * x];
        p[0] = c.blue;
        p[1] = c.green;
        p[2] = c.red;
    }
    Bgr at(std::int32_t x, std::int32_t y) const
    {
        const std::uint8_t* p = &bytes[y * rowSize + 3 * x];
        return {p[0], p[1], p[2]};
    }
    std::uint8_t* data() { return bytes.data(); }
};

// One byte 0..15 per pixel, rows of BitmapRowSize(8, w).
struct LevelImage {
    std::int32_t width, height;
    std::size_t rowSize;
    std::vector<std::uint8_t> bytes;

    LevelImage(std::int32_t w, std::int32_t h, std::uint8_t fill = 0)
        : width(w), height(h), rowSize(BitmapRowSize(8, w)), bytes(rowSize * h, 0)
    {
        fillRect(0, 0, w, h, fill);
    }
    void fillRect(std::int32_t x0, std::int32_t y0, std::int32_t w, std::int32_t h, std::uint8_t v)
    {
        for (std::int32_t y = y0; y < y0 + h; ++y)
            for (std::int32_t x = x0; x < x0 + w; ++x)
                bytes[y * rowSize + x] = v;
    }
    // Left half of the rectangle's columns `low`, right half `high`: an even two-level split.
    void splitRect(std::int32_t x0, std::int32_t y0, std::int32_t w, std::int32_t h, std::uint8_t low,
                   std::uint8_t high)
    {
        fillRect(x0, y0, w / 2, h, low);
        fillRect(x0 + w / 2, y0, w - w / 2, h, high);
    }
    std::uint8_t at(std::int32_t x, std::int32_t y) const { return bytes[y * rowSize + x]; }
    const std::uint8_t* data() const { return bytes.data(); }
};

// Rows of a pass that a reader takes its time over, as a thread that loses its core on a busy
// machine does.
struct SlowRows {
    std::int32_t first = -1, count = 0;
};

// The pixel rows of a picture in memory handed out as a file reader would: a read that takes
// in `failingRow` fails, one that takes in a slow row waits a millisecond first.
class MemoryRowReader final : public PixelRowReader {
public:
    explicit MemoryRowReader(const PixelImage& image, std::int32_t failingRow = -1, SlowRows slow = {})
        : image_(image), failingRow_(failingRow), slow_(slow)
    {
    }
    bool read(std::int32_t y, std::int32_t count, std::uint8_t* buffer) const override
    {
        if (y < 0 || count < 0 || y + count > image_.height || (failingRow_ >= y && failingRow_ < y + count))
            return false;
        if (y < slow_.first + slow_.count && y + count > slow_.first)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        std::copy_n(image_.bytes.begin() + static_cast<std::ptrdiff_t>(y * image_.rowSize), count * image_.rowSize, buffer);
        return true;
    }

private:
    const PixelImage& image_;
    std::int32_t failingRow_;
    SlowRows slow_;
};

}  // namespace vrn::test
