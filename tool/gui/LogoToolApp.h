#pragma once
// The logo tool's start and end: the state record, the printer definitions, the start-up
// selection, the main dialog, and the clean-up after it.

#include <memory>
#include <string>

namespace vrn {

struct ToolState;

struct ToolStartup {
    std::string commandLine;        // the options, as one text
    std::string definitionsFolder;  // "" : beside the program, then the installed folder
    std::string editorPath;         // the editor's program, "" when there is none
};

// Steps before the dialog: the state with its definitions, defaults and start-up selection.
// Null (after message 15 or 16) when the tool cannot start.
std::unique_ptr<ToolState> CreateToolState(const ToolStartup& startup);

// Shows "MAIN" until it ends and cleans up after it; returns the process exit status.
int RunLogoTool(const ToolStartup& startup);

}  // namespace vrn
