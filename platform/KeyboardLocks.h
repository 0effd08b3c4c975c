#pragma once
// Which lock keys are on, for the status bar's indicators. The kernel keeps a light for each
// lock of every keyboard under /sys/class/leds ("input3::capslock", "input3::kana"); the
// window system switches them with the lock state, so they are what the user sees on the
// keyboard, whatever window has the focus. Without readable lights every lock reads as off.

#include <filesystem>

namespace vrn {

struct KeyboardLocks {
    bool capsLock = false;
    bool kanaLock = false;
    bool operator==(const KeyboardLocks&) const = default;
};

// A lock counts as on when any keyboard's light for it is lit.
KeyboardLocks ReadKeyboardLocks(const std::filesystem::path& lightsFolder = "/sys/class/leds");

}  // namespace vrn
