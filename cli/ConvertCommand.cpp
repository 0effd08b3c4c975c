// vrnl convert: what the tool's "Print to file..." writes, prepared for a printer definition
// from a picture or a logo file - the printer picture as BMP, or with a key (or a .bin output)
// the command file that registers it; or, with the low-level options only, one call of the
// processing library as the tool makes it for a picture. That call is made here, with Qt Core
// and the library alone; the preparation for a printer is the commands module's.
#include "cli/Commands.h"
#include "cli/CommandsModule.h"
#include "cli/ConvertOptions.h"
#include "cli/Options.h"
#include "cli/SourceSize.h"

#include "imgproc/vrnlogo.h"

#include <QCommandLineParser>


namespace vrn::cli {
namespace {

std::optional<QString> ReadInks(const QCommandLineParser& parser, const ConvertOptions& o, Conversion& c)
{
    int colourCount = 0;
    if (parser.isSet(o.colours)) {
        const QStringList names = parser.value(o.colours).split(QLatin1Char(','));
        if (names.size() > 2)
            return Vrnl::tr("--colours takes one or two colours");
        for (const QString& name : names) {
            const auto colour = ParseColourName(name);
            if (!colour)
                return Vrnl::tr("unknown colour '%1' (Black, Red, Green or Blue)").arg(name);
            c.colours[colourCount++] = *colour;
        }
    }
    c.params.inkCount = colourCount > 0 ? colourCount : 1;
    if (parser.isSet(o.inks)) {
        const QString inks = parser.value(o.inks);
        if (inks != QLatin1String("1") && inks != QLatin1String("2"))
            return Vrnl::tr("--inks is 1 or 2");
        c.params.inkCount = inks.toInt();
        if (colourCount != 0 && colourCount != c.params.inkCount)
            return Vrnl::tr("--colours names %1 colour(s) for %2 ink(s)").arg(colourCount).arg(c.params.inkCount);
    }
    c.params.depth = c.params.inkCount == 1 ? 2 : 256;
    c.params.colours = c.colours.data();
    return std::nullopt;
}

std::optional<QString> ReadConversion(const QCommandLineParser& parser, const ConvertOptions& o, Conversion& c)
{
    const QStringList positional = parser.positionalArguments();
    if (positional.size() != 1)
        return Vrnl::tr("give exactly one SOURCE picture");
    c.source = LocalPath(positional.first());
    c.output = LocalPath(parser.value(o.output));
    c.params.method = 0;
    for (auto* read : {&ReadInks, &ReadLevels, &ReadAttachment}) {
        if (auto error = read(parser, o, c))
            return error;
    }
    if (auto error = ReadInt(parser, o.method, c.params.method))
        return error;
    if (auto error = ReadInt(parser, o.width, c.params.width))
        return error;
    return ReadInt(parser, o.height, c.params.height);
}

}  // namespace

int RunConvert(const QStringList& arguments)
{
    QCommandLineParser parser;
    const ConvertOptions options;
    if (const auto status = ParseConvertArguments(parser, options, arguments))
        return *status;
    if (options.preparesForPrinter(parser))
        return RunModuleCommand(kConvertCommand, arguments);

    Conversion conversion;
    if (const auto error = ReadConversion(parser, options, conversion))
        return UsageError(kConvertCommand, *error);
    if (auto problem = SourceFileProblem(parser.positionalArguments().first()))
        return Fail(kConvertCommand, *problem);
    if (const int code = FillSourceSize(conversion.source.constData(), conversion.params, !parser.isSet(options.width),
                                        !parser.isSet(options.height)))
        return Fail(kConvertCommand, ImageResultText(code));

    const int code = VRNLogoImgProc3(conversion.source.constData(), &conversion.params,
                                     conversion.output.constData());
    if (code != VRNLOGO_OK)
        return Fail(kConvertCommand, ImageResultText(code));
    return kExitSuccess;
}

}  // namespace vrn::cli
