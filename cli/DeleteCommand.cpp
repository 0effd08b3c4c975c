// vrnl delete: deletes the NV graphics stored under a key.
#include "cli/Commands.h"
#include "cli/PrinterOptions.h"

#include "printer/NvGraphics.h"
#include "tool/ToolStrings.h"

namespace vrn::cli {

int RunDelete(const QStringList& arguments)
{
    return RunKeyCommand("delete", arguments, DeleteNvGraphics, IDS_DELETE_FAILED);
}

}  // namespace vrn::cli
