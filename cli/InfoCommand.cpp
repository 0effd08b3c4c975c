// vrnl info: the preview window's title for a printer picture - its size in millimetres and
// dots and the share of each ink.
#include "cli/Commands.h"
#include "cli/Options.h"

#include "imaging/ImgError.h"
#include "imaging/ImgFile.h"
#include "tool/Pipeline.h"
#include "tool/PrinterDefinition.h"

#include <QCommandLineParser>

#include <cstdio>

namespace vrn::cli {
namespace {

constexpr const char* kCommand = "info";

// A colour name as the printer definitions give it: "None" (or any name without colour) is
// no colour.
std::optional<std::uint32_t> InkOf(const QString& name)
{
    // kNoColour is accepted only for the name None, in any case; any other name without a colour
    // is unknown.
    const std::uint32_t colour = ColourOfName(name.toStdString());
    if (colour == kNoColour && name.compare(QLatin1String("None"), Qt::CaseInsensitive) != 0)
        return std::nullopt;
    return colour;
}

}  // namespace

int RunInfo(const QStringList& arguments)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(Vrnl::tr("Prints the size and ink rates of a printer picture."));
    const QCommandLineOption resolution{QStringLiteral("resolution"),
                                        Vrnl::tr("The printer's resolution in dots per inch."),
                                        QStringLiteral("DPI")};
    const QCommandLineOption first{QStringLiteral("first"), Vrnl::tr("The 1st colour."),
                                   QStringLiteral("COLOUR")};
    const QCommandLineOption second{QStringLiteral("second"),
                                    Vrnl::tr("The 2nd colour (default None)."), QStringLiteral("COLOUR")};
    parser.addOptions({resolution, first, second});
    parser.addPositionalArgument(QStringLiteral("FILE"), Vrnl::tr("A printer picture (.bmp)."));
    // The usage text shown by --help names the required options, since they are not optional here.
    if (const auto status = ParseArguments(parser, kCommand, "FILE.bmp --resolution DPI --first C", arguments))
        return *status;

    const QStringList positional = parser.positionalArguments();
    if (positional.size() != 1)
        return UsageError(kCommand, Vrnl::tr("give exactly one FILE"));
    if (!parser.isSet(resolution) || !parser.isSet(first))
        return UsageError(kCommand, Vrnl::tr("give --resolution and --first"));
    // ParseNumber takes decimal or 0x-hex. The range 1..100000 rejects zero and negatives, and it
    // keeps the int cast below from overflowing.
    const auto dpi = ParseNumber(parser.value(resolution));
    if (!dpi || *dpi <= 0 || *dpi > 100000)
        return UsageError(kCommand,
                          Vrnl::tr("--resolution wants dots per inch, not '%1'").arg(parser.value(resolution)));
    // Both entries are overwritten by the loop, or the command ends with a usage error first.
    std::uint32_t colours[2] = {kNoColour, kNoColour};
    // Without --second the picture is measured as one ink.
    const QString names[2] = {parser.value(first), parser.isSet(second) ? parser.value(second) : QStringLiteral("None")};
    for (int i = 0; i < 2; ++i) {
        const auto colour = InkOf(names[i]);
        if (!colour)
            return UsageError(kCommand,
                              Vrnl::tr("unknown colour '%1' (Black, Red, Green, Blue or None)").arg(names[i]));
        colours[i] = *colour;
    }

    // Failure to read is detected by checking the header rather than by a return code, and is
    // reported with the ERR_FORMAT text.
    const Bitmap picture = ImgReadFile(LocalPath(positional.first()).constData());
    if (!ReadBitmapHeader(picture).valid)
        return Fail(kCommand, ImageResultText(ERR_FORMAT));
    // MeasurePrintImage gives the whole title text, which goes to standard output with a newline.
    std::printf("%s\n", MeasurePrintImage(picture, static_cast<int>(*dpi), colours).c_str());
    return kExitSuccess;
}

}  // namespace vrn::cli
