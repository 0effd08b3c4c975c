// vrnl convert: what the tool's "Print to file..." writes, prepared for a printer definition
// from a picture or a logo file - the printer picture as BMP, or with a key (or a .bin output)
// the command file that registers it; or, with the low-level options only, one call of the
// processing library as the tool makes it for a picture. That call is made here, with Qt Core
// and the library alone; the preparation for a printer is the commands module's.
#include "cli/Commands.h"
#include "cli/CommandsModule.h"
#include "cli/ConvertOptions.h"
#include "cli/Options.h"

#include "imaging/Bitmap.h"
#include "imaging/BmpConvert.h"
#include "imaging/ImgError.h"
#include "imaging/ImgFile.h"
#include "imgproc/vrnlogo.h"

#include <QCommandLineParser>

#include <cstdio>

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
    if (const int code = FillSourceSize(conversion, !parser.isSet(options.width), !parser.isSet(options.height)))
        return Fail(kConvertCommand, ImageResultText(code));

    const int code = VRNLogoImgProc3(conversion.source.constData(), &conversion.params,
                                     conversion.output.constData());
    if (code != VRNLOGO_OK)
        return Fail(kConvertCommand, ImageResultText(code));
    return kExitSuccess;
}

}  // namespace vrn::cli
