/*
 * Registers vrnl convert's options on a parser, decides from the parsed options whether a run is a
 * plain library conversion or a preparation for a printer, and reads the low-level options into a
 * Conversion's parameters. preparesForPrinter chooses the printer path when a command file is
 * wanted, when any printer option is set, or when the single source is a logo file.
 * lowLevelOptionSet names the first option that does not go with that path. ReadLevels and
 * ReadAttachment set their defaults before looking at their options, so their results stand even
 * when the options are absent.
 */
#include "cli/ConvertOptions.h"

#include "imaging/ImgFile.h"
#include "imgproc/LevelSliders.h"

namespace vrn::cli {

void ConvertOptions::addTo(QCommandLineParser& parser) const
{
    parser.addOptions({output, width, height, inks, colours, method, levels, attach, table, defs, printer,
                       paper, resolution, first, second, monochrome, fit, key});
    parser.addPositionalArgument(QStringLiteral("SOURCE"),
                                 Vrnl::tr("A .bmp, .rle or .jpg picture, or a .qlf logo file."));
}

bool ConvertOptions::writesCommandFile(const QCommandLineParser& parser) const
{
    // A command file is wanted with --key, or with an output ending in .bin in any letter case,
    // such as LOGO.BIN.
    return parser.isSet(key) || parser.value(output).endsWith(QLatin1String(".bin"), Qt::CaseInsensitive);
}

bool ConvertOptions::preparesForPrinter(const QCommandLineParser& parser) const
{
    if (writesCommandFile(parser))
        return true;
    for (const QCommandLineOption* option : {&defs, &printer, &paper, &resolution, &first, &second,
                                             &monochrome, &fit})
        if (parser.isSet(*option))
            return true;
    const QStringList positional = parser.positionalArguments();
    // The source's file type decides the last case, so a logo-file source goes to the printer path
    // without any printer option.
    return positional.size() == 1 && ImgFileType(LocalPath(positional.first()).constData()) == IMG_FILE_LOGO;
}

std::optional<QString> ConvertOptions::lowLevelOptionSet(const QCommandLineParser& parser) const
{
    // The options are checked in this order, so the message names the first one that is set, using
    // its last listed name.
    for (const QCommandLineOption* option : {&width, &height, &inks, &colours, &table})
        if (parser.isSet(*option))
            return Vrnl::tr("--%1 does not go with the printer options or a logo file")
                .arg(option->names().last());
    return std::nullopt;
}

std::optional<int> ParseConvertArguments(QCommandLineParser& parser, const ConvertOptions& options,
                                         const QStringList& arguments)
{
    parser.setApplicationDescription(Vrnl::tr("Turns a picture into the printer's 1-ink or 2-ink BMP, or with --key into the command file "
                                              "that registers it."));
    options.addTo(parser);
    return ParseArguments(parser, kConvertCommand, "SOURCE -o OUT.bmp", arguments);
}

std::optional<QString> ReadInt(const QCommandLineParser& parser, const QCommandLineOption& option,
                               std::int32_t& value)
{
    if (!parser.isSet(option))
        return std::nullopt;
    const auto number = ParseNumber(parser.value(option));
    // ParseNumber gives a wide value; anything outside the int32 range is refused like a
    // non-number. An option that is not set leaves value untouched.
    if (!number || *number < INT32_MIN || *number > INT32_MAX)
        return Vrnl::tr("--%1 wants a number, not '%2'").arg(option.names().last(), parser.value(option));
    value = static_cast<std::int32_t>(*number);
    return std::nullopt;
}

std::optional<QString> ReadLevels(const QCommandLineParser& parser, const ConvertOptions& o, Conversion& c)
{
    // Each channel defaults to 3 when --levels is absent.
    c.params.redLevel = c.params.greenLevel = c.params.blueLevel = 3;
    if (!parser.isSet(o.levels))
        return std::nullopt;
    // Exactly three numbers are needed, in the order red, green, blue.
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
    // The table is reset to kDefaultLevelTable and the mode to 0, so without --attach and --table
    // these defaults stand.
    for (int i = 0; i < kLevelSliderCount; ++i)
        c.params.levelTable[i] = kDefaultLevelTable[i];
    c.params.attachMode = 0;
    const QString attach = parser.value(o.attach);
    // The prefix is matched without regard to case; mid(7) below skips its seven characters.
    const bool manual = attach.startsWith(QLatin1String("manual:"), Qt::CaseInsensitive);
    // Apart from manual:, only auto in any case is accepted, and auto leaves the mode at 0.
    if (parser.isSet(o.attach) && !manual && attach.compare(QLatin1String("auto"), Qt::CaseInsensitive) != 0)
        return Vrnl::tr("--attach is auto or manual:P1,..,P8");
    if (manual && parser.isSet(o.table))
        return Vrnl::tr("give either --attach manual: or --table, not both");

    if (manual) {
        const auto positions = ParseNumberList(attach.mid(7), kLevelSliderCount);
        if (!positions)
            return Vrnl::tr("--attach manual: wants eight slider positions");
        // inkCount must already be read, as ReadConversion runs ReadInks first, because each table
        // entry is chosen with the ink count.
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
        // --table together with --attach auto keeps mode 0; --table alone selects mode 1, as
        // manual: does.
        c.params.attachMode = parser.isSet(o.attach) ? 0 : 1;
    }
    return std::nullopt;
}

}  // namespace vrn::cli
