#pragma once
// vrnl's modules: found beside the program first (a build), then in its installation's library
// folder, lib/vrnl/, wherever the prefix is - as the printer definitions are found.

#include <filesystem>
#include <string>
#include <vector>

namespace vrn::cli {

std::vector<std::filesystem::path> ModulePlaces(const char* fileName);

// The module `fileName` opened from the first place that has it. A module that is there but
// does not load (a library of its own missing) is reported as such, not passed over for the
// next place; the caller words the report.
struct OpenedModule {
    void* handle = nullptr;          // null when not installed or not loadable
    std::filesystem::path place;     // where it was found, when it was
    std::string loadError;           // the loader's reason, when it was found but did not load
};
OpenedModule OpenModule(const char* fileName);

}  // namespace vrn::cli
