// vrnl capacity: the printer's remaining NV graphics memory in bytes.
#include "cli/Commands.h"
#include "cli/Options.h"
#include "cli/PrinterOptions.h"

#include "printer/NvGraphics.h"
#include "printer/PrinterPort.h"
#include "tool/ToolStrings.h"

#include <cstdio>

namespace vrn::cli {

int RunCapacity(const QStringList& arguments)
{
    return RunPortQuery("capacity", arguments, [](PrinterPort& port) {
        const std::int64_t capacity = GetNvCapacity(port);
        if (capacity < 0) {
            ShowMessage(IDS_CAPACITY_FAILED);
            return kExitFailure;
        }
        std::printf("%lld\n", static_cast<long long>(capacity));
        return kExitSuccess;
    });
}

}  // namespace vrn::cli
