#pragma once
// The logo tool's start and end: the state record, the printer definitions, the start-up
// selection, the main dialog, and the clean-up after it.

#include <QString>

#include <memory>
#include <string>
#include <vector>

namespace vrn {

struct ToolState;

struct ToolStartup {
    std::string commandLine;        // the options, as one text
    std::string definitionsFolder;  // "" : beside the program, then the installed folder
    std::string editorPath;         // the editor's program, "" when there is none
    std::string sourcePath;         // a picture or logo file to open with, "" for none
};

// The program's arguments: the options ("-pnQXR5000", "-cpCOM2", ...) joined into the one
// text the options are searched in, and the first argument that is not an option as the
// source to open with. Keeping the source out of the options' text means a path that happens
// to contain "-pn" selects nothing.
struct ToolArguments {
    std::string options;
    std::string source;
    bool help = false;  // "--help" or "-h"
};
ToolArguments ParseToolArguments(const std::vector<std::string>& arguments);

// What "vrnltool --help" prints.
QString ToolUsage();

// Steps before the dialog: the state with its definitions, defaults and start-up selection.
// Null (after message 15 or 16) when the tool cannot start.
std::unique_ptr<ToolState> CreateToolState(const ToolStartup& startup);

// Shows "MAIN" until it ends and cleans up after it; returns the process exit status.
int RunLogoTool(const ToolStartup& startup);

}  // namespace vrn
