/*
 * Turns the picture options of vrnl's converting printer subcommands into tool state and runs the
 * subcommand on it. RunPictureCommand builds one parser from the printer options, the picture
 * options and the caller's extra options, applies the printer options first and then
 * ApplyPictureOptions, which reads the selected definition they leave behind. ApplyPictureOptions
 * validates every option before it checks the source, builds the temporary paths and hands over to
 * TakeSource. An empty error text means the failure was already shown, so it ends with
 * kExitFailure and no --help hint.
 */
#include "cli/PictureOptions.h"

#include "cli/Options.h"
#include "cli/PrinterOptions.h"
#include "imaging/ImgFile.h"
#include "tool/LogoRender.h"
#include "tool/Pipeline.h"
#include "tool/PrinterDefinition.h"
#include "tool/ToolState.h"

#include <QFileInfo>

#include <algorithm>

namespace vrn::cli {

std::optional<QString> ReadMonochrome(const QCommandLineParser& parser, const QCommandLineOption& option,
                                      ToolState& state, int& inkIndex)
{
    // Reset first, so callers get 0 (the first ink) whenever --monochrome is absent or rejected.
    inkIndex = 0;
    if (!parser.isSet(option))
        return std::nullopt;
    const QString value = parser.value(option).trimmed();
    const std::vector<std::string> inks = InkColourNames(state.definition());
    // A colour name is tried first; only when no name matches is "1" or "2" taken as a 1-based
    // number, so "2" gives index 1.
    int index = FindItem(inks, value.toStdString());
    if (index < 0 && (value == QLatin1String("1") || value == QLatin1String("2")))
        index = value.toInt() - 1;
    // Also rejects "2" on a one-ink model: index 1 is not below a size of 1.
    if (index < 0 || static_cast<std::size_t>(index) >= inks.size()) {
        QStringList names;
        for (const std::string& ink : inks)
            names << QString::fromStdString(ink);
        // A one-ink model is offered "1" alone, any other "1 or 2", followed by its ink names.
        return Vrnl::tr("--monochrome wants an ink of the printer, %1 or %2, not '%3'")
            .arg(inks.size() == 1 ? QStringLiteral("1") : Vrnl::tr("1 or 2"), names.join(QStringLiteral(", ")),
                 value);
    }
    // The Monochrome box is ticked only once the ink is known to exist.
    state.monochrome = 1;
    inkIndex = index;
    return std::nullopt;
}

void PictureOptions::addTo(QCommandLineParser& parser) const
{
    parser.addOptions({fit, method, levels, monochrome, paper, resolution});
}

std::optional<QString> ApplyPictureOptions(const QCommandLineParser& parser, const PictureOptions& options,
                                           const QString& source, ToolState& state)
{
    PrinterDefinition& definition = state.definition();
    if (parser.isSet(options.paper)) {
        const QString item = parser.value(options.paper);
        int index = -1;
        // Without regard to case; the loop does not stop, so the last of equal items wins.
        for (int i = 0; i < definition.paperWidthCount(); ++i)
            if (QString::fromStdString(definition.paperWidthItems[i]).compare(item, Qt::CaseInsensitive) == 0)
                index = i;
        if (index < 0)
            return Vrnl::tr("the printer has no paper width '%1'").arg(item);
        definition.paperWidthIndex = index;
    }
    if (parser.isSet(options.resolution)) {
        // A DPI that does not parse skips the loop and leaves index at -1, and the error quotes
        // the raw text.
        const auto dpi = ParseNumber(parser.value(options.resolution));
        int index = -1;
        for (int i = 0; dpi && i < definition.resolutionCount(); ++i)
            if (definition.resolutions[i] == *dpi)
                index = i;
        if (index < 0)
            return Vrnl::tr("the printer has no resolution '%1'").arg(parser.value(options.resolution));
        definition.resolutionIndex = index;
    }
    // Computed after the paper and resolution selections so it follows them.
    state.printableWidth = PrintableWidth(definition);

    // Written on every run, so the box is off whenever --fit is absent.
    state.fit = parser.isSet(options.fit) ? 1 : 0;
    if (parser.isSet(options.method)) {
        const auto method = ParseNumber(parser.value(options.method));
        if (!method || *method < 0 || *method > 2)
            return Vrnl::tr("--method wants 0, 1 or 2");
        state.params.method = static_cast<std::int32_t>(*method);
    }
    if (parser.isSet(options.levels)) {
        const auto levels = ParseNumberList(parser.value(options.levels), 3);
        // Exactly three values, each 1 to 5: "3,3,2" passes, "3,3" and "3,6,1" fail.
        if (!levels || std::any_of(levels->begin(), levels->end(), [](std::int64_t l) { return l < 1 || l > 5; }))
            return Vrnl::tr("--levels wants three levels from 1 to 5");
        state.params.redLevel = static_cast<std::int32_t>((*levels)[0]);
        state.params.greenLevel = static_cast<std::int32_t>((*levels)[1]);
        state.params.blueLevel = static_cast<std::int32_t>((*levels)[2]);
    }
    int monochromeIndex = 0;
    if (auto error = ReadMonochrome(parser, options.monochrome, state, monochromeIndex))
        return error;
    // Runs after ReadMonochrome so the colours follow the chosen ink.
    TakeColoursFromDefinition(state, monochromeIndex);

    // Comes after every option check, so option mistakes are reported before a missing source; a
    // folder fails here too.
    if (!QFileInfo(source).isFile())
        return Vrnl::tr("no such file: %1").arg(source);
    // TakeSource needs these paths for a logo file.
    if (!BuildTemporaryPaths(state))
        return Vrnl::tr("no private temporary folder");
    return TakeSource(source, state, monochromeIndex);
}

std::optional<QString> TakeSource(const QString& source, ToolState& state, int monochromeColourIndex)
{
    // Kept in the local 8-bit encoding the library takes.
    state.sourcePath = LocalPath(source).toStdString();
    state.sourceType = ImgFileType(state.sourcePath.c_str());
    // A negative type means the file is of no known kind.
    if (state.sourceType < 0)
        return Vrnl::tr("SOURCE is a .bmp, .rle, .jpg or .qlf file");
    if (state.sourceType == IMG_FILE_LOGO) {
        // The empty text tells callers the failure was already reported.
        if (!LoadLogoObjects(state))
            return QString();
        PreviewPanels panels;
        // The logo's selected object takes the ink chosen by --monochrome.
        panels.monochromeColourIndex = monochromeColourIndex;
        StoreSelectedObjectSettings(state, panels);
    }
    return std::nullopt;
}

int RunPictureCommand(const char* command, const char* syntax, const QStringList& arguments,
                      const QList<QCommandLineOption>& extraOptions, const PictureOperation& operation)
{
    QCommandLineParser parser;
    PrinterOptions printerOptions;
    PictureOptions pictureOptions;
    printerOptions.addTo(parser);
    pictureOptions.addTo(parser);
    parser.addOptions(extraOptions);
    parser.addPositionalArgument(QStringLiteral("SOURCE"),
                                 Vrnl::tr("A .bmp, .rle or .jpg picture, or a .qlf logo file."));
    if (auto status = ParseArguments(parser, command, syntax, arguments))
        return *status;
    // Exactly one SOURCE; none or several is a usage error.
    if (parser.positionalArguments().size() != 1)
        return UsageError(command, Vrnl::tr("give exactly one SOURCE"));
    ToolState state;
    // Defaults first, since every option below overwrites them.
    SetToolDefaults(state);
    // Printer options before picture options, which read the definition selected here.
    if (auto error = ApplyPrinterOptions(parser, printerOptions, state))
        return UsageError(command, *error);
    std::optional<QString> error =
        ApplyPictureOptions(parser, pictureOptions, parser.positionalArguments().at(0), state);
    // No error runs the operation; an empty error ends quietly with kExitFailure; any other text
    // is a usage error.
    const int status = !error ? operation(parser, state) : error->isEmpty() ? kExitFailure : UsageError(command, *error);
    // Reached on every path after ApplyPictureOptions, success or failure, so temporary pictures
    // never stay behind.
    DeleteTemporaryFiles(state);
    return status;
}

}  // namespace vrn::cli
