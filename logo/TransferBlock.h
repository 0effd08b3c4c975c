#pragma once
// The object transfer block: the editor's private clipboard data (format name "VARNO QX Color
// LOGO Editor"). A u32 object count, then one entry per object in selection order:
//   u32 type, u32 length word (written 0), 40-byte element record, 16-byte rectangle (a
//   text's text box), then for a text the 60-byte font, u32 length L and L text bytes, for an
//   image the u32 picture size n and n picture bytes.

#include "logo/ObElement.h"
#include "platform/ByteBlock.h"

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

namespace vrn {

inline constexpr char kTransferFormatName[] = "VARNO QX Color LOGO Editor";

// The block for `objects`, zero-filled, 4 + sum(text: 128 + L; image: 68 + n; other: 68)
// bytes. Empty when memory fails.
ByteBlock BuildTransferBlock(std::span<const CObElement* const> objects);

// One entry of a block: its type and the bytes from its length word to the end of the block
// (what CopyFrom reads).
struct TransferEntry {
    std::uint32_t type = 0;
    std::span<const std::uint8_t> body;
};

// Creates the object for each entry and lets it read the entry with CopyFrom, in block order.
// Reading stops at the first entry that runs past the end of the block (the objects before it
// are returned); a count larger than the entries present stops there too.
std::vector<std::unique_ptr<CObElement>> ReadTransferBlock(std::span<const std::uint8_t> block);

}  // namespace vrn
