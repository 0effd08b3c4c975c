// vrnl convert, prepared for a printer definition as the tool's "Print to file..." prepares it:
// the printer picture as BMP, or the command file that registers it under a key. The program
// hands a conversion over to here when any of the tool's selections, or a logo file, is given.
#include "cli/Commands.h"
#include "cli/ConvertOptions.h"
#include "cli/Options.h"
#include "cli/PictureOptions.h"
#include "cli/PrinterOptions.h"

#include "imaging/Bitmap.h"
#include "imaging/ImgError.h"
#include "imaging/ImgFile.h"
#include "tool/Pipeline.h"
#include "tool/ToolState.h"
#include "tool/ToolStrings.h"

#include <QCommandLineParser>

#include <algorithm>

namespace vrn::cli {
namespace {

// Selects the item equal to `text` (without regard to case) in one of the definition's lists.
std::optional<QString> SelectItem(const QCommandLineParser& parser, const QCommandLineOption& option,
                                  const std::vector<std::string>& items, int& index)
{
    if (!parser.isSet(option))
        return std::nullopt;
    const int found = FindItem(items, parser.value(option).toStdString());
    if (found < 0)
        return Vrnl::tr("the printer has no %1 item '%2'").arg(option.names().last(), parser.value(option));
    index = found;
    return std::nullopt;
}

// The definitions, the selected model and its items, as the tool's lists select them.
std::optional<QString> SelectPrinter(const QCommandLineParser& parser, const ConvertOptions& o, ToolState& state)
{
    if (LoadPrinterDefinitions(state.definitions, parser.value(o.defs).toStdString()) == 0)
        return Vrnl::tr("no printer definition files found");
    state.definitionCount = static_cast<int>(state.definitions.size());
    state.selectedDefinition = 0;
    if (parser.isSet(o.printer)) {
        std::vector<std::string> names;
        for (const PrinterDefinition& definition : state.definitions)
            names.push_back(definition.name);
        state.selectedDefinition = FindItem(names, parser.value(o.printer).toStdString());
        if (state.selectedDefinition < 0)
            return Vrnl::tr("no printer definition named '%1'").arg(parser.value(o.printer));
    }
    PrinterDefinition& d = state.definition();
    if (auto error = SelectItem(parser, o.paper, d.paperWidthItems, d.paperWidthIndex))
        return error;
    if (parser.isSet(o.resolution)) {
        const auto dpi = ParseNumber(parser.value(o.resolution));
        const auto found = std::find(d.resolutions.begin(), d.resolutions.end(), dpi.value_or(-1));
        if (found == d.resolutions.end())
            return Vrnl::tr("the printer has no resolution '%1'").arg(parser.value(o.resolution));
        d.resolutionIndex = static_cast<int>(found - d.resolutions.begin());
    }
    if (auto error = SelectItem(parser, o.first, d.firstColourItems, d.firstColourIndex))
        return error;
    return SelectItem(parser, o.second, d.secondColourItems, d.secondColourIndex);
}

// Monochrome, inks, fit and the conversion controls, as the dialog sets them.
std::optional<QString> SelectConversion(const QCommandLineParser& parser, const ConvertOptions& o, ToolState& state,
                                        int& monochromeColourIndex)
{
    const PrinterDefinition& d = state.definition();
    if (auto error = ReadMonochrome(parser, o.monochrome, state, monochromeColourIndex))
        return error;
    state.fit = parser.isSet(o.fit) ? 1 : 0;
    TakeColoursFromDefinition(state, monochromeColourIndex);
    state.printableWidth = PrintableWidth(d);
    if (state.printableWidth <= 0)
        return Vrnl::tr("the printer definition '%1' gives no printable width")
            .arg(QString::fromStdString(d.name));

    // The levels, the method and the manual attachment go through the same readers as the
    // library call; the slider rule follows the Monochrome box as in the dialog.
    Conversion c;
    c.params = state.params;
    if (auto error = ReadLevels(parser, o, c))
        return error;
    if (auto error = ReadInt(parser, o.method, c.params.method))
        return error;
    c.params.inkCount = state.monochrome ? 1 : 2;
    if (auto error = ReadAttachment(parser, o, c))
        return error;
    state.params.redLevel = c.params.redLevel;
    state.params.greenLevel = c.params.greenLevel;
    state.params.blueLevel = c.params.blueLevel;
    state.params.method = c.params.method;
    state.params.attachMode = c.params.attachMode;
    std::copy(std::begin(c.params.levelTable), std::end(c.params.levelTable), state.params.levelTable);
    return std::nullopt;
}

// Removes the tool's temporary pictures however the preparation ends.
struct TemporaryPictures {
    explicit TemporaryPictures(const ToolState& state) : state(state) {}
    ~TemporaryPictures() { DeleteTemporaryFiles(state); }
    const ToolState& state;
};

}  // namespace

int RunConvertForPrinter(const QStringList& arguments)
{
    QCommandLineParser parser;
    const ConvertOptions o;
    if (const auto status = ParseConvertArguments(parser, o, arguments))
        return *status;
    const QStringList positional = parser.positionalArguments();
    if (positional.size() != 1)
        return UsageError(kConvertCommand, Vrnl::tr("give exactly one SOURCE picture or logo file"));
    if (!parser.isSet(o.output))
        return UsageError(kConvertCommand, Vrnl::tr("give the result file with -o OUT.bmp"));
    if (o.writesCommandFile(parser) && !parser.isSet(o.key))
        return UsageError(kConvertCommand, Vrnl::tr("a command file needs the key: --key XY"));
    if (auto error = o.lowLevelOptionSet(parser))
        return UsageError(kConvertCommand, *error);

    ToolState state;
    SetToolDefaults(state);
    int monochromeColourIndex = 0;
    if (auto error = SelectPrinter(parser, o, state))
        return state.definitions.empty() ? kExitFailure : UsageError(kConvertCommand, *error);
    if (auto error = SelectConversion(parser, o, state, monochromeColourIndex))
        return UsageError(kConvertCommand, *error);
    if (!BuildTemporaryPaths(state))
        return Fail(kConvertCommand, Vrnl::tr("no private temporary folder"));
    const TemporaryPictures cleanup(state);
    if (auto problem = SourceFileProblem(positional.first()))
        return Fail(kConvertCommand, *problem);
    if (auto error = TakeSource(positional.first(), state, monochromeColourIndex))
        return error->isEmpty() ? kExitFailure : UsageError(kConvertCommand, *error);
    if (o.writesCommandFile(parser))
        return RegisterUnderKey(state, parser.value(o.key), parser.value(o.output));

    const Bitmap picture = PreparePrintImage(state);
    if (!picture) {
        ShowMessage(PreparationFailureMessage());
        return kExitFailure;
    }
    const QByteArray output = LocalPath(parser.value(o.output));
    if (ImgWriteFile(output.constData(), picture.size(), picture.data()) != IMG_OK)
        return Fail(kConvertCommand, ImageResultText(ERR_WRITE));
    return kExitSuccess;
}

}  // namespace vrn::cli
