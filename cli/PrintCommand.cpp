// vrnl print: prints the NV graphics stored under a key.
#include "cli/Commands.h"
#include "cli/Options.h"
#include "cli/PrinterOptions.h"

#include "printer/NvGraphics.h"
#include "tool/ToolState.h"
#include "tool/ToolStrings.h"

namespace vrn::cli {

int RunPrint(const QStringList& arguments)
{
    ToolState state;
    SetToolDefaults(state);
    std::string key;
    if (auto status = ParseKeyCommand("print", arguments, state, key))
        return *status;
    NvKey nvKey;
    ParseNvKey(key, nvKey);
    if (!PrintNvGraphics(state, nvKey)) {
        ShowMessage(IDS_NV_PRINT_FAILED, key);
        ShowPortPermissionHint();
        return kExitFailure;
    }
    return kExitSuccess;
}

}  // namespace vrn::cli
