/*
 * Assembles TIFF bytes for tests: an 8-byte header, then each data blob at the offset its add call
 * returns, and, on build, one directory holding the entries in the order they were given. Values
 * too wide for an entry's 4-byte field are added first as blobs, and the entry stores their
 * offset. Every number is written through put16 and put32 in the chosen byte order.
 */
#pragma once
// Builds TIFF bytes for the tests, entry by entry, in either byte order.

#include <cstddef>
#include <cstdint>
#include <vector>

namespace vrn::test {

using TiffBytes = std::vector<std::uint8_t>;

// These are the TIFF field types SHORT, LONG and RATIONAL, written into an entry's type field.
constexpr std::uint16_t kShort = 3;
constexpr std::uint16_t kLong = 4;
constexpr std::uint16_t kRational = 5;

// Builds a TIFF in either byte order: header, then the data blobs in the order they are
// added, then the one directory.
class TiffBuilder {
public:
    // The header holds II for little-endian or MM for big-endian, then 42, then 4 zero bytes that
    // appendDirectory later fills with the directory offset.
    explicit TiffBuilder(bool bigEndian) : bigEndian_(bigEndian), bytes_(8, 0)
    {
        bytes_[0] = bytes_[1] = bigEndian ? 'M' : 'I';
        put16(2, 42);
    }

    // Returns the blob's offset from the start of the file, to be used as an entry's value.
    std::uint32_t addBytes(const TiffBytes& data)
    {
        const auto offset = static_cast<std::uint32_t>(bytes_.size());
        bytes_.insert(bytes_.end(), data.begin(), data.end());
        return offset;
    }
    std::uint32_t addShorts(const std::vector<std::uint16_t>& values)
    {
        const auto offset = addBytes(TiffBytes(values.size() * 2));
        for (std::size_t i = 0; i < values.size(); ++i)
            put16(offset + 2 * i, values[i]);
        return offset;
    }
    std::uint32_t addLongs(const std::vector<std::uint32_t>& values)
    {
        const auto offset = addBytes(TiffBytes(values.size() * 4));
        for (std::size_t i = 0; i < values.size(); ++i)
            put32(offset + 4 * i, values[i]);
        return offset;
    }
    // A rational is stored as two longs, numerator then denominator; an entry refers to it by the
    // returned offset.
    std::uint32_t addRational(std::uint32_t numerator, std::uint32_t denominator)
    {
        return addLongs({numerator, denominator});
    }

    TiffBuilder& entry(std::uint16_t tag, std::uint16_t type, std::uint32_t count, std::uint32_t value)
    {
        entries_.push_back({tag, type, count, value});
        return *this;
    }
    TiffBuilder& shortEntry(std::uint16_t tag, std::uint16_t value) { return entry(tag, kShort, 1, value); }
    TiffBuilder& longEntry(std::uint16_t tag, std::uint32_t value) { return entry(tag, kLong, 1, value); }

    // Width, height, one sample of `bits` bits, no compression, one strip of `pixels`.
    TiffBuilder& singleStrip(std::uint32_t width, std::uint32_t height, std::uint16_t bits, const TiffBytes& pixels)
    {
        const std::uint32_t strip = addBytes(pixels);
        // Tags 256 and 257 are width and height, 258 is bits per sample, 259 is compression (1 for
        // none), 273 is the strip offset and 279 is the strip byte count.
        return longEntry(256, width).longEntry(257, height).shortEntry(258, bits).shortEntry(259, 1)
            .longEntry(273, strip).longEntry(279, static_cast<std::uint32_t>(pixels.size()));
    }
    TiffBuilder& rgbStrip(std::uint32_t width, std::uint32_t height, const TiffBytes& pixels)
    {
        // Three 8-bit samples need 6 bytes, more than an entry's field holds, so they go out as a
        // blob and tag 258 points at them.
        const std::uint32_t bits = addShorts({8, 8, 8});
        const std::uint32_t strip = addBytes(pixels);
        return longEntry(256, width).longEntry(257, height).entry(258, kShort, 3, bits).shortEntry(259, 1)
            .longEntry(273, strip).longEntry(279, static_cast<std::uint32_t>(pixels.size()));
    }

    TiffBytes build() const
    {
        // Builds on a copy, so the builder can take more entries and build again.
        TiffBuilder finished = *this;
        finished.appendDirectory();
        return finished.bytes_;
    }

private:
    struct Entry { std::uint16_t tag, type; std::uint32_t count, value; };

    void appendDirectory()
    {
        // The directory starts with the entry count as a short, followed by 12 bytes per entry.
        const auto directory = addShorts({static_cast<std::uint16_t>(entries_.size())});
        for (const auto& e : entries_) {
            const auto at = addBytes(TiffBytes(12));
            put16(at, e.tag);
            put16(at + 2, e.type);
            put32(at + 4, e.count);
            // Up to two shorts fit in the value field, written as separate 16-bit values. For
            // example, value 8 with count 1 gives 00 08 00 00 in big-endian order, where put32
            // would give 00 00 00 08.
            if (e.type == kShort && e.count <= 2) {  // value: first | second << 16
                put16(at + 8, static_cast<std::uint16_t>(e.value));
                put16(at + 10, static_cast<std::uint16_t>(e.value >> 16));
            } else {
                put32(at + 8, e.value);
            }
        }
        // The header's directory offset is known only at this point.
        put32(4, directory);
    }

    void put16(std::size_t at, std::uint16_t v)
    {
        bytes_[at + (bigEndian_ ? 1 : 0)] = static_cast<std::uint8_t>(v);
        bytes_[at + (bigEndian_ ? 0 : 1)] = static_cast<std::uint8_t>(v >> 8);
    }
    void put32(std::size_t at, std::uint32_t v)
    {
        // Byte i of the value, counted from the low end, goes to position i in little-endian order
        // or 3 - i in big-endian order.
        for (int i = 0; i < 4; ++i)
            bytes_[at + (bigEndian_ ? 3 - i : i)] = static_cast<std::uint8_t>(v >> (8 * i));
    }

    bool bigEndian_;
    TiffBytes bytes_;
    std::vector<Entry> entries_;
};

}  // namespace vrn::test
