#pragma once
// A file replaced as a whole. The bytes go to a temporary file beside the target, which takes
// the target's place only when every byte was written; a write that fails part-way (a full
// disk, a size limit) or a folder that cannot be written leaves the previous file as it was.

#include <cstddef>
#include <cstdint>
#include <string>

namespace vrn {

class ReplacingFile {
public:
    ReplacingFile() = default;
    ~ReplacingFile() { cancel(); }
    ReplacingFile(const ReplacingFile&) = delete;
    ReplacingFile& operator=(const ReplacingFile&) = delete;

    // Starts replacing `path`; through a link, what it points at is replaced. The new file gets
    // `mode` less the process's umask. False, with error() set, when no temporary file can be
    // made beside the target.
    bool open(const std::string& path, unsigned mode);
    bool isOpen() const { return fd_ >= 0; }

    // Appends the bytes; `written` receives how many arrived. A failure is remembered, and the
    // replacement can then no longer be committed.
    bool write(const std::uint8_t* data, std::size_t n, std::size_t& written);
    // Writes the bytes at `offset`, whatever was written before; a file written this way may
    // be filled in any order. A failure is remembered as with write().
    bool writeAt(const std::uint8_t* data, std::size_t n, std::uint64_t offset);
    // Forgets everything written so far (the replacement becomes an empty file).
    void clear();

    // Puts the written file in place; false, leaving the target untouched, when any write
    // failed or the file cannot be finished. Either way the replacement is over.
    bool commit();
    // Ends the replacement and leaves the target untouched.
    void cancel();

    // errno of the first failure, 0 when none.
    int error() const { return error_; }
    bool failed() const { return error_ != 0; }

private:
    void fail(int error);
    bool put(const std::uint8_t* data, std::size_t n, std::uint64_t offset, std::size_t& written);

    int fd_ = -1;
    int error_ = 0;
    std::uint64_t appendAt_ = 0;  // where write() goes on
    std::string target_;
    std::string temporary_;
};

}  // namespace vrn
