/*
 * Turns a selection of drawing objects into the editor's clipboard block and rebuilds objects from
 * such a block. BuildTransferBlock sizes the block with AllocatedSize, then WriteEntry fills one
 * entry after another. The size is an upper bound, so the unused tail keeps its zeros.
 * ReadTransferBlock walks the entries, creating each object through the registry by its type and
 * letting the object's CopyFrom report how many bytes it consumed.
 */
#include "logo/TransferBlock.h"

#include "logo/ObImage.h"
#include "logo/ObText.h"
#include "logo/ObjectRegistry.h"
#include "platform/Endian.h"

#include <cstring>

namespace vrn {
namespace {

// 8 bytes for the type and length words, then the 40-byte record and the 16-byte rectangle.
constexpr std::size_t kEntryHeadSize = 8 + kElementRecordSize + kLogoRectSize;  // 64

std::size_t AllocatedSize(const CObElement& object)
{
    // For a text, 128 + L covers the 64-byte head, the 60-byte font and the 4-byte length; 68 is
    // the 64-byte head plus a 4-byte size word, and an object of another class writes only 64 of
    // its 68 bytes.
    if (const auto* text = dynamic_cast<const CObText*>(&object))
        return 128 + text->text().size();
    if (const auto* image = dynamic_cast<const CObImage*>(&object))
        return 68 + std::size_t{image->pictureSize()};
    return 68;
}

// Writes the entry at `p` and returns its length.
std::size_t WriteEntry(const CObElement& object, std::uint8_t* p)
{
    writeLe32(p, static_cast<std::uint32_t>(object.GetProperty(PROP_TYPE)));
    writeLe32(p + 4, 0);
    // The 40-byte record is written through GetProperty straight into its slot.
    object.GetProperty(PROP_RECORD, {p + 8, kElementRecordSize});
    std::uint8_t* q = p + 8 + kElementRecordSize;
    if (const auto* text = dynamic_cast<const CObText*>(&object)) {
        // A text writes its text box, not its rectangle, in the rectangle slot.
        WriteLogoRect(text->textBox(), q);
        WriteLogFont(text->font(), q + kLogoRectSize);
        writeLe32(q + kLogoRectSize + kLogFontSize, static_cast<std::uint32_t>(text->text().size()));
        std::memcpy(q + kLogoRectSize + kLogFontSize + 4, text->text().data(), text->text().size());
        return kEntryHeadSize + kLogFontSize + 4 + text->text().size();
    }
    WriteLogoRect(object.rect(), q);
    if (const auto* image = dynamic_cast<const CObImage*>(&object)) {
        writeLe32(q + kLogoRectSize, image->pictureSize());
        if (image->pictureSize() > 0)
            std::memcpy(q + kLogoRectSize + 4, image->picture().data(), image->pictureSize());
        return kEntryHeadSize + 4 + image->pictureSize();
    }
    return kEntryHeadSize;
}

}  // namespace

ByteBlock BuildTransferBlock(std::span<const CObElement* const> objects)
{
    std::size_t size = 4;
    for (const CObElement* object : objects)
        size += object ? AllocatedSize(*object) : 0;
    ByteBlock block = ByteBlock::allocate(size);
    if (!block)
        return block;
    std::uint32_t count = 0;
    std::size_t pos = 4;
    for (const CObElement* object : objects) {
        if (!object)
            continue;
        pos += WriteEntry(*object, block.data() + pos);
        ++count;
    }
    // The count is written last, once the skipped nulls are known.
    writeLe32(block.data(), count);
    return block;
}

std::vector<std::unique_ptr<CObElement>> ReadTransferBlock(std::span<const std::uint8_t> block)
{
    std::vector<std::unique_ptr<CObElement>> objects;
    if (block.size() < 4)
        return objects;
    const std::uint32_t count = readLe32(block.data());
    std::size_t pos = 4;
    for (std::uint32_t i = 0; i < count; ++i) {
        // Stops once fewer bytes remain than an entry head needs.
        if (block.size() - pos < kEntryHeadSize)
            break;
        const std::uint32_t type = readLe32(block.data() + pos);
        std::unique_ptr<CObElement> object = CreateObjectByClassName(
            ClassNameForType(static_cast<std::uint16_t>(type)));
        std::uint32_t cursor = 0;
        // CopyFrom reads from the length word on and advances cursor; a failure ends reading and
        // keeps the objects before it.
        if (!object || !object->CopyFrom(block.subspan(pos + 4), cursor))
            break;
        object->SetProperty(PROP_TYPE, static_cast<std::int64_t>(type));
        objects.push_back(std::move(object));
        // The type word plus the bytes CopyFrom consumed.
        pos += 4 + cursor;
    }
    return objects;
}

}  // namespace vrn
