/*
 * Finds and opens vrnl's modules. ModulePlaces builds two candidate paths from the running
 * program's folder. OpenModule tries them in that order and stops at the first regular file,
 * whether it loads or not.
 */
#include "cli/ModulePlaces.h"

#include <dlfcn.h>

#include <system_error>

namespace vrn::cli {

std::vector<std::filesystem::path> ModulePlaces(const char* fileName)
{
    namespace fs = std::filesystem;
    std::error_code error;
    const fs::path program = fs::read_symlink("/proc/self/exe", error);
    // Without the program's path there are no places, so OpenModule returns an empty place.
    if (error)
        return {};
    const fs::path folder = program.parent_path();
    return {folder / fileName, (folder / VRNL_MODULES_FROM_PROGRAM / fileName).lexically_normal()};
}

OpenedModule OpenModule(const char* fileName)
{
    OpenedModule module;
    for (const std::filesystem::path& place : ModulePlaces(fileName)) {
        std::error_code error;
        if (!std::filesystem::is_regular_file(place, error))
            continue;
        module.place = place;
        module.handle = dlopen(place.c_str(), RTLD_NOW | RTLD_LOCAL);
        if (!module.handle)
            module.loadError = dlerror();
        break;
    }
    return module;
}

}  // namespace vrn::cli
