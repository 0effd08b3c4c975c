/*
 * Gives each fuzz process a private scratch folder, made on first use under /dev/shm or the system
 * temp folder, exported as VRN_TEMP_DIR and removed at exit. It also holds a message sink that
 * answers every message with its default, a single offscreen QGuiApplication, and the abort used
 * when a property fails. ScratchPath and WriteScratchFile both reach the folder through
 * ScratchFolder, so whichever is called first creates it.
 */
#include "FuzzSupport.h"

#include "platform/MessageSink.h"

#include <QGuiApplication>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <system_error>

namespace vrn::fuzz {
namespace {

std::string MakeScratchFolder()
{
    // Shared memory when there is one: every input passes through a file in some harnesses.
    std::filesystem::path base = "/dev/shm";
    std::error_code error;
    // The error_code overload returns false instead of throwing when /dev/shm is missing.
    if (!std::filesystem::is_directory(base, error))
        base = std::filesystem::temp_directory_path();
    std::string pattern = (base / "vrn-fuzz.XXXXXX").string();
    // mkdtemp rewrites the six X's in place, so the pattern must be a writable buffer; on success
    // it holds the new folder's path.
    if (!::mkdtemp(pattern.data())) {
        std::perror("vrn fuzz: cannot make a scratch folder");
        std::abort();
    }
    ::setenv("VRN_TEMP_DIR", pattern.c_str(), 1);
    return pattern;
}

const std::string& ScratchFolder()
{
    // Never destroyed: the clean-up at exit still needs it.
    static const std::string* folder = [] {
        auto* made = new std::string(MakeScratchFolder());
        // The handler calls ScratchFolder again. By exit the static is already set, so it returns
        // the same folder rather than making a new one.
        std::atexit([] {
            std::error_code ignored;
            std::filesystem::remove_all(ScratchFolder(), ignored);
        });
        return made;
    }();
    return *folder;
}

class DroppingMessageSink : public MessageSink {
public:
    // Nothing is shown; callers that wait for a reply get the default for the message's buttons.
    MessageAnswer show(const Message& message) override { return DefaultAnswer(message.buttons); }
};

}  // namespace

std::string ScratchPath(const std::string& name)
{
    return ScratchFolder() + "/" + name;
}

std::string WriteScratchFile(const std::string& name, const std::uint8_t* data, std::size_t size)
{
    const std::string path = ScratchPath(name);
    // Truncating replaces the previous input, and checking the stream after the write catches a
    // failed open as well as a failed write.
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    if (!out) {
        std::fprintf(stderr, "vrn fuzz: cannot write %s\n", path.c_str());
        std::abort();
    }
    return path;
}

void SilenceMessages()
{
    static DroppingMessageSink sink;
    SetMessageSink(&sink);
}

void EnsureGuiApplication()
{
    // The platform variable only takes effect if it is set before the first QGuiApplication is
    // built, so an existing one is reused.
    if (QGuiApplication::instance())
        return;
    ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
    // The argc and argv storage is static because QGuiApplication keeps referring to them; the
    // application itself is never destroyed.
    static int argc = 1;
    static char name[] = "vrn-fuzz";
    static char* argv[] = {name, nullptr};
    static auto* application = new QGuiApplication(argc, argv);
    (void)application;
}

void PropertyFailed(const char* what)
{
    std::fprintf(stderr, "vrn fuzz: property failed: %s\n", what);
    std::abort();
}

}  // namespace vrn::fuzz
