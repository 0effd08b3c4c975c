#pragma once
// Option handling shared by the subcommands of vrnl: parsing the words after the subcommand,
// the value syntaxes (numbers, number lists, colour names), and reporting failures.

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <optional>
#include <vector>

namespace vrn::cli {

// Texts people read, in the language of the run: Vrnl::tr("..."), one catalogue context for
// the whole of vrnl.
struct Vrnl {
    Q_DECLARE_TR_FUNCTIONS(vrnl)
};

constexpr int kExitSuccess = 0;
constexpr int kExitFailure = 1;  // the operation ran and failed
constexpr int kExitUsage = 2;    // the command line was wrong

// Parses `arguments` for `command` with `parser`, which already holds the command's options
// and positional arguments; adds --help. Prints the help or the parse error itself. Returns
// nothing when the command should go on, else the exit status to end with.
std::optional<int> ParseArguments(QCommandLineParser& parser, const char* command,
                                  const char* positionalSyntax, const QStringList& arguments);

// "vrnl COMMAND: message" through the message sink (standard error unless a test listens);
// returns `status`.
int Fail(const char* command, const QString& message, int status = kExitFailure);
// A usage error with a hint to --help; returns kExitUsage.
int UsageError(const char* command, const QString& message);

// The picture options that convert and the printer commands share, one text each: --monochrome,
// --method and --levels.
QCommandLineOption MonochromeOption();
QCommandLineOption MethodOption();
QCommandLineOption LevelsOption();

// Decimal, or hexadecimal with a "0x" prefix.
std::optional<std::int64_t> ParseNumber(const QString& text);
// Exactly `count` comma-separated numbers (any count when `count` is 0).
std::optional<std::vector<std::int64_t>> ParseNumberList(const QString& text, std::size_t count);

// Black, Red, Green or Blue, without regard to case, as a 0x00BBGGRR colour.
std::optional<std::uint32_t> ParseColourName(const QString& name);

// A processing-library result code as words for people, with the code: "cannot read the
// source picture (52)".
QString ImageResultText(int code);

// Why the source file at `path` cannot be read, with the path ("... does not exist", "cannot
// open ...: reason"); nothing when it opens. Checked before the library is called, whose
// result codes cannot tell a missing file from a damaged one.
std::optional<QString> SourceFileProblem(const QString& path);

// Paths go to the library and the image module as the system's local 8-bit encoding.
QByteArray LocalPath(const QString& path);

}  // namespace vrn::cli
