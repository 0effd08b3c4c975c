#pragma once
// The options every printer subcommand of vrnl shares: which printer model (definition files),
// which port item, and where that port leads on this machine (--device, --host, --queue).

#include "cli/Options.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QJsonObject>
#include <QString>
#include <QStringList>

#include "printer/NvCommands.h"
#include "printer/NvDialogs.h"

#include <functional>
#include <memory>
#include <optional>

namespace vrn {
struct ToolState;
struct PortRequest;
class PrinterPort;
}

namespace vrn::cli {

struct PrinterOptions {
    QCommandLineOption defs{QStringLiteral("defs"),
                            Vrnl::tr("Folder of the printer definition files (*.DEF)."), QStringLiteral("DIR")};
    QCommandLineOption printer{QStringLiteral("printer"),
                               Vrnl::tr("Printer model by its definition name (default: the first)."),
                               QStringLiteral("NAME")};
    QCommandLineOption port{QStringLiteral("port"),
                            Vrnl::tr("Port item: COMn, LPT1, NET or Veltrodriver (default: the "
                                     "definition's, or COM1)."),
                            QStringLiteral("ITEM")};
    QCommandLineOption device{QStringLiteral("device"),
                              Vrnl::tr("Device the serial or parallel port item opens, e.g. /dev/ttyUSB0 "
                                       "or the virtual printer's link."),
                              QStringLiteral("PATH")};
    QCommandLineOption host{QStringLiteral("host"),
                            Vrnl::tr("Network printer address (implies --port NET; default port 9100)."),
                            QStringLiteral("HOST:PORT")};
    QCommandLineOption queue{QStringLiteral("queue"),
                             Vrnl::tr("Print queue of a Veltrodriver port."), QStringLiteral("NAME")};
    QCommandLineOption monitor{QStringLiteral("monitor-library"),
                               Vrnl::tr("Status-monitor library a Veltrodriver port loads."),
                               QStringLiteral("FILE")};
    QCommandLineOption baud{QStringLiteral("baud"), Vrnl::tr("Serial speed (default: the definition's)."),
                            QStringLiteral("BPS")};
    QCommandLineOption retryBusy{QStringLiteral("retry-busy"),
                                 Vrnl::tr("Keep retrying while the printer is busy instead of giving up.")};

    void addTo(QCommandLineParser& parser) const;
};

// Loads the definitions, selects the model and the port item, and points the port at the
// device or host given. An error text when an option cannot be followed.
std::optional<QString> ApplyPrinterOptions(const QCommandLineParser& parser, const PrinterOptions& options,
                                           ToolState& state);


// "&Execute" of the key dialog for the prepared `state`: registers the picture under `key` in
// the printer or, with a `commandFile`, writes the same command bytes into that file without
// contacting the printer. The exit status; a key that is not two characters from 0x20 to 0x7E
// fails with message 19 before anything is opened.
int RegisterUnderKey(ToolState& state, const QString& key, const QString& commandFile,
                     HeldKey heldKey = HeldKey::Refuse);

// What asking one printer found. `lines` are printed when one printer is asked; with --hosts
// `brief` follows the printer's address on its line and `report` joins its entry of the report.
struct PortAnswer {
    bool ok = false;
    QStringList lines;
    QString brief;
    QJsonObject report;
};

// A subcommand without arguments that asks the printer something: `query` runs on the
// selected port (or, with --hosts, on each listed printer's), opened and initialised, which is
// closed afterwards; returns the exit status.
using PortQuery = std::function<PortAnswer(PrinterPort& port)>;
int RunPortQuery(const char* command, const QStringList& arguments, const PortQuery& query);

// A subcommand that acts on one key stored in the printer: `operation` on the selected port
// (or on each printer --hosts lists), message `failureMessage` (with the key) and the
// permission hint when it fails.
using KeyOperation = int (*)(const PortRequest& request, NvKey key);
int RunKeyCommand(const char* command, const QStringList& arguments, KeyOperation operation, int failureMessage);

}  // namespace vrn::cli
