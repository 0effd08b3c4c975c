// vrnl capacity: the printer's remaining NV graphics memory in bytes.
#include "cli/Commands.h"
#include "cli/Options.h"
#include "cli/PrinterOptions.h"

#include "printer/NvGraphics.h"
#include "printer/PrinterPort.h"
#include "tool/ToolStrings.h"

namespace vrn::cli {

int RunCapacity(const QStringList& arguments)
{
    // The lambda turns the port's answer into a PortAnswer and hands it back to RunPortQuery.
    return RunPortQuery("capacity", arguments, [](PrinterPort& port) {
        const std::int64_t capacity = GetNvCapacity(port);
        PortAnswer answer;
        // A negative value is GetNvCapacity's failure; the message is shown and the answer goes
        // back with no lines.
        answer.ok = capacity >= 0;
        if (!answer.ok) {
            ShowMessage(IDS_CAPACITY_FAILED);
            return answer;
        }
        // The one number is given three ways: a bare line, a short sentence and a report field
        // named capacity.
        answer.lines << QString::number(capacity);
        answer.brief = Vrnl::tr("%1 bytes free").arg(capacity);
        answer.report.insert(QStringLiteral("capacity"), static_cast<qint64>(capacity));
        return answer;
    });
}

}  // namespace vrn::cli
