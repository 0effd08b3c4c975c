// vrnl keys: the NV graphics keys the printer holds, one a line, in the printer's order.
#include "cli/Commands.h"
#include "cli/Options.h"
#include "cli/PrinterOptions.h"

#include "printer/NvGraphics.h"
#include "printer/PrinterPort.h"
#include "tool/ToolStrings.h"

#include <QJsonArray>

namespace vrn::cli {

int RunKeys(const QStringList& arguments)
{
    return RunPortQuery("keys", arguments, [](PrinterPort& port) {
        std::vector<NvKey> keys;
        PortAnswer answer;
        answer.ok = GetNvKeyList(port, keys) >= 0;
        if (!answer.ok)
            return answer;
        if (keys.empty())
            ShowMessage(IDS_NO_KEYS);
        QStringList quoted;
        for (const NvKey& key : keys) {
            answer.lines << QString::fromStdString(KeyText(key));
            // Keys may hold spaces, so on one line each is quoted.
            quoted << QLatin1Char('"') + answer.lines.last() + QLatin1Char('"');
        }
        answer.brief = keys.empty() ? Vrnl::tr("no keys") : quoted.join(QLatin1Char(' '));
        answer.report.insert(QStringLiteral("keys"), QJsonArray::fromStringList(answer.lines));
        return answer;
    });
}

}  // namespace vrn::cli
