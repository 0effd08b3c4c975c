#pragma once
// What the fuzz harnesses share: the entry points libFuzzer calls, a scratch folder for the
// readers that take a path, a message sink that keeps a run quiet, and Qt's GUI side for the
// harnesses that draw text.

#include <cstddef>
#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);
extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv);

namespace vrn::fuzz {

// A path in this process's own scratch folder (made on first use, removed at exit). The
// private temp folder of the programs points there too, so their fixed-name files stay apart
// from a real user's and from other fuzzing processes.
std::string ScratchPath(const std::string& name);

// Replaces the scratch file `name` with the bytes and returns its path.
std::string WriteScratchFile(const std::string& name, const std::uint8_t* data, std::size_t size);

// Messages for people are recorded and dropped: printing each one would drown the fuzzer's
// own output and slow it down.
void SilenceMessages();

// A QGuiApplication on the offscreen platform, made once, for text drawing and fonts.
void EnsureGuiApplication();

// Stops the run with a message when a property of the code under test does not hold; the
// fuzzer records the input like any crash.
[[noreturn]] void PropertyFailed(const char* what);
inline void Require(bool holds, const char* what)
{
    if (!holds)
        PropertyFailed(what);
}

}  // namespace vrn::fuzz
