#include "PrivateTempDir.h"

#include <cerrno>
#include <cstdlib>
#include <sys/stat.h>
#include <unistd.h>

namespace vrn {
namespace {

// Creates `dir` with mode 0700 or accepts an existing one that is ours and closed to others.
bool ensurePrivateDir(const std::string& dir)
{
    if (::mkdir(dir.c_str(), 0700) != 0 && errno != EEXIST)
        return false;
    struct stat st {};
    if (::lstat(dir.c_str(), &st) != 0 || !S_ISDIR(st.st_mode) || st.st_uid != ::geteuid())
        return false;
    if ((st.st_mode & 0077) != 0 && ::chmod(dir.c_str(), 0700) != 0)
        return false;
    return true;
}

}  // namespace

std::string PrivateTempDir()
{
    if (const char* forced = std::getenv("VRN_TEMP_DIR"); forced && *forced)
        return ensurePrivateDir(forced) ? std::string(forced) : std::string();
    if (const char* runtime = std::getenv("XDG_RUNTIME_DIR"); runtime && *runtime) {
        std::string dir = std::string(runtime) + "/vrnl";
        if (ensurePrivateDir(dir))
            return dir;
    }
    std::string dir = "/tmp/vrnl-" + std::to_string(::geteuid());
    return ensurePrivateDir(dir) ? dir : std::string();
}

std::string PrivateTempPath(const std::string& fileName)
{
    std::string dir = PrivateTempDir();
    return dir.empty() ? dir : dir + "/" + fileName;
}

}  // namespace vrn
