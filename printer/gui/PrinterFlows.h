#pragma once
// The tool's two printer flows that need the prepared printer picture: the picture comes from
// the preparation pipeline, the command sequences from the NV graphics operations.

#include "printer/NvCommands.h"

namespace vrn {

class PrinterPort;
struct ToolState;

// "&Test Print": prints the current source once on its own port. Shows 15 or 23 itself.
int RunTestPrint(ToolState& state);

// Registers the current source under `key` through `port`, opened by the caller (a file port
// while the print-to-file switch is on). Shows 15, 20, 29, 30 or 33 itself.
int RunRegistration(PrinterPort& port, ToolState& state, NvKey key);

}  // namespace vrn
