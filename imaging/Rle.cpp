/*
 * Decodes BMP run-length streams, 8-bit and 4-bit, and expands a run-length BMP into an
 * uncompressed one of the same depth. RleDecoder reads the stream two bytes at a time and passes
 * each pixel that lands inside the width to a RlePixelSink, with its column, row and colour index.
 * IndexSink is the sink that packs those indices into rows. ExpandRleDib copies the header and
 * colour table, rewrites the fields that describe the pixels, and runs the decoder into the new
 * rows.
 */
#include "imaging/Rle.h"

#include "platform/Endian.h"

#include <algorithm>
#include <cstring>
#include <limits>

namespace vrn {
namespace {

// Walks the stream pair by pair. The cursor may run past the row (pixels there are dropped)
// and rows only ever go up, so once the cursor leaves the picture nothing more can land.
class RleDecoder {
public:
    // A null stream is given size 0, so decoding ends at once with DataExhausted, unless the
    // height is 0.
    RleDecoder(const std::uint8_t* stream, std::size_t size, int bitCount, std::uint32_t width,
               std::uint32_t height, RlePixelSink& sink)
        : stream_(stream), size_(stream ? size : 0), rle4_(bitCount == 4), width_(width),
          height_(height), sink_(sink)
    {
    }

    RleEnd run()
    {
        for (;;) {
            // Also reached after an end of line or a delta has moved past the last row, which ends
            // decoding here.
            if (row_ >= height_)
                return RleEnd::PictureFilled;
            if (remaining() < 2)
                return RleEnd::DataExhausted;
            const std::uint8_t count = stream_[pos_];
            const std::uint8_t value = stream_[pos_ + 1];
            pos_ += 2;
            // A non-zero first byte is an encoded run of count pixels of value; a zero first byte
            // turns value into an escape code.
            if (count > 0) {
                paintEncodedRun(count, value);
                continue;
            }
            switch (value) {
            case 0:  // end of line
                x_ = 0;
                ++row_;
                break;
            case 1:  // end of bitmap
                return RleEnd::EndMarker;
            case 2:  // delta
                if (remaining() < 2)
                    return RleEnd::DataExhausted;
                x_ += stream_[pos_];
                // Delta moves right and up by the two following bytes without painting; the pixels
                // skipped keep what the rows already held.
                row_ += stream_[pos_ + 1];
                pos_ += 2;
                break;
            default:
                if (!paintAbsoluteRun(value))
                    return RleEnd::DataExhausted;
                break;
            }
        }
    }

private:
    std::size_t remaining() const { return size_ - pos_; }

    void paint(std::uint8_t index)
    {
        // Columns beyond the width still advance x_, so later pixels on this row stay dropped
        // until an end of line.
        if (x_ < width_)
            sink_.paint(static_cast<std::uint32_t>(x_), static_cast<std::uint32_t>(row_), index);
        ++x_;
    }

    // RLE4 packs two indices per byte, high nibble first.
    std::uint8_t indexAt(const std::uint8_t* bytes, unsigned i) const
    {
        if (!rle4_)
            return bytes[i];
        const std::uint8_t byte = bytes[i / 2];
        return (i % 2 == 0) ? static_cast<std::uint8_t>(byte >> 4) : static_cast<std::uint8_t>(byte & 0x0F);
    }

    void paintEncodedRun(unsigned count, std::uint8_t value)
    {
        for (unsigned i = 0; i < count; ++i) {
            if (x_ >= width_) {  // the rest of the run falls off the row
                // x_ ends where the whole run would have left it, without stepping through the
                // dropped pixels.
                x_ += count - i;
                return;
            }
            // For RLE4 the two nibbles of value alternate, high first: count 5 with 0x12 paints 1,
            // 2, 1, 2, 1.
            paint(rle4_ ? indexAt(&value, i % 2) : value);
        }
    }

    // False when the stream ends inside the run; the indices that are there are painted.
    bool paintAbsoluteRun(unsigned count)
    {
        // Absolute data is padded to an even byte count. RLE4 with count 5 needs 3 bytes, padded
        // to 4. With 2 bytes left, 4 indices are painted, x_ still moves by 5 and the result is
        // false.
        const std::size_t bytes = rle4_ ? (count + 1) / 2 : count;
        const std::size_t padded = bytes + (bytes & 1);
        const std::size_t present = std::min(bytes, remaining());
        const unsigned paintable = rle4_ ? static_cast<unsigned>(std::min<std::size_t>(count, present * 2))
                                         : static_cast<unsigned>(present);
        const std::uint8_t* data = stream_ + pos_;
        for (unsigned i = 0; i < paintable; ++i)
            paint(indexAt(data, i));
        x_ += count - paintable;
        pos_ += std::min(padded, remaining());
        return present == bytes;
    }

    const std::uint8_t* stream_;
    std::size_t size_;
    std::size_t pos_ = 0;
    bool rle4_;
    std::uint64_t width_;
    std::uint64_t height_;
    std::uint64_t x_ = 0;
    std::uint64_t row_ = 0;
    RlePixelSink& sink_;
};

// Writes colour indices into packed rows of the picture's own depth.
class IndexSink final : public RlePixelSink {
public:
    IndexSink(std::uint8_t* pixels, std::uint64_t rowSize, int bitCount)
        : pixels_(pixels), rowSize_(rowSize), rle4_(bitCount == 4)
    {
    }

    void paint(std::uint32_t x, std::uint32_t row, std::uint8_t index) override
    {
        // The decoder calls this only for x below the width and row below the height. For RLE4 an
        // even x sets the high nibble and keeps the low one.
        std::uint8_t* line = pixels_ + row * rowSize_;
        if (!rle4_) {
            line[x] = index;
            return;
        }
        std::uint8_t& byte = line[x / 2];
        byte = (x % 2 == 0) ? static_cast<std::uint8_t>((byte & 0x0F) | (index << 4))
                            : static_cast<std::uint8_t>((byte & 0xF0) | (index & 0x0F));
    }

private:
    std::uint8_t* pixels_;
    std::uint64_t rowSize_;
    bool rle4_;
};

bool isRleDepth(const BitmapHeader& h)
{
    return (h.bitCount == 8 && h.compression == BI_RLE8) || (h.bitCount == 4 && h.compression == BI_RLE4);
}

}  // namespace

RleEnd DecodeRle(const std::uint8_t* stream, std::size_t size, int bitCount, std::uint32_t width,
                 std::uint32_t height, RlePixelSink& sink)
{
    return RleDecoder(stream, size, bitCount, width, height, sink).run();
}

Bitmap ExpandRleDib(const Bitmap& rle)
{
    const BitmapHeader h = ReadBitmapHeader(rle);
    if (!h.valid || !isRleDepth(h) || h.width <= 0 || h.height == 0 ||
        h.height == std::numeric_limits<std::int32_t>::min())
        return {};
    // A zero biClrUsed means the full table: 16 entries for RLE4 and 256 for RLE8.
    const std::uint64_t entries = h.clrUsed != 0 ? h.clrUsed : (std::uint64_t{1} << h.bitCount);
    const std::uint64_t headerAndTable = kHeaderSize + 4 * entries;
    if (headerAndTable > rle.size())
        return {};
    // The output keeps the file's biHeight, and the decoder fills rows in stream order, which is
    // their stored order, so a top-down file stays top-down.
    const std::uint32_t rows = static_cast<std::uint32_t>(h.height < 0 ? -static_cast<std::int64_t>(h.height) : h.height);
    const std::uint64_t rowSize = BitmapRowSize(h.bitCount, h.width);
    const std::uint64_t total = headerAndTable + rowSize * rows;
    if (total > ByteBlock::kMaxSize)
        return {};
    Bitmap out = ByteBlock::allocate(static_cast<std::size_t>(total));
    if (!out)
        return {};
    std::memcpy(out.data(), rle.data(), static_cast<std::size_t>(headerAndTable));
    // The pixels now sit right behind the table, so offset and size must say so.
    writeLe32(out.data() + BF_SIZE, static_cast<std::uint32_t>(total));
    writeLe32(out.data() + BF_OFFBITS, static_cast<std::uint32_t>(headerAndTable));
    writeLe32(out.data() + BI_COMPRESSION, BI_RGB);
    writeLe32(out.data() + BI_SIZEIMAGE, 0);

    IndexSink sink(out.data() + headerAndTable, rowSize, h.bitCount);
    // A stream start past the end of the file gives an empty stream. However the stream ends, the
    // expanded picture is returned, and pixels it never reached keep what allocation left there.
    const std::size_t streamStart = std::min<std::size_t>(h.offBits, rle.size());
    DecodeRle(rle.data() + streamStart, rle.size() - streamStart, h.bitCount,
              static_cast<std::uint32_t>(h.width), rows, sink);
    return out;
}

}  // namespace vrn
