#pragma once
// One operation on many network printers (--hosts): the list of printers, the operation run
// on several of them at once, a line per printer as it finishes, the summary and the report.
// Every printer is worked on by one thread with its own port, its own message sink and its
// own copy of what it sends; nothing a printer's work touches is shared with another's.

#include "cli/Options.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QJsonObject>
#include <QString>

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace vrn {
struct PortRequest;
}

namespace vrn::cli {

struct PrinterOptions;

struct RolloutOptions {
    QCommandLineOption hosts{QStringLiteral("hosts"),
                             Vrnl::tr("Do it on every network printer listed in FILE: one HOST[:PORT] a "
                                      "line, # starts a comment."),
                             QStringLiteral("FILE")};
    QCommandLineOption jobs{QStringLiteral("jobs"),
                            Vrnl::tr("With --hosts: how many printers are worked on at once (default 8)."),
                            QStringLiteral("N")};
    QCommandLineOption report{QStringLiteral("report"),
                              Vrnl::tr("With --hosts: also write every printer's result to FILE.json."),
                              QStringLiteral("FILE.json")};

    void addTo(QCommandLineParser& parser) const;
};

struct NetworkPrinter {
    std::string host;
    int port = 0;

    // "host:port", "[v6 address]:port".
    QString address() const;
    bool operator==(const NetworkPrinter&) const = default;
};

struct RolloutPlan {
    std::vector<NetworkPrinter> printers;  // in the order of the file
    int jobs = 8;
    QString reportPath;
    bool retryBusy = false;  // answer the busy prompt with Retry, as --retry-busy does
};

// The printers of a hosts file. Without a port a printer gets `defaultPort`; a printer listed
// twice is worked on once. An error text names the file and line that cannot be read.
std::optional<QString> ReadHostsFile(const QString& path, int defaultPort, std::vector<NetworkPrinter>& printers);

// The plan of --hosts, --jobs and --report; none when --hosts is not given. An error text
// when the options cannot be followed (a bad list, --jobs without --hosts, --hosts with an
// option that points the port elsewhere).
std::optional<QString> ReadRolloutPlan(const QCommandLineParser& parser, const RolloutOptions& options,
                                       const PrinterOptions& printerOptions, std::optional<RolloutPlan>& plan);

// What the work on one printer came to. The messages it showed are collected beside it; on
// failure they make its line.
struct PrinterOutcome {
    bool ok = false;
    QString result = QStringLiteral("done");  // the line's text on success
    QJsonObject report;                        // further fields of its entry in the report
};
using PrinterTask = std::function<PrinterOutcome(const PortRequest& request)>;

// "done", or a failure that its messages tell.
inline PrinterOutcome DoneOrFailed(bool ok)
{
    PrinterOutcome outcome;
    outcome.ok = ok;
    return outcome;
}

// Runs `task` for each printer of `plan`, at most plan.jobs at once, with `base` pointed at
// the printer's address. Prints "ADDRESS: result" (or the messages of a failure) as each one
// finishes, then the summary, and writes the report with `reportHead`'s fields on top.
// Returns the exit status: a failure when any printer failed.
int RunRollout(const char* command, const RolloutPlan& plan, const PortRequest& base, const PrinterTask& task,
               const QJsonObject& reportHead = {});

}  // namespace vrn::cli
