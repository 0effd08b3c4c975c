#pragma once
// vrnl's commands that talk to printers (CUPS) or read logo files (Qt's GUI layer, for fonts)
// live in a module of their own, vrnl-commands.so, which the program loads only when one of
// them runs. So a picture conversion starts with Qt Core and the processing library alone:
// loading Qt Gui, CUPS and the ~60 libraries behind them took longer than the conversion.
//
// The program finds the module beside itself (a build) or in its installation's library
// folder, lib/vrnl/, wherever the prefix is.

#include <QStringList>

class QCoreApplication;

namespace vrn::cli {

// The module's entry points, exported under C names so that the program can look them up.
// Starts Qt's GUI application (off screen unless QT_QPA_PLATFORM says otherwise).
using StartGuiApplicationFunction = QCoreApplication* (*)(int& argc, char** argv);
// Runs the module's command `name` on the words after it; returns the exit status.
using RunModuleCommandFunction = int (*)(const char* name, const QStringList& arguments);
inline constexpr const char* kStartGuiApplicationSymbol = "vrnl_start_gui_application";
inline constexpr const char* kRunModuleCommandSymbol = "vrnl_run_module_command";

// The program's side. Both load the module on first use; when it cannot be loaded they say
// why through the message sink and return null or kExitFailure.
QCoreApplication* StartGuiApplication(int& argc, char** argv);
int RunModuleCommand(const char* name, const QStringList& arguments);

}  // namespace vrn::cli
