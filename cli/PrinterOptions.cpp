/*
 * Applies the printer options of vrnl's subcommands to a tool state and the shared port settings,
 * and runs the key and port-query subcommands. ParsePrinterCommand parses the printer and rollout
 * options, checks the positional count, sets the tool defaults, applies the printer options and
 * then reads a rollout plan. RunPortQuery and RunKeyCommand either act once on the port request
 * built from the tool state or hand RunRollout a callback that acts on each printer.
 * ApplyPrinterOptions changes CurrentPortSettings() and can install a process-wide message sink,
 * so these effects outlast the state it fills.
 */
#include "cli/PrinterOptions.h"

#include "cli/Options.h"
#include "cli/Rollout.h"
#include "platform/MessageSink.h"
#include "printer/NvCommands.h"
#include "printer/NvDialogs.h"
#include "printer/PortSettings.h"
#include "printer/PrinterPort.h"
#include "tool/PrinterDefinition.h"
#include "tool/ToolState.h"
#include "tool/ToolStrings.h"

#include <cstdio>

namespace vrn::cli {
namespace {

// Answers the busy prompt with Retry; everything else as the standard error sink does.
class RetryBusySink : public StderrMessageSink {
public:
    // A Retry/Cancel message is still printed but answered with Retry, so a busy printer is tried
    // again instead of cancelled.
    MessageAnswer show(const Message& message) override
    {
        if (message.buttons == MessageButtons::RetryCancel) {
            StderrMessageSink::show(message);
            return MessageAnswer::Retry;
        }
        return StderrMessageSink::show(message);
    }
};

// A model to talk to when no definition file is at hand: serial on COM1 at 19200 bps.
PrinterDefinition FallbackDefinition()
{
    // Each list holds one item, so a definition with nothing else to choose from.
    PrinterDefinition definition;
    definition.name = "QX";
    definition.paperWidthItems = {"80mm"};
    definition.paperDots = {576};
    definition.firstColourItems = {"Black"};
    definition.secondColourItems = {"Red"};
    definition.resolutions = {180};
    definition.portItems = {"COM1"};
    definition.baudRates = {19200};
    definition.bitLengths = {8};
    definition.parityItems = {"None"};
    definition.flowItems = {"DTR/DSR"};
    return definition;
}

// Returns the first item equal without regard to case, or -1 when none is.
int IndexOfIgnoringCase(const std::vector<std::string>& items, const QString& text)
{
    for (std::size_t i = 0; i < items.size(); ++i)
        if (QString::fromStdString(items[i]).compare(text, Qt::CaseInsensitive) == 0)
            return static_cast<int>(i);
    return -1;
}

void SelectPortItem(PrinterDefinition& definition, const QString& item)
{
    int index = IndexOfIgnoringCase(definition.portItems, item);
    // An item the definition does not list is appended rather than refused: "COM3" absent from the
    // list is added and selected.
    if (index < 0) {
        definition.portItems.push_back(item.toStdString());
        index = definition.portCount() - 1;
    }
    definition.portIndex = index;
}

}  // namespace

void PrinterOptions::addTo(QCommandLineParser& parser) const
{
    parser.addOptions({defs, printer, port, device, host, queue, monitor, baud, retryBusy});
}

std::optional<QString> ApplyPrinterOptions(const QCommandLineParser& parser, const PrinterOptions& options,
                                           ToolState& state)
{
    // Cleared first so a repeated call does not add to earlier definitions.
    state.definitions.clear();
    // Definition files are read only when --defs or --printer is given; otherwise the single
    // fallback model is used.
    if (parser.isSet(options.defs) || parser.isSet(options.printer)) {
        if (LoadPrinterDefinitions(state.definitions, parser.value(options.defs).toStdString()) == 0)
            return Vrnl::tr("no printer definition files found");
    } else {
        state.definitions.push_back(FallbackDefinition());
    }
    state.definitionCount = static_cast<int>(state.definitions.size());
    state.selectedDefinition = 0;
    if (parser.isSet(options.printer)) {
        const QString name = parser.value(options.printer);
        // Starts at -1 so no match is an error; equal names compare without regard to case and the
        // last one wins.
        state.selectedDefinition = -1;
        for (int i = 0; i < state.definitionCount; ++i)
            if (QString::fromStdString(state.definitions[i].name).compare(name, Qt::CaseInsensitive) == 0)
                state.selectedDefinition = i;
        if (state.selectedDefinition < 0)
            return Vrnl::tr("no printer definition named '%1'").arg(name);
    }
    PrinterDefinition& definition = state.definition();

    // Shared settings: what is written here is not held in `state`.
    PortSettings& ports = CurrentPortSettings();
    QString portItem = parser.value(options.port);
    if (parser.isSet(options.host)) {
        if (!SetNetworkAddress(ports, parser.value(options.host).toStdString()))
            return Vrnl::tr("--host wants HOST or HOST:PORT, not '%1'").arg(parser.value(options.host));
        // --host without --port selects the NET port item.
        if (portItem.isEmpty())
            portItem = QStringLiteral("NET");
    }
    // --device with no --port and a selected port that is not serial switches to COM1, so the
    // device is taken as a serial one; an empty selected port is left alone.
    if (parser.isSet(options.device) && portItem.isEmpty() && !definition.selectedPort().empty() &&
        !QString::fromStdString(definition.selectedPort()).startsWith(QLatin1String("COM"), Qt::CaseInsensitive))
        portItem = QStringLiteral("COM1");
    if (!portItem.isEmpty())
        SelectPortItem(definition, portItem);

    if (parser.isSet(options.device)) {
        const QString selected = QString::fromStdString(definition.selectedPort());
        const std::string device = parser.value(options.device).toStdString();
        // "COM3" gives mid(3) "3" and sets serialDevices[3]; any other port sets the parallel
        // device.
        if (selected.startsWith(QLatin1String("COM"), Qt::CaseInsensitive))
            ports.serialDevices[selected.mid(3).toInt()] = device;
        else
            ports.parallelDevice = device;
    }
    if (parser.isSet(options.queue)) {
        // The queue replaces the whole driver list and is selected.
        definition.driverNames = {parser.value(options.queue).toStdString()};
        definition.driverIndex = 0;
    }
    if (parser.isSet(options.monitor))
        ports.monitorLibrary = parser.value(options.monitor).toStdString();
    if (parser.isSet(options.baud)) {
        const auto baud = ParseNumber(parser.value(options.baud));
        // Accepts 1 to 1000000; the speed is appended and selected even when the list already has
        // it.
        if (!baud || *baud <= 0 || *baud > 1000000)
            return Vrnl::tr("--baud wants a speed, not '%1'").arg(parser.value(options.baud));
        definition.baudRates.push_back(static_cast<int>(*baud));
        definition.baudRateIndex = definition.baudRateCount() - 1;
    }
    if (parser.isSet(options.retryBusy)) {
        // Static, because the sink stays registered after this function returns.
        static RetryBusySink sink;
        SetMessageSink(&sink);
    }
    // Colours and printable width follow the final model selection.
    TakeColoursFromDefinition(state);
    state.printableWidth = PrintableWidth(definition);
    return std::nullopt;
}

int RegisterUnderKey(ToolState& state, const QString& key, const QString& commandFile, HeldKey heldKey)
{
    // Only a non-empty command file sets print-to-file and its path; otherwise the state's output
    // settings stay as they are.
    if (!commandFile.isEmpty()) {
        state.printToFile = 1;
        state.outputPath = LocalPath(commandFile).toStdString();
    }
    return ExecuteKeyIn(state, key.toStdString(), heldKey) ? kExitSuccess : kExitFailure;
}

namespace {

// A printer subcommand's command line: the standard options, the rollout's and
// `positionalCount` positional arguments named by `syntax`, applied to `state`.
struct PrinterCommandLine {
    ToolState state;
    QStringList positional;
    // Empty unless ReadRolloutPlan fills it.
    std::optional<RolloutPlan> rollout;
};

std::optional<int> ParsePrinterCommand(const char* command, const char* syntax, int positionalCount,
                                       const QStringList& arguments, PrinterCommandLine& line)
{
    QCommandLineParser parser;
    PrinterOptions options;
    RolloutOptions rolloutOptions;
    options.addTo(parser);
    rolloutOptions.addTo(parser);
    // KEY is declared only for commands that take one, so the help text stays right.
    if (positionalCount > 0)
        parser.addPositionalArgument(QStringLiteral("KEY"), Vrnl::tr("The two-character NV graphics key."));
    if (auto status = ParseArguments(parser, command, syntax, arguments))
        return status;
    line.positional = parser.positionalArguments();
    if (line.positional.size() != positionalCount)
        return UsageError(command, positionalCount == 0 ? Vrnl::tr("takes no arguments")
                                                        : Vrnl::tr("give exactly one KEY"));
    // Defaults before options, which overwrite them.
    SetToolDefaults(line.state);
    if (auto error = ApplyPrinterOptions(parser, options, line.state))
        return UsageError(command, *error);
    // Read after the printer options, since the plan takes them as its base.
    if (auto error = ReadRolloutPlan(parser, rolloutOptions, options, line.rollout))
        return UsageError(command, *error);
    return std::nullopt;
}

PortAnswer AskOnPort(const PortRequest& request, const PortQuery& query)
{
    std::unique_ptr<PrinterPort> port = OpenPortOrReport(request);
    // A default answer when the port cannot be opened.
    if (!port)
        return {};
    PortAnswer answer = query(*port);
    // Closed once the query has its answer.
    port->Close();
    return answer;
}

}  // namespace

int RunPortQuery(const char* command, const QStringList& arguments, const PortQuery& query)
{
    PrinterCommandLine line;
    if (auto status = ParsePrinterCommand(command, "", 0, arguments, line))
        return *status;
    const PortRequest request = PortRequestFromToolState(line.state);
    if (line.rollout) {
        // Under a rollout each printer's answer becomes an outcome; its lines are not printed.
        return RunRollout(command, *line.rollout, request, [&query](const PortRequest& printer) {
            const PortAnswer answer = AskOnPort(printer, query);
            return PrinterOutcome{answer.ok, answer.brief, answer.report};
        });
    }
    const PortAnswer answer = AskOnPort(request, query);
    // A single printer's answer lines go to standard output, one per line.
    for (const QString& text : answer.lines)
        std::printf("%s\n", qPrintable(text));
    return answer.ok ? kExitSuccess : kExitFailure;
}

int RunKeyCommand(const char* command, const QStringList& arguments, KeyOperation operation, int failureMessage)
{
    PrinterCommandLine line;
    if (auto status = ParsePrinterCommand(command, "KEY", 1, arguments, line))
        return *status;
    const std::string keyText = line.positional.at(0).toStdString();
    NvKey key;
    // A key that does not parse is reported and ends with kExitUsage, before any port is opened.
    if (!ParseNvKey(keyText, key)) {
        ShowMessage(IDS_BAD_KEY);
        return kExitUsage;
    }
    // Shared by the single run and the rollout: a failure shows `failureMessage` with the key,
    // then the port permission hint.
    const auto act = [&](const PortRequest& request) {
        if (operation(request, key))
            return true;
        ShowMessage(failureMessage, keyText);
        ShowPortPermissionHint();
        return false;
    };
    const PortRequest request = PortRequestFromToolState(line.state);
    if (line.rollout) {
        // The key travels with the rollout as a JSON field.
        return RunRollout(command, *line.rollout, request, [&act](const PortRequest& printer) {
            return DoneOrFailed(act(printer));
        }, QJsonObject{{QStringLiteral("key"), QString::fromStdString(keyText)}});
    }
    return act(request) ? kExitSuccess : kExitFailure;
}

}  // namespace vrn::cli
