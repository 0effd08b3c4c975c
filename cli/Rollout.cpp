/*
 * Runs one printer task on every network printer a hosts file lists. ReadRolloutPlan checks
 * --hosts, --jobs and --report against the port options and loads the list through ReadHostsFile
 * and ParseHostLine. RunRollout then starts up to plan.jobs threads, which take printers by a
 * shared atomic index. Each thread runs WorkOnPrinter, which points a copy of the base request at
 * the printer's NET address and collects that printer's messages in its own PrinterMessages.
 * Results go into one vector slot per printer, and each line prints under a mutex as its printer
 * finishes; the summary and the JSON report follow once every thread is joined.
 */
#include "cli/Rollout.h"

#include "cli/Options.h"
#include "cli/PrinterOptions.h"
#include "platform/MessageSink.h"
#include "printer/PortSettings.h"
#include "printer/PrinterPort.h"

#include <QFile>
#include <QRegularExpression>
#include <QJsonArray>
#include <QJsonDocument>
#include <QSaveFile>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <mutex>
#include <system_error>
#include <thread>

namespace vrn::cli {
namespace {

// The default is used when --jobs is absent; kMaxJobs is the largest number --jobs accepts.
constexpr int kDefaultJobs = 8;
constexpr int kMaxJobs = 64;

// "HOST", "HOST:PORT", "[V6]", "[V6]:PORT" or a bare IPv6 address; false when it is none.
bool ParseHostLine(const QString& text, int defaultPort, NetworkPrinter& printer)
{
    // Without brackets or exactly one colon, the whole text is the host, so "printer1" or a bare
    // IPv6 address such as "fe80::1" (several colons) takes the default port.
    QString host = text;
    QString port;
    if (text.startsWith(QLatin1Char('['))) {
        const qsizetype close = text.indexOf(QLatin1Char(']'));
        if (close < 0)
            return false;
        // "[fe80::1]:9101" gives host "fe80::1" and rest ":9101"; text after ']' other than
        // ":PORT" fails, and so does a lone ":".
        host = text.mid(1, close - 1);
        const QString rest = text.mid(close + 1);
        if (!rest.isEmpty() && !rest.startsWith(QLatin1Char(':')))
            return false;
        port = rest.mid(1);
        if (rest == QLatin1String(":"))
            return false;
    } else if (text.count(QLatin1Char(':')) == 1) {
        host = text.section(QLatin1Char(':'), 0, 0);
        port = text.section(QLatin1Char(':'), 1);
        if (port.isEmpty())
            return false;
    }
    if (host.isEmpty() || host.contains(QRegularExpression(QStringLiteral("\\s"))))
        return false;
    printer.host = host.toStdString();
    printer.port = defaultPort;
    if (!port.isEmpty()) {
        bool ok = false;
        const int number = port.toInt(&ok);
        // The digit check refuses a leading sign that toInt would accept, so "+80" fails while
        // "80" gives port 80.
        if (!ok || number < 1 || number > 65535 || !port.at(0).isDigit())
            return false;
        printer.port = number;
    }
    return true;
}

// Keeps what a printer's work shows; answers questions as vrnl does on the command line.
class PrinterMessages : public MessageSink {
public:
    explicit PrinterMessages(bool retryBusy) : retryBusy_(retryBusy) {}
    MessageAnswer show(const Message& message) override
    {
        QString text = QString::fromStdString(message.text);
        // A text of several lines becomes one line, so a failure's messages can be joined onto the
        // printer's single output line.
        texts_ << text.replace(QLatin1Char('\n'), QLatin1Char(' ')).simplified();
        // With retryBusy a busy prompt is retried rather than given up; every other question gets
        // the answer DefaultAnswer picks for its buttons.
        if (message.buttons == MessageButtons::RetryCancel && retryBusy_)
            return MessageAnswer::Retry;
        return DefaultAnswer(message.buttons);
    }
    const QStringList& texts() const { return texts_; }

private:
    bool retryBusy_;
    QStringList texts_;
};

struct PrinterResult {
    PrinterOutcome outcome;
    QStringList messages;
    QString line;  // what follows the address
};

PrinterResult WorkOnPrinter(const NetworkPrinter& printer, const PortRequest& base, const PrinterTask& task,
                            bool retryBusy)
{
    // Each thread works on its own copy of base; print-to-file is switched off and the port item
    // forced to NET, whatever base held.
    PortRequest request = base;
    request.printToFile = false;
    request.portItem = "NET";
    request.networkHost = printer.host;
    request.networkPort = printer.port;

    PrinterMessages messages(retryBusy);
    // The sink is held for the whole task, so that what the task shows is collected in this
    // printer's `messages`.
    ThreadMessageSink sink(messages);
    PrinterResult result;
    result.outcome = task(request);
    result.messages = messages.texts();
    if (result.outcome.ok) {
        result.line = result.outcome.result;
        return result;
    }
    // On failure the line is the collected messages, or "failed" when the task showed none.
    result.line = result.messages.isEmpty() ? QStringLiteral("failed") : result.messages.join(QLatin1Char(' '));
    // Why the connection could not be made matters when hundreds of printers are listed:
    // refused (nothing listens), timed out (switched off), no such host.
    if (const int error = LastPortOpenFailure().error; error != 0)
        result.line += QStringLiteral(" (%1)").arg(QString::fromStdString(std::generic_category().message(error)));
    return result;
}

QJsonObject ReportEntry(const NetworkPrinter& printer, const PrinterResult& result)
{
    // The task's own fields come first, so the fields inserted below overwrite any of the same
    // name.
    QJsonObject entry = result.outcome.report;
    entry.insert(QStringLiteral("address"), printer.address());
    entry.insert(QStringLiteral("host"), QString::fromStdString(printer.host));
    entry.insert(QStringLiteral("port"), printer.port);
    entry.insert(QStringLiteral("ok"), result.outcome.ok);
    entry.insert(QStringLiteral("result"), result.line);
    entry.insert(QStringLiteral("messages"), QJsonArray::fromStringList(result.messages));
    return entry;
}

bool WriteReport(const QString& path, const QJsonObject& report)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    const QByteArray json = QJsonDocument(report).toJson();
    // QSaveFile::commit would put the file in place even when its last flush fails.
    return file.write(json) == json.size() && file.flush() && file.commit();
}

}  // namespace

void RolloutOptions::addTo(QCommandLineParser& parser) const { parser.addOptions({hosts, jobs, report}); }

QString NetworkPrinter::address() const
{
    const QString name = QString::fromStdString(host);
    return (name.contains(QLatin1Char(':')) ? QLatin1Char('[') + name + QLatin1Char(']') : name) +
           QLatin1Char(':') + QString::number(port);
}

std::optional<QString> ReadHostsFile(const QString& path, int defaultPort, std::vector<NetworkPrinter>& printers)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return Vrnl::tr("cannot read the printer list %1").arg(path);
    // The list is cleared first; a bad line returns early with the printers read before it still
    // in `printers`.
    printers.clear();
    int lineNumber = 0;
    while (!file.atEnd()) {
        // Blank and comment lines are counted too, so an error names the line as it stands in the
        // file.
        ++lineNumber;
        QString line = QString::fromUtf8(file.readLine());
        // Without '#' indexOf gives -1, and left(-1) keeps the whole line.
        line = line.left(line.indexOf(QLatin1Char('#'))).trimmed();
        if (line.isEmpty())
            continue;
        NetworkPrinter printer;
        if (!ParseHostLine(line, defaultPort, printer))
            return Vrnl::tr("%1:%2: \"%3\" is not HOST or HOST:PORT").arg(path).arg(lineNumber).arg(line);
        // The port is filled in before comparing, so with default port 9100, "a" and "a:9100" are
        // the same printer and are worked on once.
        if (std::find(printers.begin(), printers.end(), printer) == printers.end())
            printers.push_back(printer);
    }
    if (printers.empty())
        return Vrnl::tr("the printer list %1 names no printer").arg(path);
    return std::nullopt;
}

std::optional<QString> ReadRolloutPlan(const QCommandLineParser& parser, const RolloutOptions& options,
                                       const PrinterOptions& printerOptions, std::optional<RolloutPlan>& plan)
{
    // Reset first so the caller sees no plan after any error.
    plan.reset();
    if (!parser.isSet(options.hosts)) {
        if (parser.isSet(options.jobs) || parser.isSet(options.report))
            return Vrnl::tr("--jobs and --report go with --hosts");
        return std::nullopt;
    }
    // Each of these would point the port somewhere other than the listed printers; the error names
    // it, e.g. "--device".
    for (const QCommandLineOption* elsewhere :
         {&printerOptions.port, &printerOptions.device, &printerOptions.host, &printerOptions.queue})
        if (parser.isSet(*elsewhere))
            return Vrnl::tr("--hosts lists network printers; it does not go with --%1")
                .arg(elsewhere->names().constFirst());
    RolloutPlan made;
    // Lines without a port take the network port of the current port settings.
    if (auto error = ReadHostsFile(parser.value(options.hosts), CurrentPortSettings().networkPort, made.printers))
        return error;
    if (parser.isSet(options.jobs)) {
        const auto jobs = ParseNumber(parser.value(options.jobs));
        if (!jobs || *jobs < 1 || *jobs > kMaxJobs)
            return Vrnl::tr("--jobs wants a number from 1 to %1").arg(kMaxJobs);
        made.jobs = static_cast<int>(*jobs);
    } else {
        made.jobs = kDefaultJobs;
    }
    made.reportPath = parser.value(options.report);
    made.retryBusy = parser.isSet(printerOptions.retryBusy);
    plan = std::move(made);
    return std::nullopt;
}

int RunRollout(const char* command, const RolloutPlan& plan, const PortRequest& base, const PrinterTask& task,
               const QJsonObject& reportHead)
{
    const std::size_t count = plan.printers.size();
    std::vector<PrinterResult> results(count);
    // Each fetch-and-increment of `next` hands out one index, so every printer is worked on by
    // exactly one thread.
    std::atomic<std::size_t> next{0};
    std::mutex outputMutex;
    const auto worker = [&] {
        for (std::size_t i = next++; i < count; i = next++) {
            // Each thread writes only its own slot, so `results` needs no lock; the mutex only
            // keeps printed lines whole, and they appear in the order printers finish.
            results[i] = WorkOnPrinter(plan.printers[i], base, task, plan.retryBusy);
            const std::lock_guard<std::mutex> lock(outputMutex);
            std::printf("%s: %s\n", qPrintable(plan.printers[i].address()), qPrintable(results[i].line));
            std::fflush(stdout);
        }
    };
    std::vector<std::thread> threads;
    // 3 printers with --jobs 8 start 3 threads; 100 printers start 8, each taking the next printer
    // as it finishes one.
    const std::size_t threadCount = std::min<std::size_t>(count, static_cast<std::size_t>(plan.jobs));
    for (std::size_t t = 0; t < threadCount; ++t)
        threads.emplace_back(worker);
    for (std::thread& thread : threads)
        thread.join();

    const auto done = static_cast<int>(
        std::count_if(results.begin(), results.end(), [](const PrinterResult& r) { return r.outcome.ok; }));
    const int failed = static_cast<int>(count) - done;
    const QString summary = count == 1 ? Vrnl::tr("%1 printer: %2 done, %3 failed")
                                       : Vrnl::tr("%1 printers: %2 done, %3 failed");
    std::printf("%s\n", qPrintable(summary.arg(count).arg(done).arg(failed)));
    std::fflush(stdout);

    // One failed printer makes the whole run a failure.
    int status = failed == 0 ? kExitSuccess : kExitFailure;
    if (!plan.reportPath.isEmpty()) {
        QJsonObject report = reportHead;
        report.insert(QStringLiteral("command"), QLatin1String(command));
        QJsonArray entries;
        // The report lists printers in the order of the file, unlike the printed lines.
        for (std::size_t i = 0; i < count; ++i)
            entries.append(ReportEntry(plan.printers[i], results[i]));
        report.insert(QStringLiteral("printers"), entries);
        report.insert(QStringLiteral("done"), done);
        report.insert(QStringLiteral("failed"), failed);
        // A report that cannot be written turns even a run where every printer succeeded into
        // Fail's status.
        if (!WriteReport(plan.reportPath, report))
            status = Fail(command, Vrnl::tr("cannot write the report %1").arg(plan.reportPath));
    }
    return status;
}

}  // namespace vrn::cli
