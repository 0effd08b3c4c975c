#pragma once
// Where objects write their part of a logo file record and read it back. Writing goes to any
// byte sink (a file being saved, a block in memory); reading walks bytes already in memory, so
// a record can never be read past the end of the data.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace vrn {

class ArchiveWriter {
public:
    virtual ~ArchiveWriter() = default;
    // False when the bytes could not be written; the writer stays failed from then on.
    virtual bool write(const std::uint8_t* data, std::size_t size) = 0;
};

// Collects the bytes in memory.
class MemoryArchiveWriter : public ArchiveWriter {
public:
    bool write(const std::uint8_t* data, std::size_t size) override
    {
        bytes_.insert(bytes_.end(), data, data + size);
        return true;
    }
    const std::vector<std::uint8_t>& bytes() const { return bytes_; }

private:
    std::vector<std::uint8_t> bytes_;
};

class ArchiveReader {
public:
    ArchiveReader(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}

    std::size_t remaining() const { return size_ - pos_; }
    std::size_t position() const { return pos_; }
    // Copies `size` bytes and moves on; false, without moving, when fewer are left.
    bool read(std::uint8_t* out, std::size_t size)
    {
        if (size > remaining())
            return false;
        if (size > 0)
            std::copy(data_ + pos_, data_ + pos_ + size, out);
        pos_ += size;
        return true;
    }
    // The next `size` bytes in place, or null when fewer are left; moves on.
    const std::uint8_t* take(std::size_t size)
    {
        if (size > remaining())
            return nullptr;
        const std::uint8_t* p = data_ + pos_;
        pos_ += size;
        return p;
    }

private:
    const std::uint8_t* data_;
    std::size_t size_;
    std::size_t pos_ = 0;
};

// How reading an object's part of a record ended.
enum class LoadResult {
    Ok,
    OutOfMemory,  // the picture block could not be had; the object holds no picture
    Truncated,    // fewer bytes than the record announces
};

}  // namespace vrn
