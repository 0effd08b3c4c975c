/*
 * Validates a logo file's header and walks its records section, serving both tool readers.
 * LogoRecordWalker::next classifies one record at a time against the text and image lengths still
 * left. CountLogoObjects counts the records that count, and IndexLogoObjects stores their offsets
 * and copies the section into a ByteBlock. The path overloads read the whole file with ImgReadFile
 * and pass the bytes on. A truncated record makes either result 0.
 */
#include "logo/LogoFile.h"

#include "imaging/ImgFile.h"
#include "platform/Endian.h"

#include <cstring>

namespace vrn {

LogoRecordWalker::LogoRecordWalker(const std::uint8_t* records, std::size_t size,
                                   const LogoHeader& header)
    : records_(records), size_(size), textLeft_(header.textLength),
      imageLeft_(header.imageLength)
{
}

LogoRecordStep LogoRecordWalker::next()
{
    // The default step is Truncated at the current offset, so every early return below reports
    // Truncated without moving pos_. The type is read only once the 40-byte element record is
    // present.
    LogoRecordStep step;
    step.offset = pos_;
    const std::size_t available = size_ - pos_;
    if (available < kElementRecordSize)
        return step;
    step.type = readLe16(records_ + pos_);

    // A text record counts only while text length is left. Once that is used up, a text type falls
    // through to Skipped and consumes 40 bytes.
    if (step.type == OBJ_TEXT && textLeft_ > 0) {
        if (available < kTextRecordSize)
            return step;
        step.kind = LogoRecordKind::Text;
        step.length = kTextRecordSize;
        // The subtraction is unsigned: with 100 left, 100 - 143 wraps to a large value, and the
        // walk goes on.
        textLeft_ -= static_cast<std::uint32_t>(kTextRecordSize);
    } else if (step.type == OBJ_IMAGE && imageLeft_ > 0) {
        if (available < kImageRecordHeadSize)
            return step;
        const std::uint32_t n = readLe32(records_ + pos_ + kElementRecordSize);
        // Writing the test as n > available - head rather than head + n > available avoids
        // overflow, since head <= available is already known.
        if (n > available - kImageRecordHeadSize)
            return step;
        step.kind = LogoRecordKind::Image;
        step.pictureSize = n;
        step.length = kImageRecordHeadSize + n;
        imageLeft_ -= static_cast<std::uint32_t>(kImageRecordHeadSize) + n;
    } else {
        step.kind = LogoRecordKind::Skipped;
        step.length = kElementRecordSize;
    }
    pos_ += step.length;
    return step;
}

bool LogoFileSizeMatches(std::uint64_t fileSize, const LogoHeader& header)
{
    // In 64 bits the sum of 64 and two 32-bit lengths cannot overflow, even when both lengths are
    // 0xFFFFFFFF.
    return fileSize == kLogoHeaderSize + std::uint64_t{header.textLength} +
                           std::uint64_t{header.imageLength};
}

namespace {

// The header of a file that passes the checks both tool readers make, or nothing.
bool ReadValidHeader(const std::uint8_t* file, std::size_t size, LogoHeader& header)
{
    // Null or short input is rejected before the header is parsed. The size check then runs before
    // the magic check.
    if (!file || size < kLogoHeaderSize)
        return false;
    header = ReadLogoHeader(file);
    return LogoFileSizeMatches(size, header) && header.hasMagic();
}

}  // namespace

int CountLogoObjects(const std::uint8_t* file, std::size_t size, std::uint8_t* header)
{
    // The header is copied whenever 64 bytes exist, even if validation fails just below.
    if (file && header && size >= kLogoHeaderSize)
        std::memcpy(header, file, kLogoHeaderSize);
    LogoHeader parsed;
    if (!ReadValidHeader(file, size, parsed))
        return 0;
    LogoRecordWalker walker(file + kLogoHeaderSize, size - kLogoHeaderSize, parsed);
    int count = 0;
    // The loop ends when both lengths are used up, and any bytes after that are ignored. It still
    // ends if the lengths wrap, because each step that is not Truncated consumes at least 40
    // bytes, and a Truncated step returns.
    while (walker.lengthLeft()) {
        const LogoRecordStep step = walker.next();
        if (step.kind == LogoRecordKind::Truncated)
            return 0;
        if (step.kind != LogoRecordKind::Skipped)
            ++count;
    }
    return count;
}

int CountLogoObjects(const char* path, std::uint8_t* header)
{
    if (!path || !*path)
        return 0;
    const ByteBlock file = ImgReadFile(path);
    return CountLogoObjects(file.data(), file.size(), header);
}

int IndexLogoObjects(const std::uint8_t* file, std::size_t size,
                     std::span<LogoObjectEntry> entries, ByteBlock& records)
{
    // Resetting first keeps `records` empty on every failure path below.
    records.reset();
    LogoHeader header;
    if (!ReadValidHeader(file, size, header))
        return 0;
    const std::uint8_t* section = file + kLogoHeaderSize;
    const std::size_t sectionSize = size - kLogoHeaderSize;
    LogoRecordWalker walker(section, sectionSize, header);
    std::size_t count = 0;
    while (walker.lengthLeft()) {
        const LogoRecordStep step = walker.next();
        if (step.kind == LogoRecordKind::Truncated)
            return 0;
        // Unlike CountLogoObjects, any type other than text or image fails the whole index. A text
        // or image record skipped for lack of length still passes this test and is then skipped.
        if (step.type != OBJ_TEXT && step.type != OBJ_IMAGE)
            return 0;
        if (step.kind == LogoRecordKind::Skipped)
            continue;
        if (count >= entries.size())
            return 0;
        LogoObjectEntry entry;
        entry.record = step.offset;
        // The data follows the 40-byte element record. An image's picture follows the 44-byte
        // head, which is the element record plus its size word.
        entry.data = step.offset + kElementRecordSize;
        if (step.kind == LogoRecordKind::Image) {
            entry.picture = step.offset + kImageRecordHeadSize;
            entry.pictureSize = step.pictureSize;
        }
        entries[count++] = entry;
    }
    // A file with no counted records fails, and nothing is copied.
    if (count == 0)
        return 0;
    // The offsets in `entries` are relative to this copy of the section. A failed copy leaves
    // `records` empty and returns 0.
    records = ByteBlock::copyOf(section, sectionSize);
    return records ? static_cast<int>(count) : 0;
}

int IndexLogoObjects(const char* path, std::span<LogoObjectEntry> entries, ByteBlock& records)
{
    // Reset here too, so a bad path also leaves `records` empty.
    records.reset();
    if (!path || !*path)
        return 0;
    const ByteBlock file = ImgReadFile(path);
    return IndexLogoObjects(file.data(), file.size(), entries, records);
}

}  // namespace vrn
