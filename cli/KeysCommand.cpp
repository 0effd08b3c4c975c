// vrnl keys: the NV graphics keys the printer holds, one a line, in the printer's order.
#include "cli/Commands.h"
#include "cli/Options.h"
#include "cli/PrinterOptions.h"

#include "printer/NvGraphics.h"
#include "printer/PrinterPort.h"
#include "tool/ToolStrings.h"

#include <cstdio>

namespace vrn::cli {

int RunKeys(const QStringList& arguments)
{
    return RunPortQuery("keys", arguments, [](PrinterPort& port) {
        std::vector<NvKey> keys;
        const int count = GetNvKeyList(port, keys);
        if (count < 0)
            return kExitFailure;
        if (count == 0)
            ShowMessage(IDS_NO_KEYS);
        for (const NvKey& key : keys)
            std::printf("%s\n", KeyText(key).c_str());
        return kExitSuccess;
    });
}

}  // namespace vrn::cli
