#include "ByteBlock.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

#include <sys/mman.h>

namespace vrn {
namespace {

// Pictures of a few megabytes are where the time goes: every 4 KiB page of a fresh block
// costs a fault when first touched, and on a virtual machine a fault is dear. Blocks from
// this size on are mapped on their own, aligned so that the system can back them with 2 MiB
// pages, which turns thousands of faults into a handful. Their pages arrive zeroed, so the
// zero fill costs nothing.
constexpr std::size_t kMappedFrom = std::size_t{1} << 20;
constexpr std::size_t kHugePage = std::size_t{2} << 20;

std::size_t roundUp(std::size_t size, std::size_t unit) { return (size + unit - 1) / unit * unit; }

// A private anonymous mapping of at least `size` bytes that starts on a 2 MiB boundary;
// `length` receives what was mapped. Null when the system refuses.
std::uint8_t* mapAligned(std::size_t size, std::size_t& length)
{
    length = roundUp(size, kHugePage);
    const std::size_t reserve = length + kHugePage;
    void* area = ::mmap(nullptr, reserve, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (area == MAP_FAILED)
        return nullptr;
    auto* start = static_cast<std::uint8_t*>(area);
    auto* aligned = reinterpret_cast<std::uint8_t*>(roundUp(reinterpret_cast<std::uintptr_t>(start), kHugePage));
    const std::size_t head = static_cast<std::size_t>(aligned - start);
    if (head > 0)
        ::munmap(start, head);
    if (reserve - head > length)
        ::munmap(aligned + length, reserve - head - length);
    // Only a hint: where large pages are switched off the block simply keeps small ones.
    ::madvise(aligned, length, MADV_HUGEPAGE);
    return aligned;
}

}  // namespace

void ByteBlockRelease::operator()(std::uint8_t* bytes) const
{
    if (mappedLength > 0)
        ::munmap(bytes, mappedLength);
    else
        std::free(bytes);
}

ByteBlock ByteBlock::allocate(std::size_t size, Fill fill)
{
    ByteBlock block;
    if (size == 0 || size > kMaxSize)
        return block;
    if (size >= kMappedFrom) {
        std::size_t length = 0;
        if (std::uint8_t* bytes = mapAligned(size, length))
            block.bytes_ = std::unique_ptr<std::uint8_t[], ByteBlockRelease>(bytes, ByteBlockRelease{length});
    } else {
        void* bytes = fill == Fill::Zeroed ? std::calloc(size, 1) : std::malloc(size);
        block.bytes_.reset(static_cast<std::uint8_t*>(bytes));
    }
    if (block.bytes_)
        block.size_ = size;
    return block;
}

ByteBlock ByteBlock::copyOf(const void* data, std::size_t size)
{
    ByteBlock block = allocate(size, data ? Fill::Unset : Fill::Zeroed);
    if (block && data)
        std::memcpy(block.data(), data, size);
    return block;
}

void ByteBlock::truncate(std::size_t size)
{
    if (size == 0)
        reset();
    else
        size_ = std::min(size, size_);
}

void ByteBlock::reset()
{
    bytes_.reset();
    size_ = 0;
}

}  // namespace vrn
