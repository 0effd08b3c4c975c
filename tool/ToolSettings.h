#pragma once
// The tool's start-up selection: command-line options first, else the selections the user
// left last time; and saving them again on "Exit".
//
// The settings live in an INI file of organisation "VARNO", application "QX Color LOGO Tool"
// (values "Directory", "PrnName", "PaperWidth", "1stColor", "2ndColor", "Resolution", "Port",
// "BaudRate", "BitLength", "Parity", "Flow"; the section "Ports" is RestorePortSettings' in
// printer/PortSettings.h). A desktop user cannot write a machine-wide file, so the user's file
// is written and read first, the system-wide file is read as a fallback.

#include "tool/ToolState.h"

#include <QSettings>

#include <string>

namespace vrn {

// The settings store itself, for the settings of other parts of the tool kept in their own
// sections of the same file.
QSettings ToolSettingsStore();

// Applies the options "-pn", "-pw", "-pf", "-ps", "-pr", "-cp", "-cb", "-cc", "-cf" found in
// `commandLine` (each at its first occurrence) to the state's definitions; true when at least
// one of them selected something.
bool ApplyCommandLine(ToolState& state, const std::string& commandLine);

// The stored source folder ("Directory"), "" when none is stored.
std::string RestoreDirectory();

// Restores the stored selections into the definition the store names and returns its index
// (0 when the store is missing or names no known printer); `sourceFolder` receives the stored
// "Directory".
int RestoreSettings(std::vector<PrinterDefinition>& definitions, std::string& sourceFolder);

// Writes the selections of `definition` and the folder of `sourcePath`; false when the store
// cannot be written (the tool says nothing about it).
bool SaveSettings(const PrinterDefinition& definition, const std::string& sourcePath);

// The start-up order: ApplyCommandLine, then the stored selections unless an option matched
// (only "Directory" then); sets the selected definition and the source path.
void SelectAtStartup(ToolState& state, const std::string& commandLine);

}  // namespace vrn
