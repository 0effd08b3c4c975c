#pragma once
// vrnl's quickest way: a plain picture conversion, run before Qt is loaded at all. Starting Qt
// Core (and the ICU and other libraries it brings, all bound at load time) takes longer than
// converting a small picture, and scripts convert many. Only a command line whose every word
// is understood here is run this way, and only to success: anything else - another command,
// another option, a logo file, a value in another spelling, a failure that needs a message -
// is left to the full program, which then does the whole work and says what it has to say.

#include <optional>

namespace vrn::cli {

// The exit status of a conversion `vrnl convert SOURCE -o OUT [--width W] [--height H]
// [--inks 1|2] [--method M] [--levels R,G,B]` that ran and succeeded, or nothing when the full
// program must take the command line (nothing has been written then).
std::optional<int> RunQuickConvert(int argc, char** argv);

}  // namespace vrn::cli
