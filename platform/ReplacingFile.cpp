/*
 * Replaces a file by writing into a temporary file made beside the target and renaming it over the
 * target in commit(). open() resolves links, creates the temporary file and sets its mode; write()
 * and writeAt() both go through put(), which repeats pwrite until every byte has arrived. fail()
 * keeps the first error, and any remembered error makes commit() delete the temporary file instead
 * of renaming it. open() and the destructor call cancel(), so an unfinished replacement removes
 * its temporary file.
 */
#include "platform/ReplacingFile.h"

#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace vrn {
namespace {

std::string FolderOf(const std::string& path)
{
    // "a/b" gives "a", "/x" gives "/", and a bare "x" gives ".".
    const auto slash = path.rfind('/');
    if (slash == std::string::npos)
        return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

}  // namespace

bool ReplacingFile::open(const std::string& path, unsigned mode)
{
    cancel();
    error_ = 0;
    appendAt_ = 0;
    target_ = path;
    if (char* resolved = ::realpath(path.c_str(), nullptr)) {
        target_ = resolved;
        std::free(resolved);
    }
    // The temporary file lives in the target's folder so that rename() stays within one file
    // system; mkostemp replaces the six X's with a unique name.
    temporary_ = FolderOf(target_) + "/.vrnl-write-XXXXXX";
    fd_ = ::mkostemp(temporary_.data(), O_CLOEXEC);
    if (fd_ < 0) {
        error_ = errno;
        temporary_.clear();
        return false;
    }
    // The umask can only be read by setting it, so it is set to 0 and restored at once; mode 0666
    // with mask 022 gives 0644.
    const mode_t mask = ::umask(0);
    ::umask(mask);
    if (::fchmod(fd_, static_cast<mode_t>(mode) & ~mask) != 0)
        fail(errno);
    return true;
}

bool ReplacingFile::write(const std::uint8_t* data, std::size_t n, std::size_t& written)
{
    const bool complete = put(data, n, appendAt_, written);
    // Advances by what actually arrived, even when the write failed part-way.
    appendAt_ += written;
    return complete;
}

bool ReplacingFile::writeAt(const std::uint8_t* data, std::size_t n, std::uint64_t offset)
{
    std::size_t written = 0;
    return put(data, n, offset, written);
}

bool ReplacingFile::put(const std::uint8_t* data, std::size_t n, std::uint64_t offset, std::size_t& written)
{
    written = 0;
    if (fd_ < 0) {
        fail(EBADF);
        return false;
    }
    while (written < n) {
        // Each retry writes at offset plus what has arrived, so a short write goes on where it
        // stopped; a zero result counts as EIO, so the loop cannot spin forever.
        const ssize_t done = ::pwrite(fd_, data + written, n - written, static_cast<off_t>(offset + written));
        if (done < 0 && errno == EINTR)
            continue;
        if (done <= 0) {
            fail(done < 0 ? errno : EIO);
            return false;
        }
        written += static_cast<std::size_t>(done);
    }
    return true;
}

void ReplacingFile::clear()
{
    if (fd_ >= 0 && ::ftruncate(fd_, 0) != 0)
        fail(errno);
    appendAt_ = 0;
}

bool ReplacingFile::commit()
{
    if (fd_ < 0)
        return false;
    if (::close(fd_) != 0)
        fail(errno);
    fd_ = -1;
    // An error from close() also stops the rename.
    if (!failed() && ::rename(temporary_.c_str(), target_.c_str()) != 0)
        fail(errno);
    if (failed())
        ::unlink(temporary_.c_str());
    temporary_.clear();
    return !failed();
}

void ReplacingFile::cancel()
{
    if (fd_ < 0)
        return;
    ::close(fd_);
    fd_ = -1;
    ::unlink(temporary_.c_str());
    temporary_.clear();
}

void ReplacingFile::fail(int error)
{
    // A zero error becomes EIO, so that failed() is still true afterwards.
    if (error_ == 0)
        error_ = error != 0 ? error : EIO;
}

}  // namespace vrn
