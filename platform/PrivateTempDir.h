#pragma once
// The private per-user folder that holds the programs' fixed-name temporary files
// ("~vrlogo.$$$", "~$$$lfit.bmp", ...). Fixed names in a shared /tmp would let another user
// plant or read them, so they live in a folder only this user can enter (mode 0700).

#include <string>

namespace vrn {

// The folder's path, created when missing: $XDG_RUNTIME_DIR/vrnl when that is set and
// usable, else /tmp/vrnl-<uid>. Empty when no safe folder can be had (an existing folder
// owned by someone else or open to others is refused, never reused).
// VRN_TEMP_DIR, when set, names the folder instead (the tests use it).
std::string PrivateTempDir();

// PrivateTempDir() joined with a file name; empty when there is no folder.
std::string PrivateTempPath(const std::string& fileName);

}  // namespace vrn
