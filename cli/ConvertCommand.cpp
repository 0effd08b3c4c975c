// vrnl convert: what the tool's "Print to file..." writes, prepared for a printer definition
// from a picture or a logo file - the printer picture as BMP, or with a key (or a .bin output)
// the command file that registers it; or, with the low-level options only, one call of the
// processing library as the tool makes it for a picture.
#include "cli/Commands.h"
#include "cli/Options.h"
#include "cli/PictureOptions.h"
#include "cli/PrinterOptions.h"

#include "imaging/Bitmap.h"
#include "imaging/BmpConvert.h"
#include "imaging/ImgError.h"
#include "imaging/ImgFile.h"
#include "imgproc/LevelSliders.h"
#include "imgproc/vrnlogo.h"
#include "tool/Pipeline.h"
#include "tool/ToolState.h"
#include "tool/ToolStrings.h"

#include <QCommandLineParser>

#include <algorithm>
#include <array>
#include <cstdio>

namespace vrn::cli {
namespace {

constexpr const char* kCommand = "convert";

struct ConvertOptions {
    QCommandLineOption output{{QStringLiteral("o"), QStringLiteral("output")},
                              Vrnl::tr("The result: a BMP file (may name SOURCE), or with --key a "
                                       "command file (.bin)."),
                              QStringLiteral("OUT")};
    QCommandLineOption width{QStringLiteral("width"),
                             Vrnl::tr("Result width in dots (default: the source's)."), QStringLiteral("W")};
    QCommandLineOption height{QStringLiteral("height"),
                              Vrnl::tr("Result height in dots (default: the source's)."), QStringLiteral("H")};
    QCommandLineOption inks{QStringLiteral("inks"),
                            Vrnl::tr("1 or 2 inks (default: the number of --colours, else 1)."),
                            QStringLiteral("1|2")};
    QCommandLineOption colours{QStringLiteral("colours"),
                               Vrnl::tr("Ink colours Black, Red, Green, Blue (default Black, or Black,Red)."),
                               QStringLiteral("C1[,C2]")};
    QCommandLineOption method{QStringLiteral("method"),
                              Vrnl::tr("0 grey levels, 1 ordered dither, 2 error diffusion (default 0)."),
                              QStringLiteral("0|1|2")};
    QCommandLineOption levels{QStringLiteral("levels"),
                              Vrnl::tr("Tone levels 1..5 of red, green, blue (default 3,3,3)."),
                              QStringLiteral("R,G,B")};
    QCommandLineOption attach{QStringLiteral("attach"),
                              Vrnl::tr("Colour per brightness level: auto, or manual: with eight slider "
                                       "positions from dark to bright (0 1st colour, 1 2nd colour, "
                                       "2 white; one ink: 0 ink, 1 or 2 white). Manual works with method 0."),
                              QStringLiteral("auto|manual:P1,..,P8")};
    QCommandLineOption table{QStringLiteral("table"),
                             Vrnl::tr("The eight raw level-table entries (decimal or 0x-hex); implies "
                                      "manual attachment unless --attach is given."),
                             QStringLiteral("E0,..,E7")};

    // The tool's selections; any of them (or a logo file as SOURCE) prepares the printer
    // picture as the tool does.
    QCommandLineOption defs{QStringLiteral("defs"),
                            Vrnl::tr("Folder of the printer definition files (*.DEF)."), QStringLiteral("DIR")};
    QCommandLineOption printer{QStringLiteral("printer"),
                               Vrnl::tr("Printer model by its definition name (default: the first)."),
                               QStringLiteral("NAME")};
    QCommandLineOption paper{QStringLiteral("paper"),
                             Vrnl::tr("Paper width item of the definition, e.g. 80mm."), QStringLiteral("TEXT")};
    QCommandLineOption resolution{QStringLiteral("resolution"),
                                  Vrnl::tr("Resolution of the definition in dots per inch."),
                                  QStringLiteral("DPI")};
    QCommandLineOption first{QStringLiteral("first"), Vrnl::tr("1st colour item of the definition."),
                             QStringLiteral("COLOUR")};
    QCommandLineOption second{QStringLiteral("second"),
                              Vrnl::tr("2nd colour item of the definition (None for one ink)."),
                              QStringLiteral("COLOUR")};
    QCommandLineOption monochrome = MonochromeOption();
    QCommandLineOption fit{QStringLiteral("fit"), Vrnl::tr("Fit the picture to the paper's width.")};
    QCommandLineOption key{QStringLiteral("key"),
                           Vrnl::tr("Write the command file that registers the picture under this "
                                    "two-character NV graphics key."),
                           QStringLiteral("XY")};

    void addTo(QCommandLineParser& parser) const
    {
        parser.addOptions({output, width, height, inks, colours, method, levels, attach, table, defs, printer,
                           paper, resolution, first, second, monochrome, fit, key});
        parser.addPositionalArgument(QStringLiteral("SOURCE"),
                                     Vrnl::tr("A .bmp, .rle or .jpg picture, or a .qlf logo file."));
    }

    bool writesCommandFile(const QCommandLineParser& parser) const
    {
        return parser.isSet(key) || parser.value(output).endsWith(QLatin1String(".bin"), Qt::CaseInsensitive);
    }

    bool preparesForPrinter(const QCommandLineParser& parser) const
    {
        if (writesCommandFile(parser))
            return true;
        for (const QCommandLineOption* option : {&defs, &printer, &paper, &resolution, &first, &second,
                                                 &monochrome, &fit})
            if (parser.isSet(*option))
                return true;
        const QStringList positional = parser.positionalArguments();
        return positional.size() == 1 && ImgFileType(LocalPath(positional.first()).constData()) == IMG_FILE_LOGO;
    }

    // Options of the single library call that have no place in the tool's preparation.
    std::optional<QString> lowLevelOptionSet(const QCommandLineParser& parser) const
    {
        for (const QCommandLineOption* option : {&width, &height, &inks, &colours, &table})
            if (parser.isSet(*option))
                return Vrnl::tr("--%1 does not go with the printer options or a logo file")
                    .arg(option->names().last());
        return std::nullopt;
    }
};

// Everything the library call needs; `params.colours` points into `colours`.
struct Conversion {
    QByteArray source, output;
    std::array<std::uint32_t, 2> colours{0x00000000, 0x000000FF};
    ImgProcParams3 params{};
};

std::optional<QString> ReadInt(const QCommandLineParser& parser, const QCommandLineOption& option,
                               std::int32_t& value)
{
    if (!parser.isSet(option))
        return std::nullopt;
    const auto number = ParseNumber(parser.value(option));
    if (!number || *number < INT32_MIN || *number > INT32_MAX)
        return Vrnl::tr("--%1 wants a number, not '%2'").arg(option.names().last(), parser.value(option));
    value = static_cast<std::int32_t>(*number);
    return std::nullopt;
}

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

std::optional<QString> ReadLevels(const QCommandLineParser& parser, const ConvertOptions& o, Conversion& c)
{
    c.params.redLevel = c.params.greenLevel = c.params.blueLevel = 3;
    if (!parser.isSet(o.levels))
        return std::nullopt;
    const auto levels = ParseNumberList(parser.value(o.levels), 3);
    if (!levels)
        return Vrnl::tr("--levels wants three numbers R,G,B");
    // Out-of-range values go through, so that the library's own check answers them.
    c.params.redLevel = static_cast<std::int32_t>((*levels)[0]);
    c.params.greenLevel = static_cast<std::int32_t>((*levels)[1]);
    c.params.blueLevel = static_cast<std::int32_t>((*levels)[2]);
    return std::nullopt;
}

std::optional<QString> ReadAttachment(const QCommandLineParser& parser, const ConvertOptions& o, Conversion& c)
{
    for (int i = 0; i < kLevelSliderCount; ++i)
        c.params.levelTable[i] = kDefaultLevelTable[i];
    c.params.attachMode = 0;
    const QString attach = parser.value(o.attach);
    const bool manual = attach.startsWith(QLatin1String("manual:"), Qt::CaseInsensitive);
    if (parser.isSet(o.attach) && !manual && attach.compare(QLatin1String("auto"), Qt::CaseInsensitive) != 0)
        return Vrnl::tr("--attach is auto or manual:P1,..,P8");
    if (manual && parser.isSet(o.table))
        return Vrnl::tr("give either --attach manual: or --table, not both");

    if (manual) {
        const auto positions = ParseNumberList(attach.mid(7), kLevelSliderCount);
        if (!positions)
            return Vrnl::tr("--attach manual: wants eight slider positions");
        const bool monochrome = c.params.inkCount == 1;
        for (int i = 0; i < kLevelSliderCount; ++i) {
            const std::int64_t position = (*positions)[i];
            if (position < 0 || position > 2)
                return Vrnl::tr("slider positions are 0, 1 or 2");
            c.params.levelTable[i] = LevelTableEntryForSlider(static_cast<int>(position), monochrome);
        }
        c.params.attachMode = 1;
    }
    if (parser.isSet(o.table)) {
        const auto entries = ParseNumberList(parser.value(o.table), kLevelSliderCount);
        if (!entries)
            return Vrnl::tr("--table wants eight entries");
        for (int i = 0; i < kLevelSliderCount; ++i) {
            if ((*entries)[i] < 0 || (*entries)[i] > 0xFFFF)
                return Vrnl::tr("level-table entries are 16-bit values");
            c.params.levelTable[i] = static_cast<std::uint16_t>((*entries)[i]);
        }
        c.params.attachMode = parser.isSet(o.attach) ? 0 : 1;
    }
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

// The width and height a BMP or RLE source loads as, from its 54 header bytes alone, so that a
// large picture is not read twice; false for anything the header does not settle.
bool SizeFromBmpHeader(const char* path, std::int32_t& width, std::int32_t& height)
{
    const int type = ImgFileType(path);
    if (type != IMG_FILE_BMP && type != IMG_FILE_RLE)
        return false;
    std::uint8_t bytes[kHeaderSize];
    std::FILE* file = std::fopen(path, "rb");
    if (!file)
        return false;
    const bool read = std::fread(bytes, 1, sizeof bytes, file) == sizeof bytes;
    std::fclose(file);
    const BitmapHeader header = read ? ReadBitmapHeader(bytes, sizeof bytes) : BitmapHeader{};
    if (!header.valid || header.width <= 0 || header.height == 0)
        return false;
    width = header.width;
    height = static_cast<std::int32_t>(BmpRowCount(header));
    return true;
}

// The source's own size stands in for a size that was not given.
int FillSourceSize(Conversion& c, bool needWidth, bool needHeight)
{
    if (!needWidth && !needHeight)
        return IMG_OK;
    std::int32_t width = 0, height = 0;
    if (!SizeFromBmpHeader(c.source.constData(), width, height)) {
        ImgSetLastError(IMG_OK);
        const Bitmap picture = ImgLoad(c.source.constData());
        if (!picture)
            return ImgGetLastError() != IMG_OK ? ImgGetLastError() : ERR_MEMORY;
        const BitmapHeader header = ReadBitmapHeader(picture);
        width = header.width;
        height = header.height;
    }
    if (needWidth)
        c.params.width = width;
    if (needHeight)
        c.params.height = height;
    return IMG_OK;
}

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

int RunPrinterConversion(const QCommandLineParser& parser, const ConvertOptions& o)
{
    const QStringList positional = parser.positionalArguments();
    if (positional.size() != 1)
        return UsageError(kCommand, Vrnl::tr("give exactly one SOURCE picture or logo file"));
    if (!parser.isSet(o.output))
        return UsageError(kCommand, Vrnl::tr("give the result file with -o OUT.bmp"));
    if (o.writesCommandFile(parser) && !parser.isSet(o.key))
        return UsageError(kCommand, Vrnl::tr("a command file needs the key: --key XY"));
    if (auto error = o.lowLevelOptionSet(parser))
        return UsageError(kCommand, *error);

    ToolState state;
    SetToolDefaults(state);
    int monochromeColourIndex = 0;
    if (auto error = SelectPrinter(parser, o, state))
        return state.definitions.empty() ? kExitFailure : UsageError(kCommand, *error);
    if (auto error = SelectConversion(parser, o, state, monochromeColourIndex))
        return UsageError(kCommand, *error);
    if (!BuildTemporaryPaths(state))
        return Fail(kCommand, Vrnl::tr("no private temporary folder"));
    const TemporaryPictures cleanup(state);
    if (auto error = TakeSource(positional.first(), state, monochromeColourIndex))
        return error->isEmpty() ? kExitFailure : UsageError(kCommand, *error);
    if (o.writesCommandFile(parser))
        return RegisterUnderKey(state, parser.value(o.key), parser.value(o.output));

    const Bitmap picture = PreparePrintImage(state);
    if (!picture) {
        ShowMessage(PreparationFailureMessage());
        return kExitFailure;
    }
    const QByteArray output = LocalPath(parser.value(o.output));
    if (ImgWriteFile(output.constData(), picture.size(), picture.data()) != IMG_OK)
        return Fail(kCommand, ImageResultText(ERR_WRITE));
    return kExitSuccess;
}

}  // namespace

int RunConvert(const QStringList& arguments)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(Vrnl::tr("Turns a picture into the printer's 1-ink or 2-ink BMP, or with --key "
                                              "into the command file that registers it."));
    const ConvertOptions options;
    options.addTo(parser);
    if (const auto status = ParseArguments(parser, kCommand, "SOURCE -o OUT.bmp", arguments))
        return *status;
    if (options.preparesForPrinter(parser))
        return RunPrinterConversion(parser, options);

    Conversion conversion;
    if (const auto error = ReadConversion(parser, options, conversion))
        return UsageError(kCommand, *error);
    if (const int code = FillSourceSize(conversion, !parser.isSet(options.width), !parser.isSet(options.height)))
        return Fail(kCommand, ImageResultText(code));

    const int code = VRNLogoImgProc3(conversion.source.constData(), &conversion.params,
                                     conversion.output.constData());
    if (code != VRNLOGO_OK)
        return Fail(kCommand, ImageResultText(code));
    return kExitSuccess;
}

}  // namespace vrn::cli
