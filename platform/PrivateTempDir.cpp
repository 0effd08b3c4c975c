#include "PrivateTempDir.h"

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <mutex>
#include <set>

#include <dirent.h>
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

std::string userTempDir()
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

// The folders hold only the flat files the programs write, so one level is all there is.
void removeFolder(const std::string& dir)
{
    if (DIR* listing = ::opendir(dir.c_str())) {
        while (const dirent* entry = ::readdir(listing)) {
            const std::string name = entry->d_name;
            if (name != "." && name != "..")
                ::unlink((dir + "/" + name).c_str());
        }
        ::closedir(listing);
    }
    ::rmdir(dir.c_str());
}

// A process folder is named by its process id alone; anything else in the user folder is
// not ours to judge.
bool namesProcessThatIsGone(const std::string& name)
{
    if (name.empty() || name.size() > 9 || name.find_first_not_of("0123456789") != std::string::npos)
        return false;
    const pid_t pid = static_cast<pid_t>(std::stol(name));
    return pid > 0 && ::kill(pid, 0) != 0 && errno == ESRCH;
}

void removeFoldersOfEndedProcesses(const std::string& userDir)
{
    DIR* listing = ::opendir(userDir.c_str());
    if (!listing)
        return;
    std::set<std::string> stale;
    while (const dirent* entry = ::readdir(listing))
        if (namesProcessThatIsGone(entry->d_name))
            stale.insert(userDir + "/" + entry->d_name);
    ::closedir(listing);
    for (const std::string& dir : stale)
        removeFolder(dir);
}

std::mutex madeLock;
std::set<std::string>& foldersMade()
{
    static std::set<std::string> made;
    return made;
}

// A child made by fork() inherits the list; it removes only the folders of its own id.
void removeFoldersMade()
{
    const std::lock_guard lock(madeLock);
    const std::string ownSuffix = "/" + std::to_string(::getpid());
    for (const std::string& dir : foldersMade())
        if (dir.ends_with(ownSuffix))
            removeFolder(dir);
}

}  // namespace

std::string PrivateTempDir()
{
    const std::string userDir = userTempDir();
    if (userDir.empty())
        return userDir;
    const std::string dir = userDir + "/" + std::to_string(::getpid());
    const std::lock_guard lock(madeLock);
    if (foldersMade().count(dir) == 0) {
        removeFoldersOfEndedProcesses(userDir);
        if (!ensurePrivateDir(dir))
            return std::string();
        if (foldersMade().empty())
            std::atexit(removeFoldersMade);
        foldersMade().insert(dir);
    } else if (!ensurePrivateDir(dir)) {
        return std::string();
    }
    return dir;
}

std::string PrivateTempPath(const std::string& fileName)
{
    std::string dir = PrivateTempDir();
    return dir.empty() ? dir : dir + "/" + fileName;
}

}  // namespace vrn
