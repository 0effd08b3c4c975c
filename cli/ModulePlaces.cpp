#include "cli/ModulePlaces.h"

#include <system_error>

namespace vrn::cli {

std::vector<std::filesystem::path> ModulePlaces(const char* fileName)
{
    namespace fs = std::filesystem;
    std::error_code error;
    const fs::path program = fs::read_symlink("/proc/self/exe", error);
    if (error)
        return {};
    const fs::path folder = program.parent_path();
    return {folder / fileName, (folder / VRNL_MODULES_FROM_PROGRAM / fileName).lexically_normal()};
}

}  // namespace vrn::cli
