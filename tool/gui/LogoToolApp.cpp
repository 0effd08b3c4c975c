#include "tool/gui/LogoToolApp.h"

#include "tool/ToolSettings.h"
#include "tool/ToolState.h"
#include "tool/ToolStrings.h"
#include "tool/gui/MainDialog.h"

#include <new>

namespace vrn {

std::unique_ptr<ToolState> CreateToolState(const ToolStartup& startup)
{
    std::unique_ptr<ToolState> state(new (std::nothrow) ToolState);
    if (!state) {
        ShowMessage(IDS_NO_MEMORY);
        return nullptr;
    }
    // Message 16 comes from the loader when there is no definition.
    if (LoadPrinterDefinitions(state->definitions, startup.definitionsFolder) <= 0)
        return nullptr;
    state->definitionCount = static_cast<int>(state->definitions.size());
    SetToolDefaults(*state);
    SelectAtStartup(*state, startup.commandLine);
    return state;
}

int RunLogoTool(const ToolStartup& startup)
{
    std::unique_ptr<ToolState> state = CreateToolState(startup);
    if (!state)
        return 1;
    {
        MainDialog dialog(*state, startup.editorPath);
        dialog.exec();
    }
    state->logo.clear();
    DeleteTemporaryFiles(*state);
    return 0;
}

}  // namespace vrn
