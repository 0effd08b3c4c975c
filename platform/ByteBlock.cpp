#include "ByteBlock.h"

#include <cstring>
#include <new>

namespace vrn {

ByteBlock ByteBlock::allocate(std::size_t size)
{
    ByteBlock block;
    if (size == 0 || size > kMaxSize)
        return block;
    block.bytes_.reset(new (std::nothrow) std::uint8_t[size]());
    if (block.bytes_)
        block.size_ = size;
    return block;
}

ByteBlock ByteBlock::copyOf(const void* data, std::size_t size)
{
    ByteBlock block = allocate(size);
    if (block && data)
        std::memcpy(block.data(), data, size);
    return block;
}

void ByteBlock::reset()
{
    bytes_.reset();
    size_ = 0;
}

}  // namespace vrn
