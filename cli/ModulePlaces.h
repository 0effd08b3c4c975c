#pragma once
// Where vrnl finds its modules: beside the program first (a build), then in its installation's
// library folder, lib/vrnl/, wherever the prefix is - as the printer definitions are found.

#include <filesystem>
#include <vector>

namespace vrn::cli {

std::vector<std::filesystem::path> ModulePlaces(const char* fileName);

}  // namespace vrn::cli
