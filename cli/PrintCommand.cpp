// vrnl print: prints the NV graphics stored under a key.
#include "cli/Commands.h"
#include "cli/PrinterOptions.h"

#include "printer/NvGraphics.h"
#include "tool/ToolStrings.h"

namespace vrn::cli {

int RunPrint(const QStringList& arguments)
{
    return RunKeyCommand("print", arguments, PrintNvGraphics, IDS_NV_PRINT_FAILED);
}

}  // namespace vrn::cli
