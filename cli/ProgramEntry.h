#pragma once
// The entry of vrnl's full program in the module vrnl-main.so (Program.cpp), exported under a
// C name so that the launcher (Launcher.cpp) can look it up.

namespace vrn::cli {

// main() of the full program: the same arguments, the exit status.
using ProgramMainFunction = int (*)(int argc, char** argv);
inline constexpr const char* kProgramMainSymbol = "vrnl_main";

}  // namespace vrn::cli
