// vrnl convert: one call of the processing library, as the tool makes it for a picture.
#include "cli/Commands.h"
#include "cli/Options.h"

#include "imaging/Bitmap.h"
#include "imaging/ImgError.h"
#include "imaging/ImgFile.h"
#include "imgproc/LevelSliders.h"
#include "imgproc/vrnlogo.h"

#include <QCommandLineParser>

#include <array>

namespace vrn::cli {
namespace {

constexpr const char* kCommand = "convert";

struct ConvertOptions {
    QCommandLineOption output{{QStringLiteral("o"), QStringLiteral("output")},
                              QStringLiteral("The result BMP file (may name SOURCE)."), QStringLiteral("OUT")};
    QCommandLineOption width{QStringLiteral("width"),
                             QStringLiteral("Result width in dots (default: the source's)."), QStringLiteral("W")};
    QCommandLineOption height{QStringLiteral("height"),
                              QStringLiteral("Result height in dots (default: the source's)."), QStringLiteral("H")};
    QCommandLineOption inks{QStringLiteral("inks"),
                            QStringLiteral("1 or 2 inks (default: the number of --colours, else 1)."),
                            QStringLiteral("1|2")};
    QCommandLineOption colours{QStringLiteral("colours"),
                               QStringLiteral("Ink colours Black, Red, Green, Blue (default Black, or Black,Red)."),
                               QStringLiteral("C1[,C2]")};
    QCommandLineOption method{QStringLiteral("method"),
                              QStringLiteral("0 grey levels, 1 ordered dither, 2 error diffusion (default 0)."),
                              QStringLiteral("0|1|2")};
    QCommandLineOption levels{QStringLiteral("levels"),
                              QStringLiteral("Tone levels 1..5 of red, green, blue (default 3,3,3)."),
                              QStringLiteral("R,G,B")};
    QCommandLineOption attach{QStringLiteral("attach"),
                              QStringLiteral("Colour per brightness level: auto, or manual: with eight slider "
                                             "positions from dark to bright (0 1st colour, 1 2nd colour, "
                                             "2 white; one ink: 0 ink, 1 or 2 white). Manual works with method 0."),
                              QStringLiteral("auto|manual:P1,..,P8")};
    QCommandLineOption table{QStringLiteral("table"),
                             QStringLiteral("The eight raw level-table entries (decimal or 0x-hex); implies "
                                            "manual attachment unless --attach is given."),
                             QStringLiteral("E0,..,E7")};

    void addTo(QCommandLineParser& parser) const
    {
        parser.addOptions({output, width, height, inks, colours, method, levels, attach, table});
        parser.addPositionalArgument(QStringLiteral("SOURCE"), QStringLiteral("A .bmp, .rle or .jpg picture."));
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
        return QStringLiteral("--%1 wants a number, not '%2'").arg(option.names().last(), parser.value(option));
    value = static_cast<std::int32_t>(*number);
    return std::nullopt;
}

std::optional<QString> ReadInks(const QCommandLineParser& parser, const ConvertOptions& o, Conversion& c)
{
    int colourCount = 0;
    if (parser.isSet(o.colours)) {
        const QStringList names = parser.value(o.colours).split(QLatin1Char(','));
        if (names.size() > 2)
            return QStringLiteral("--colours takes one or two colours");
        for (const QString& name : names) {
            const auto colour = ParseColourName(name);
            if (!colour)
                return QStringLiteral("unknown colour '%1' (Black, Red, Green or Blue)").arg(name);
            c.colours[colourCount++] = *colour;
        }
    }
    c.params.inkCount = colourCount > 0 ? colourCount : 1;
    if (parser.isSet(o.inks)) {
        const QString inks = parser.value(o.inks);
        if (inks != QLatin1String("1") && inks != QLatin1String("2"))
            return QStringLiteral("--inks is 1 or 2");
        c.params.inkCount = inks.toInt();
        if (colourCount != 0 && colourCount != c.params.inkCount)
            return QStringLiteral("--colours names %1 colour(s) for %2 ink(s)").arg(colourCount).arg(c.params.inkCount);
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
        return QStringLiteral("--levels wants three numbers R,G,B");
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
        return QStringLiteral("--attach is auto or manual:P1,..,P8");
    if (manual && parser.isSet(o.table))
        return QStringLiteral("give either --attach manual: or --table, not both");

    if (manual) {
        const auto positions = ParseNumberList(attach.mid(7), kLevelSliderCount);
        if (!positions)
            return QStringLiteral("--attach manual: wants eight slider positions");
        const bool monochrome = c.params.inkCount == 1;
        for (int i = 0; i < kLevelSliderCount; ++i) {
            const std::int64_t position = (*positions)[i];
            if (position < 0 || position > 2)
                return QStringLiteral("slider positions are 0, 1 or 2");
            c.params.levelTable[i] = LevelTableEntryForSlider(static_cast<int>(position), monochrome);
        }
        c.params.attachMode = 1;
    }
    if (parser.isSet(o.table)) {
        const auto entries = ParseNumberList(parser.value(o.table), kLevelSliderCount);
        if (!entries)
            return QStringLiteral("--table wants eight entries");
        for (int i = 0; i < kLevelSliderCount; ++i) {
            if ((*entries)[i] < 0 || (*entries)[i] > 0xFFFF)
                return QStringLiteral("level-table entries are 16-bit values");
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
        return QStringLiteral("give exactly one SOURCE picture");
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

// The source's own size stands in for a size that was not given.
int FillSourceSize(Conversion& c, bool needWidth, bool needHeight)
{
    if (!needWidth && !needHeight)
        return IMG_OK;
    ImgSetLastError(IMG_OK);
    const Bitmap picture = ImgLoad(c.source.constData());
    if (!picture)
        return ImgGetLastError() != IMG_OK ? ImgGetLastError() : ERR_MEMORY;
    const BitmapHeader header = ReadBitmapHeader(picture);
    if (needWidth)
        c.params.width = header.width;
    if (needHeight)
        c.params.height = header.height;
    return IMG_OK;
}

}  // namespace

int RunConvert(const QStringList& arguments)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Turns a picture into the printer's 1-ink or 2-ink BMP."));
    const ConvertOptions options;
    options.addTo(parser);
    if (const auto status = ParseArguments(parser, kCommand, "SOURCE -o OUT.bmp", arguments))
        return *status;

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
