/*
 * Serves the rows of a 24-bit, bottom-up BMP straight from the open file. open checks the file
 * once and records where the pixels start, how long a stored row is and how many rows there are.
 * read then fetches any run of rows with positioned reads. open must succeed before read returns
 * anything, a second open on the same object is refused, and the descriptor is closed with the
 * object.
 */
#include "imaging/BmpRowFile.h"

#include "imaging/Bitmap.h"
#include "imaging/ImgFile.h"
#include "platform/ByteBlock.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace vrn {
namespace {

// Reads exactly `count` bytes at `offset`; a file that ends before them is a failure.
bool ReadFully(int fd, std::uint8_t* buffer, std::size_t count, std::uint64_t offset)
{
    // pread leaves the descriptor's file offset alone, which lets read stay const; the offset used
    // here is advanced by hand after each partial read.
    while (count > 0) {
        const ssize_t got = ::pread(fd, buffer, count, static_cast<off_t>(offset));
        if (got < 0 && errno == EINTR)
            continue;
        // A result of zero bytes means the file ended before count was reached.
        if (got <= 0)
            return false;
        buffer += got;
        count -= static_cast<std::size_t>(got);
        offset += static_cast<std::uint64_t>(got);
    }
    return true;
}

}  // namespace

BmpRowFile::~BmpRowFile()
{
    if (fd_ >= 0)
        ::close(fd_);
}

bool BmpRowFile::open(const char* path, std::int32_t width, std::int32_t height)
{
    if (fd_ >= 0 || !path || !*path)
        return false;
    const int type = ImgFileType(path);
    if (type != IMG_FILE_BMP && type != IMG_FILE_RLE)
        return false;
    const int fd = ::open(path, O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return false;
    struct stat st {};
    std::uint8_t bytes[kHeaderSize];
    // The same limits as reading the file whole, so that both ways accept the same files.
    bool usable = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_size > 0 &&
                  static_cast<std::uint64_t>(st.st_size) <= ByteBlock::kMaxSize &&
                  ReadFully(fd, bytes, sizeof bytes, 0);
    if (usable) {
        const BitmapHeader h = ReadBitmapHeader(bytes, sizeof bytes);
        const std::uint64_t rowSize = BitmapRowSize(24, width);
        // The full row size counts for every row, so the padding of the last row must be in the
        // file too. A negative height is refused, so only bottom-up files pass.
        usable = h.valid && h.bitCount == 24 && width > 0 && height > 0 && h.width == width &&
                 h.height == height &&
                 std::uint64_t{h.offBits} + rowSize * static_cast<std::uint64_t>(height) <=
                     static_cast<std::uint64_t>(st.st_size);
        pixelOffset_ = h.offBits;
        rowSize_ = static_cast<std::size_t>(rowSize);
        height_ = height;
    }
    if (!usable) {
        ::close(fd);
        return false;
    }
    fd_ = fd;
    return true;
}

bool BmpRowFile::read(std::int32_t y, std::int32_t count, std::uint8_t* buffer) const
{
    // Rejects a range running past the last row: with 10 rows, y 8 and count 3 give 3 > 2. A count
    // of 0 at or below the height reads nothing and succeeds.
    if (fd_ < 0 || y < 0 || count < 0 || count > height_ - y)
        return false;
    return ReadFully(fd_, buffer, rowSize_ * static_cast<std::size_t>(count),
                     pixelOffset_ + rowSize_ * static_cast<std::uint64_t>(y));
}

}  // namespace vrn
