#pragma once
// The private folder that holds the programs' fixed-name temporary files ("~$$$lfit.bmp",
// "~$$$ldst.bmp", ...). Fixed names in a shared /tmp would let another user plant or read
// them, so they live in a folder only this user can enter (mode 0700). Inside it every
// process has a folder of its own: two programs at work at once (the tool and a vrnl script,
// or several vrnl runs) would otherwise write and delete each other's files under the same
// names and read half-written pictures.

#include <string>

namespace vrn {

// This process's folder, created when missing: <user folder>/<process id>, where the user
// folder is $XDG_RUNTIME_DIR/vrnl when that is set and usable, else /tmp/vrnl-<uid>. Empty
// when no safe folder can be had (an existing folder owned by someone else or open to others
// is refused, never reused). VRN_TEMP_DIR, when set, names the user folder instead (the
// tests use it). The folder and its files are removed when the process ends; folders left
// by processes that no longer run are removed when a new one is made.
std::string PrivateTempDir();

// PrivateTempDir() joined with a file name; empty when there is no folder.
std::string PrivateTempPath(const std::string& fileName);

}  // namespace vrn
