#pragma once
// The one owned byte buffer of the system. Pictures (whole BMP file images), file images and
// packed command data move between modules in it. It replaces the movable memory blocks of the
// original platform: whoever holds a ByteBlock owns the bytes, and moving it hands them over.

#include <cstddef>
#include <cstdint>
#include <memory>

namespace vrn {

// Large blocks are mapped straight from the system, small ones come from the heap; the
// deleter knows which.
struct ByteBlockRelease {
    std::size_t mappedLength = 0;
    void operator()(std::uint8_t* bytes) const;
};

class ByteBlock {
public:
    // Largest block the system ever asks for. Sizes come from file headers, so a hostile
    // header must not be able to make us reserve gigabytes.
    static constexpr std::size_t kMaxSize = std::size_t{1} << 30;

    // Zeroed is what every block promised so far; Unset leaves the bytes as the memory comes,
    // for blocks whose every byte the caller writes at once (a file read, a conversion that
    // fills all rows and their padding) and which must not pay for clearing them first.
    enum class Fill { Zeroed, Unset };

    ByteBlock() = default;
    ByteBlock(ByteBlock&&) noexcept = default;
    ByteBlock& operator=(ByteBlock&&) noexcept = default;
    ByteBlock(const ByteBlock&) = delete;
    ByteBlock& operator=(const ByteBlock&) = delete;

    // A block of `size` bytes; empty when size is 0, above kMaxSize, or memory fails.
    static ByteBlock allocate(std::size_t size, Fill fill = Fill::Zeroed);
    // A block holding a copy of `size` bytes at `data`; empty on failure.
    static ByteBlock copyOf(const void* data, std::size_t size);

    std::uint8_t* data() { return bytes_.get(); }
    const std::uint8_t* data() const { return bytes_.get(); }
    std::size_t size() const { return size_; }
    bool empty() const { return size_ == 0; }
    explicit operator bool() const { return size_ != 0; }

    // Keeps only the first `size` bytes (a result built inside a larger block); the memory
    // itself is given back with the block.
    void truncate(std::size_t size);
    void reset();

private:
    std::unique_ptr<std::uint8_t[], ByteBlockRelease> bytes_;
    std::size_t size_ = 0;
};

}  // namespace vrn
