// The entry points of vrnl's commands module (see CommandsModule.h): the GUI application for
// logo files, and the table of the commands that live here.
#include "cli/Commands.h"
#include "cli/CommandsModule.h"
#include "cli/Options.h"

#include "printer/PortSettings.h"

#include <QGuiApplication>

#include <cstring>
#include <type_traits>

namespace vrn::cli {
namespace {

struct ModuleCommand {
    const char* name;
    CommandFunction run;
};

// Every command Program.cpp lists without a function of the program's own. "convert" comes here
// only when it prepares for a printer.
constexpr ModuleCommand kModuleCommands[] = {
    {"convert", RunConvertForPrinter},
    {"info", RunInfo},
    {"register", RunRegister},
    {"testprint", RunTestPrint},
    {"keys", RunKeys},
    {"capacity", RunCapacity},
    {"print", RunPrint},
    {"delete", RunDelete},
    {"dump", RunDump},
    {"compose", RunCompose},
    {"decode", RunDecode},
    {"simulate", RunSimulate},
};

}  // namespace
}  // namespace vrn::cli

#define VRNL_MODULE_ENTRY extern "C" __attribute__((visibility("default")))

VRNL_MODULE_ENTRY QCoreApplication* vrnl_start_gui_application(int& argc, char** argv)
{
    // Logo texts are drawn with Qt's fonts, which need the GUI side even without a screen.
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    return new QGuiApplication(argc, argv);
}

VRNL_MODULE_ENTRY int vrnl_run_module_command(const char* name, const QStringList& arguments)
{
    using namespace vrn::cli;
    // Where the port items lead on this machine, as the tool has them; --device and --host
    // override them for this run only.
    vrn::RestorePortSettings(vrn::CurrentPortSettings());
    for (const ModuleCommand& command : kModuleCommands) {
        if (std::strcmp(command.name, name) == 0)
            return command.run(arguments);
    }
    std::fprintf(stderr, "vrnl: the commands module has no command '%s'\n", name);
    return kExitUsage;
}

// The program calls these through the types it declares; a change on one side only must not build.
static_assert(std::is_same_v<decltype(&vrnl_start_gui_application), vrn::cli::StartGuiApplicationFunction>);
static_assert(std::is_same_v<decltype(&vrnl_run_module_command), vrn::cli::RunModuleCommandFunction>);
