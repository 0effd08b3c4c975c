#include "imgproc/ImgProc.h"

#include <new>
#include <vector>

namespace vrn {

std::uint8_t* ReadChunkBuffer(std::size_t bytes)
{
    thread_local std::vector<std::uint8_t> buffer;
    try {
        // Rows wider than a few chunks are rare; their buffer is not kept beyond the next pass.
        if (buffer.size() > 4 * kReadChunkBytes && bytes <= 4 * kReadChunkBytes)
            std::vector<std::uint8_t>(bytes).swap(buffer);
        else if (buffer.size() < bytes)
            buffer.resize(bytes);
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
    return buffer.data();
}

}  // namespace vrn
