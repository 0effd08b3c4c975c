// vrnl simulate: a virtual QX printer on a pseudo-terminal or a loopback TCP port, until
// interrupted. Point a COM port at the device it prints (or at --link), or --host at it.
#include "cli/Commands.h"
#include "cli/Options.h"

#include "printer/VirtualPrinter.h"

#include <QCommandLineParser>
#include <QDir>

#include <csignal>
#include <cstdio>

namespace vrn::cli {
namespace {

// The command name handed to ParseArguments, UsageError and Fail, so that every message of this
// command names "simulate".
constexpr const char* kCommand = "simulate";

// The printer whose run() is serving, for the signal handler to reach. It is set only just before
// run() and cleared right after it returns, so a signal outside that span has no printer to touch.
VirtualPrinter* g_running = nullptr;

// Installed for SIGINT and SIGTERM. It asks the running printer to stop, and RunSimulate returns
// kExitSuccess once run() has returned. It has C linkage because std::signal takes it as a
// handler.
extern "C" void StopOnSignal(int)
{
    if (g_running)
        g_running->stop();
}

// Leaves `value` as it is when the option is absent; false with `error` when it is not a
// number from `minimum` on.
template <typename Number>
bool ReadCount(const QCommandLineParser& parser, const QCommandLineOption& option, std::int64_t minimum,
               Number& value, QString& error)
{
    // An absent option keeps the default that VirtualPrinterOptions already holds in `value`.
    if (!parser.isSet(option))
        return true;
    const auto number = ParseNumber(parser.value(option));
    // The INT32_MAX bound keeps the cast below within a 32-bit Number. For example, --capacity -5
    // fails against minimum 0, and --keys-per-block 0 fails against minimum 1. Each option here
    // has a single name, so names().last() is its long name.
    if (!number || *number < minimum || *number > INT32_MAX) {
        error = Vrnl::tr("--%1 wants a number from %2, not '%3'")
                    .arg(option.names().last())
                    .arg(minimum)
                    .arg(parser.value(option));
        return false;
    }
    // Reached only with minimum <= number <= INT32_MAX.
    value = static_cast<Number>(*number);
    return true;
}

}  // namespace

// Reads the options into VirtualPrinterOptions and opens either a TCP listener or a
// pseudo-terminal. It then prints where a client should connect and serves until a signal stops
// the printer.
int RunSimulate(const QStringList& arguments)
{
    QCommandLineParser parser;
    const QCommandLineOption capacity(QStringLiteral("capacity"),
                                      Vrnl::tr("NV graphics memory in bytes (default 393216)."), QStringLiteral("N"));
    const QCommandLineOption link(QStringLiteral("link"),
                                  Vrnl::tr("Also make PATH a link to the pseudo-terminal."), QStringLiteral("PATH"));
    const QCommandLineOption listen(QStringLiteral("listen"),
                                    Vrnl::tr("Listen on TCP instead of a pseudo-terminal (port 0: any free one)."),
                                    QStringLiteral("HOST:PORT"));
    const QCommandLineOption keysPerBlock(QStringLiteral("keys-per-block"),
                                          Vrnl::tr("Keys in one key list block (default 20)."), QStringLiteral("N"));
    const QCommandLineOption render(QStringLiteral("render"),
                                    Vrnl::tr("Write every print as a PNG picture into DIR."), QStringLiteral("DIR"));
    const QCommandLineOption byteDelay(QStringLiteral("byte-delay-ms"),
                                       Vrnl::tr("Pause before each reply byte, like a slow printer."),
                                       QStringLiteral("MS"));
    const QCommandLineOption silent(QStringLiteral("silent"), Vrnl::tr("Never reply."));
    const QCommandLineOption vanishAfter(QStringLiteral("vanish-after"),
                                         Vrnl::tr("End after receiving N bytes, like a printer switched off "
                                                  "in the middle of a job."),
                                         QStringLiteral("N"));
    parser.addOptions({capacity, link, listen, keysPerBlock, render, byteDelay, silent, vanishAfter});
    if (auto status = ParseArguments(parser, kCommand, "", arguments))
        return *status;
    if (!parser.positionalArguments().isEmpty())
        return UsageError(kCommand, Vrnl::tr("takes no arguments"));

    VirtualPrinterOptions options;
    QString error;
    // The checks run in order and stop at the first failure, so `error` holds the message of the
    // first bad option only.
    if (!ReadCount(parser, capacity, 0, options.capacity, error) ||
        !ReadCount(parser, keysPerBlock, 1, options.keysPerBlock, error) ||
        !ReadCount(parser, byteDelay, 0, options.byteDelayMs, error) ||
        !ReadCount(parser, vanishAfter, 1, options.vanishAfterBytes, error))
        return UsageError(kCommand, error);
    options.silent = parser.isSet(silent);
    options.renderDirectory = parser.value(render).toStdString();
    // QDir::mkpath also succeeds when the directory already exists. A failure here ends the
    // command before anything is opened.
    if (parser.isSet(render) && !QDir().mkpath(parser.value(render)))
        return Fail(kCommand, Vrnl::tr("cannot create %1").arg(parser.value(render)));

    VirtualPrinter printer(options);
    std::string failure;
    if (parser.isSet(listen)) {
        const QString address = parser.value(listen);
        // The last colon splits host from port, so a host holding colons keeps them: "::1:9100"
        // gives host "::1" and port 9100.
        const int colon = address.lastIndexOf(QLatin1Char(':'));
        const auto port = ParseNumber(address.mid(colon + 1));
        // colon <= 0 rejects both a missing colon (-1) and an empty host (":9100" has its colon at
        // 0). Port 0 passes and asks for any free port.
        if (colon <= 0 || !port || *port < 0 || *port > 65535)
            return UsageError(kCommand, Vrnl::tr("--listen wants HOST:PORT, not '%1'").arg(address));
        // listenTcp returns 0 on failure. Otherwise it returns the port actually bound, which is
        // the one to report when 0 was asked for.
        const int bound = printer.listenTcp(address.left(colon).toStdString(), static_cast<int>(*port), failure);
        if (bound == 0)
            return Fail(kCommand, QString::fromStdString(failure));
        std::printf("%s:%d\n", qPrintable(address.left(colon)), bound);
    } else {
        // When --link is absent an empty path is passed. An empty device name means the
        // pseudo-terminal could not be opened.
        const std::string device = printer.openPseudoTerminal(parser.value(link).toStdString(), failure);
        if (device.empty())
            return Fail(kCommand, QString::fromStdString(failure));
        // With --link the link path is printed instead of the device, since that path is what a
        // COM port should point at.
        std::printf("%s\n", parser.isSet(link) ? qPrintable(parser.value(link)) : device.c_str());
    }
    // Flushed before run() blocks, so a reader on a pipe gets the address at once instead of when
    // the buffer fills.
    std::fflush(stdout);

    g_running = &printer;
    std::signal(SIGINT, StopOnSignal);
    std::signal(SIGTERM, StopOnSignal);
    printer.run();
    // Cleared before `printer` goes out of scope, so a later signal never reaches a destroyed
    // object.
    g_running = nullptr;
    return kExitSuccess;
}

}  // namespace vrn::cli
