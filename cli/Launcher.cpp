// vrnl itself: runs a plain picture conversion at once (QuickConvert.h) and hands every other
// command line to the full program, the module vrnl-main.so with Qt Core, which it loads only
// then. Beside a build's program or in lib/vrnl/ of an installation, like vrnl-commands.so.
#include "cli/ModulePlaces.h"
#include "cli/ProgramEntry.h"
#include "cli/QuickConvert.h"

#include <dlfcn.h>

#include <cstdio>

namespace {

// The full program's entry, or null with the reason on standard error. This happens before
// any translation is loaded, so the words are English.
vrn::cli::ProgramMainFunction LoadProgram()
{
    const vrn::cli::OpenedModule opened = vrn::cli::OpenModule(VRNL_MAIN_MODULE);
    if (opened.place.empty()) {
        std::fprintf(stderr, "vrnl: its program part (%s) is not installed beside it\n", VRNL_MAIN_MODULE);
        return nullptr;
    }
    if (!opened.handle) {
        std::fprintf(stderr, "vrnl: cannot load %s: %s\n", opened.place.c_str(), opened.loadError.c_str());
        return nullptr;
    }
    if (auto* entry = reinterpret_cast<vrn::cli::ProgramMainFunction>(dlsym(opened.handle, vrn::cli::kProgramMainSymbol)))
        return entry;
    std::fprintf(stderr, "vrnl: %s does not belong to this vrnl\n", opened.place.c_str());
    return nullptr;
}

}  // namespace

int main(int argc, char** argv)
{
    if (const auto status = vrn::cli::RunQuickConvert(argc, argv))
        return *status;
    const vrn::cli::ProgramMainFunction program = LoadProgram();
    return program ? program(argc, argv) : 1;
}
