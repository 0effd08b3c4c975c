/*
 * Helpers that vrnl's commands share: parsing a command's words with a --help of vrnl's own, and
 * reporting failures with an exit status. They also hold the option definitions several commands
 * reuse, plus readers for numbers, number lists and colour names. Usage errors go through
 * UsageError, which adds a hint to try --help; other failures go through Fail, which hands back
 * the status it is given so that callers can end with return Fail(...).
 */
#include "cli/Options.h"

#include "imaging/ImgError.h"
#include "platform/MessageSink.h"

#include <QFile>
#include <QFileInfo>

#include <cstdio>

namespace vrn::cli {

std::optional<int> ParseArguments(QCommandLineParser& parser, const char* command,
                                  const char* positionalSyntax, const QStringList& arguments)
{
    const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")},
                                  Vrnl::tr("Show these options."));
    // Added here so each command's parser has --help without declaring it.
    parser.addOption(help);
    // A single-dash word such as -output is read as one long option, not as a group of letters.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    // QCommandLineParser takes the first word as the program name, so "vrnl" is put before the
    // command's words.
    if (!parser.parse(QStringList{QStringLiteral("vrnl")} + arguments))
        return UsageError(command, parser.errorText());
    if (parser.isSet(help)) {
        // Qt's own usage line names the program only; ours names the command too.
        QString text = parser.helpText();
        // Drops Qt's own usage line, the first line of the help text, and keeps the option list
        // after it.
        text = text.mid(text.indexOf(QLatin1Char('\n')) + 1);
        const QString usage =
            Vrnl::tr("Usage: vrnl %1 [options] %2").arg(QLatin1String(command), QLatin1String(positionalSyntax));
        std::printf("%s\n%s", qPrintable(usage), qPrintable(text));
        return kExitSuccess;
    }
    return std::nullopt;
}

int Fail(const char* command, const QString& message, int status)
{
    // Shown with a "vrnl COMMAND" caption and a stop icon; where it appears depends on the message
    // sink in use.
    Message shown;
    shown.caption = std::string("vrnl ") + command;
    shown.text = message.toStdString();
    shown.icon = MessageIcon::Stop;
    ShowMessageText(shown);
    return status;
}

int UsageError(const char* command, const QString& message)
{
    // The hint goes straight to standard error after the message.
    Fail(command, message, kExitUsage);
    std::fprintf(stderr, "%s\n", qPrintable(Vrnl::tr("Try 'vrnl %1 --help'.").arg(QLatin1String(command))));
    return kExitUsage;
}

QCommandLineOption MonochromeOption()
{
    return {QStringLiteral("monochrome"),
            Vrnl::tr("Print in one ink: 1 or the 1st colour's name (e.g. Black), 2 or the 2nd colour's "
                     "name (e.g. Red)."),
            QStringLiteral("1|2|COLOUR")};
}

QCommandLineOption MethodOption()
{
    return {QStringLiteral("method"), Vrnl::tr("0 grey levels, 1 ordered dither, 2 error diffusion (default 0)."),
            QStringLiteral("0|1|2")};
}

QCommandLineOption LevelsOption()
{
    return {QStringLiteral("levels"), Vrnl::tr("Tone levels 1..5 of red, green, blue (default 3,3,3)."),
            QStringLiteral("R,G,B")};
}

std::optional<std::int64_t> ParseNumber(const QString& text)
{
    const QString trimmed = text.trimmed();
    bool ok = false;
    std::int64_t value = 0;
    // A 0x prefix in either case selects hex, so "0x1F" gives 31, and " 12 " gives 12 after
    // trimming.
    if (trimmed.startsWith(QLatin1String("0x"), Qt::CaseInsensitive))
        value = trimmed.mid(2).toLongLong(&ok, 16);
    else
        value = trimmed.toLongLong(&ok, 10);
    if (!ok)
        return std::nullopt;
    return value;
}

std::optional<std::vector<std::int64_t>> ParseNumberList(const QString& text, std::size_t count)
{
    const QStringList items = text.split(QLatin1Char(','));
    // A count of 0 accepts any number of items. An empty text splits into one empty item, which
    // fails ParseNumber, so no text yields an empty list.
    if (count != 0 && static_cast<std::size_t>(items.size()) != count)
        return std::nullopt;
    std::vector<std::int64_t> values;
    for (const QString& item : items) {
        const auto value = ParseNumber(item);
        if (!value)
            return std::nullopt;
        values.push_back(*value);
    }
    return values;
}

std::optional<std::uint32_t> ParseColourName(const QString& name)
{
    struct NamedColour {
        const char* name;
        std::uint32_t colour;
    };
    // Red sits in the low byte and Blue in the third, as in Conversion's default colours.
    static constexpr NamedColour kColours[] = {
        {"Black", 0x00000000}, {"Red", 0x000000FF}, {"Green", 0x0000FF00}, {"Blue", 0x00FF0000}};
    for (const NamedColour& c : kColours) {
        // Names are trimmed and compared in any case, so " red" matches Red.
        if (name.trimmed().compare(QLatin1String(c.name), Qt::CaseInsensitive) == 0)
            return c.colour;
    }
    return std::nullopt;
}

QString ImageResultText(int code)
{
    // Unknown codes keep this general text. QT_TRANSLATE_NOOP only marks the words, which are
    // translated at the end by Vrnl::tr.
    const char* text = QT_TRANSLATE_NOOP("vrnl", "the conversion failed");
    switch (code) {
    case ERR_SOURCE: text = QT_TRANSLATE_NOOP("vrnl", "the source is not a .bmp, .rle or .jpg picture"); break;
    case ERR_PARAMS: text = QT_TRANSLATE_NOOP("vrnl", "a conversion setting is out of range"); break;
    case ERR_OUTPUT: text = QT_TRANSLATE_NOOP("vrnl", "no output file was given"); break;
    case ERR_MEMORY: text = QT_TRANSLATE_NOOP("vrnl", "not enough memory"); break;
    case ERR_WRITE: text = QT_TRANSLATE_NOOP("vrnl", "cannot create the output file"); break;
    case ERR_FORMAT: text = QT_TRANSLATE_NOOP("vrnl", "cannot read the source picture"); break;
    case ERR_TEMP:
        text = QT_TRANSLATE_NOOP("vrnl", "cannot decode the JPEG picture, or there is no temporary folder");
        break;
    default: break;
    }
    // The code always follows the words, e.g. the ERR_FORMAT text and then its number in
    // parentheses.
    return QStringLiteral("%1 (%2)").arg(Vrnl::tr(text)).arg(code);
}

std::optional<QString> SourceFileProblem(const QString& path)
{
    const QFileInfo info(path);
    // Checked in order: existence, then folder, then whether it opens for reading; the QFile
    // closes again when it goes out of scope.
    if (!info.exists())
        return Vrnl::tr("%1 does not exist").arg(path);
    if (info.isDir())
        return Vrnl::tr("%1 is a folder, not a file").arg(path);
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return Vrnl::tr("cannot open %1: %2").arg(path, file.errorString());
    return std::nullopt;
}

// The path is encoded as the local file system wants it, for file functions that take 8-bit paths.
QByteArray LocalPath(const QString& path) { return QFile::encodeName(path); }

}  // namespace vrn::cli
