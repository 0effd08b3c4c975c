#include "imgproc/ImgProc.h"

#include "platform/RowRanges.h"

#include <algorithm>
#include <atomic>
#include <mutex>

namespace vrn {
namespace {

// Byte k of a window of whole pixels belongs to channel k mod 3. Plain byte comparisons over
// a fixed window of local minima and maxima (which nothing else can point into) are what the
// compiler turns into vector instructions.
constexpr int kWindowBytes = 3 * 32;

void TakeWindow(const std::uint8_t* bytes, std::size_t count, std::uint8_t (&minimum)[kWindowBytes],
                std::uint8_t (&maximum)[kWindowBytes])
{
    for (std::size_t i = 0; i < count; ++i) {
        const std::uint8_t value = bytes[i];
        minimum[i] = value < minimum[i] ? value : minimum[i];
        maximum[i] = value > maximum[i] ? value : maximum[i];
    }
}

ChannelRanges RangesOfRows(const std::uint8_t* pixels, std::int32_t width, std::size_t rowSize,
                           std::int32_t begin, std::int32_t end)
{
    std::uint8_t minimum[kWindowBytes], maximum[kWindowBytes];
    std::fill(std::begin(minimum), std::end(minimum), 255);
    std::fill(std::begin(maximum), std::end(maximum), 0);
    const std::size_t rowBytes = 3 * static_cast<std::size_t>(width);
    for (std::int32_t y = begin; y < end; ++y) {
        const std::uint8_t* row = pixels + static_cast<std::size_t>(y) * rowSize;
        std::size_t k = 0;
        for (; k + kWindowBytes <= rowBytes; k += kWindowBytes)
            TakeWindow(row + k, kWindowBytes, minimum, maximum);
        // The rest of the row starts at a pixel, so its byte i is still channel i mod 3.
        TakeWindow(row + k, rowBytes - k, minimum, maximum);
    }
    ChannelRanges ranges;
    ChannelRange* channel[3] = {&ranges.blue, &ranges.green, &ranges.red};
    for (int i = 0; i < kWindowBytes; ++i) {
        channel[i % 3]->minimum = std::min(channel[i % 3]->minimum, minimum[i]);
        channel[i % 3]->maximum = std::max(channel[i % 3]->maximum, maximum[i]);
    }
    return ranges;
}

void Widen(ChannelRange& range, const ChannelRange& other)
{
    range.minimum = std::min(range.minimum, other.minimum);
    range.maximum = std::max(range.maximum, other.maximum);
}

void Widen(ChannelRanges& ranges, const ChannelRanges& other)
{
    Widen(ranges.blue, other.blue);
    Widen(ranges.green, other.green);
    Widen(ranges.red, other.red);
}

bool IsFull(const ChannelRanges& ranges)
{
    for (const ChannelRange& range : {ranges.blue, ranges.green, ranges.red})
        if (range.minimum != 0 || range.maximum != 255)
            return false;
    return true;
}

// The six bounds in one word, for another thread to read at any time.
std::uint64_t Packed(const ChannelRanges& ranges)
{
    std::uint64_t word = 0;
    for (const ChannelRange& range : {ranges.blue, ranges.green, ranges.red})
        word = word << 16 | std::uint64_t{range.minimum} << 8 | range.maximum;
    return word;
}

ChannelRanges Unpacked(std::uint64_t word)
{
    ChannelRanges ranges;
    for (ChannelRange* range : {&ranges.red, &ranges.green, &ranges.blue}) {
        range->minimum = static_cast<std::uint8_t>(word >> 8);
        range->maximum = static_cast<std::uint8_t>(word);
        word >>= 16;
    }
    return ranges;
}

}  // namespace

RangeTakingReader::RangeTakingReader(const PixelRowReader& source, std::int32_t width, std::size_t rowSize)
    : source_(source), width_(width), rowSize_(rowSize)
{
}

bool RangeTakingReader::read(std::int32_t y, std::int32_t count, std::uint8_t* buffer) const
{
    if (!source_.read(y, count, buffer))
        return false;
    // Once every channel has shown 0 and 255, no row can widen the ranges any more.
    if (full_.load(std::memory_order_relaxed))
        return true;
    const ChannelRanges seen = RangesOfRows(buffer, width_, rowSize_, 0, count);
    const std::lock_guard<std::mutex> lock(mutex_);
    Widen(ranges_, seen);
    if (IsFull(ranges_))
        full_.store(true, std::memory_order_relaxed);
    return true;
}

ChannelRanges RangeTakingReader::ranges() const
{
    const std::lock_guard<std::mutex> lock(mutex_);
    return ranges_;
}

int FindChannelRanges(const std::uint8_t* pixels, const PixelRowReader* reader, std::int32_t width,
                      std::int32_t height, std::size_t rowSize, ChannelRanges& ranges)
{
    // Once the parts together have seen 0 and 255 in every channel, no further row can widen
    // the ranges, and the rest of a file need not be read - in a picture with black and white
    // in it, as most logos and photos have, often after a small part of it.
    std::atomic<std::uint64_t> seen[kMaxRowRangeParts];
    for (auto& part : seen)
        part.store(Packed(ChannelRanges{}), std::memory_order_relaxed);
    const auto everyBoundSeen = [&] {
        ChannelRanges all;
        for (const auto& part : seen)
            Widen(all, Unpacked(part.load(std::memory_order_relaxed)));
        return IsFull(all);
    };
    ChannelRanges parts[kMaxRowRangeParts];
    int codes[kMaxRowRangeParts] = {};
    ForRowRanges(height, rowSize, [&](int part, std::int32_t begin, std::int32_t end) {
        if (everyBoundSeen())
            return;
        const int code = ForPixelChunks(pixels, reader, rowSize, begin, end,
                                     [&](std::int32_t, std::int32_t count, const std::uint8_t* rows) {
            Widen(parts[part], RangesOfRows(rows, width, rowSize, 0, count));
            seen[part].store(Packed(parts[part]), std::memory_order_relaxed);
            return !everyBoundSeen();
        });
        if (code != IMG_OK)
            codes[part] = code;
    });
    ranges = parts[0];
    for (int part = 1; part < kMaxRowRangeParts; ++part) {
        if (codes[part] != IMG_OK && codes[0] == IMG_OK)
            codes[0] = codes[part];
        Widen(ranges, parts[part]);
    }
    return codes[0];
}

ChannelRanges FindChannelRanges(const std::uint8_t* pixels, std::int32_t width, std::int32_t height,
                                std::size_t rowSize)
{
    ChannelRanges ranges;
    FindChannelRanges(pixels, nullptr, width, height, rowSize, ranges);
    return ranges;
}

// Single precision in the written order is what the printer preview was made with; a double
// or fused computation would move some values by one (7 x (255 / 7) must stay just below
// 255). A flat channel has no stretch factor and passes unchanged.
void BuildStretchTable(const ChannelRange& range, std::uint8_t (&table)[256])
{
    for (int c = 0; c < 256; ++c)
        table[c] = static_cast<std::uint8_t>(c);
    if (range.minimum >= range.maximum)
        return;
    const float scale = 255.0f / static_cast<float>(range.maximum - range.minimum);
    for (int c = 1; c < 255; ++c) {
        const float t = static_cast<float>(c - range.minimum) * scale;
        if (t > 255.0f)
            table[c] = 255;
        else if (t < 0.0f)
            table[c] = 0;
        else
            table[c] = static_cast<std::uint8_t>(t);
    }
}

void StretchLevels(const std::uint8_t* source, std::uint8_t* target, std::int32_t width,
                   std::int32_t height, std::size_t rowSize)
{
    const ChannelRanges ranges = FindChannelRanges(source, width, height, rowSize);
    ChannelTables tables;
    BuildStretchTable(ranges.blue, tables.blue);
    BuildStretchTable(ranges.green, tables.green);
    BuildStretchTable(ranges.red, tables.red);
    MapChannels(tables, source, target, width, height, rowSize);
}

}  // namespace vrn
