#include "cli/CommandsModule.h"

#include "cli/ModulePlaces.h"
#include "cli/Options.h"
#include "platform/MessageSink.h"

#include <dlfcn.h>

#include <filesystem>
#include <optional>
#include <string>
#include <system_error>

namespace vrn::cli {
namespace {

namespace fs = std::filesystem;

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

// A module that is there but does not load (a library of its own missing) is reported as such,
// not passed over for the next place.
std::optional<LoadedModule> LoadModule()
{
    for (const fs::path& place : ModulePlaces(VRNL_COMMANDS_MODULE)) {
        std::error_code error;
        if (!fs::is_regular_file(place, error))
            continue;
        void* handle = dlopen(place.c_str(), RTLD_NOW | RTLD_LOCAL);
        if (!handle) {
            ShowLoadFailure(
                Vrnl::tr("cannot load the printer and logo commands: %1").arg(QString::fromLocal8Bit(dlerror())));
            return std::nullopt;
        }
        LoadedModule module;
        module.startGuiApplication =
            reinterpret_cast<StartGuiApplicationFunction>(dlsym(handle, kStartGuiApplicationSymbol));
        module.runCommand = reinterpret_cast<RunModuleCommandFunction>(dlsym(handle, kRunModuleCommandSymbol));
        if (!module.startGuiApplication || !module.runCommand) {
            ShowLoadFailure(Vrnl::tr("the printer and logo commands in %1 do not belong to this vrnl")
                                .arg(QString::fromStdString(place.string())));
            return std::nullopt;
        }
        return module;
    }
    ShowLoadFailure(Vrnl::tr("the printer and logo commands (%1) are not installed beside vrnl")
                        .arg(QLatin1String(VRNL_COMMANDS_MODULE)));
    return std::nullopt;
}

// Loaded once and kept for the life of the process: its objects (the GUI application among
// them) live until the end.
const std::optional<LoadedModule>& Module()
{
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
