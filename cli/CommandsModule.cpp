/*
 * Loads the printer and logo commands module on first demand through OpenModule, looks up its two
 * C entry points with dlsym, and keeps the result for the whole process. Each failure reports a
 * Stop message through the message sink and leaves an empty optional. The two public forwarders
 * then return null or kExitFailure instead of calling into the module.
 */
#include "cli/CommandsModule.h"

#include "cli/ModulePlaces.h"
#include "cli/Options.h"
#include "platform/MessageSink.h"

#include <dlfcn.h>

#include <optional>

namespace vrn::cli {
namespace {


struct LoadedModule {
    StartGuiApplicationFunction startGuiApplication = nullptr;
    RunModuleCommandFunction runCommand = nullptr;
};

void ShowLoadFailure(const QString& text)
{
    Message message;
    message.caption = "vrnl";
    message.text = text.toStdString();
    message.icon = MessageIcon::Stop;
    ShowMessageText(message);
}

std::optional<LoadedModule> LoadModule()
{
    const OpenedModule opened = OpenModule(VRNL_COMMANDS_MODULE);
    // An empty place means the module file was not found; a place with no handle means it was
    // found but could not be loaded.
    if (opened.place.empty()) {
        ShowLoadFailure(Vrnl::tr("the printer and logo commands (%1) are not installed beside vrnl")
                            .arg(QLatin1String(VRNL_COMMANDS_MODULE)));
        return std::nullopt;
    }
    if (!opened.handle) {
        ShowLoadFailure(Vrnl::tr("cannot load the printer and logo commands: %1")
                            .arg(QString::fromLocal8Bit(opened.loadError.c_str())));
        return std::nullopt;
    }
    LoadedModule module;
    module.startGuiApplication =
        reinterpret_cast<StartGuiApplicationFunction>(dlsym(opened.handle, kStartGuiApplicationSymbol));
    module.runCommand = reinterpret_cast<RunModuleCommandFunction>(dlsym(opened.handle, kRunModuleCommandSymbol));
    // Both symbols must resolve; a module that lacks either one is refused as a whole.
    if (!module.startGuiApplication || !module.runCommand) {
        ShowLoadFailure(Vrnl::tr("the printer and logo commands in %1 do not belong to this vrnl")
                            .arg(QString::fromStdString(opened.place.string())));
        return std::nullopt;
    }
    return module;
}

// Loaded once and kept for the life of the process: its objects (the GUI application among
// them) live until the end.
const std::optional<LoadedModule>& Module()
{
    // A failed load is kept as well, so its message appears once and later calls do not try again.
    static const std::optional<LoadedModule> module = LoadModule();
    return module;
}

}  // namespace

QCoreApplication* StartGuiApplication(int& argc, char** argv)
{
    return Module() ? Module()->startGuiApplication(argc, argv) : nullptr;
}

int RunModuleCommand(const char* name, const QStringList& arguments)
{
    return Module() ? Module()->runCommand(name, arguments) : kExitFailure;
}

}  // namespace vrn::cli
