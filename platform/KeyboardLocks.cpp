/*
 * Scans a folder of kernel LED entries and keeps those whose names end in the caps-lock or kana
 * suffix. The results are ORed, so one lit light on any keyboard turns that lock on.
 */
#include "platform/KeyboardLocks.h"

#include <fstream>
#include <string>
#include <system_error>

namespace vrn {
namespace {

bool EndsWith(const std::string& text, const std::string& tail)
{
    return text.size() >= tail.size() && text.compare(text.size() - tail.size(), tail.size(), tail) == 0;
}

// A light's brightness is a decimal number; anything but a positive one (or an unreadable
// file) is dark.
bool IsLit(const std::filesystem::path& light)
{
    std::ifstream file(light / "brightness");
    long brightness = 0;
    // A file that is missing or does not start with a number fails extraction and reads as dark.
    // "0" is dark, "1" is lit.
    return file >> brightness && brightness > 0;
}

}  // namespace

KeyboardLocks ReadKeyboardLocks(const std::filesystem::path& lightsFolder)
{
    KeyboardLocks locks;
    std::error_code error;
    // The error_code overloads keep a missing or unreadable folder from throwing. The loop stops
    // at the first error and keeps what it has read so far.
    for (std::filesystem::directory_iterator light(lightsFolder, error), end; !error && light != end;
         light.increment(error)) {
        const std::string name = light->path().filename().string();
        if (EndsWith(name, "::capslock"))
            locks.capsLock = locks.capsLock || IsLit(light->path());
        else if (EndsWith(name, "::kana"))
            locks.kanaLock = locks.kanaLock || IsLit(light->path());
    }
    return locks;
}

}  // namespace vrn
