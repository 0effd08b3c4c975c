#pragma once
// Reading the records section of a logo file. One walk serves both programs: the tool's
// CountLogoObjects / IndexLogoObjects (which keep the records as bytes) and the editor's
// reader (which turns them into objects, see LogoFileIo.h).

#include "logo/LogoRecords.h"
#include "platform/ByteBlock.h"

#include <cstddef>
#include <cstdint>
#include <span>

namespace vrn {

// One step of the walk over the records section (the file after its header).
enum class LogoRecordKind {
    Text,       // a 143-byte text record that counts
    Image,      // a 44 + n byte image record that counts
    Skipped,    // 40 bytes skipped: a kind whose length is used up, or another type
    Truncated,  // the record would run past the end of the data
};

struct LogoRecordStep {
    LogoRecordKind kind = LogoRecordKind::Truncated;
    std::uint16_t type = 0;         // the element record's type (0 when Truncated early)
    std::size_t offset = 0;         // of the element record within the records section
    std::size_t length = 0;         // bytes the step consumes
    std::uint32_t pictureSize = 0;  // image: n
};

// Walks the records section with the rule of both readers: a text record counts while text
// length is left, an image record while image length is left; anything else is skipped by
// 40 bytes. The remaining lengths are unsigned and wrap as the file format always did; the
// walk stays inside the data whatever the header claims.
class LogoRecordWalker {
public:
    LogoRecordWalker(const std::uint8_t* records, std::size_t size, const LogoHeader& header);

    // Whether a length is left (the walk goes on while one is).
    bool lengthLeft() const { return textLeft_ > 0 || imageLeft_ > 0; }
    std::uint32_t textLeft() const { return textLeft_; }
    std::uint32_t imageLeft() const { return imageLeft_; }
    std::size_t position() const { return pos_; }
    // Classifies the record at the current position and moves past it (a Truncated step
    // does not move).
    LogoRecordStep next();

private:
    const std::uint8_t* records_;
    std::size_t size_;
    std::size_t pos_ = 0;
    std::uint32_t textLeft_;
    std::uint32_t imageLeft_;
};

// Whether a file of `fileSize` bytes is as long as its header announces
// (64 + text length + image length, computed without overflow).
bool LogoFileSizeMatches(std::uint64_t fileSize, const LogoHeader& header);

// Where one counted record lies in the records block, in file order (back-most first). The
// tool's object entry adds its own per-object settings (colour index, processing parameters)
// to this. The original kept addresses into the locked records block; offsets into the
// ByteBlock that IndexLogoObjects hands back do the same job and survive the block moving.
struct LogoObjectEntry {
    std::size_t record = 0;         // offset of the element record in the records block
    std::size_t data = 0;           // text: offset of the text tail; image: of the size word
    std::size_t picture = 0;        // image: offset of the picture; text: 0
    std::uint32_t pictureSize = 0;  // image: n; text: 0
};

// Counts the records of a logo file in memory (the whole file, header included) and copies
// the header into `header` (64 bytes) when the first 64 bytes exist. 0 when the file is not
// valid: shorter than the header, size not as announced, magic differs, or a record runs past
// the end. Other types are skipped without counting.
int CountLogoObjects(const std::uint8_t* file, std::size_t size, std::uint8_t* header);
// The same for a file on disk; 0 also when the path is empty or the file cannot be read.
int CountLogoObjects(const char* path, std::uint8_t* header);

// Indexes the records of a logo file in memory: `records` receives a copy of the records
// section (the file after its header), and one entry per record is filled, in file order.
// Returns the number of entries (> 0), or 0 on failure: invalid file as for
// CountLogoObjects, a record of another type, more records than `entries` holds, or no
// memory. On failure `records` is left empty.
int IndexLogoObjects(const std::uint8_t* file, std::size_t size,
                     std::span<LogoObjectEntry> entries, ByteBlock& records);
int IndexLogoObjects(const char* path, std::span<LogoObjectEntry> entries, ByteBlock& records);

}  // namespace vrn
