#pragma once
// The options of `vrnl convert` and the option readers its two ways share: the single call of
// the processing library, which the program makes itself, and the preparation for a printer
// definition, which lives in the commands module (see CommandsModule.h).

#include "cli/Options.h"
#include "imgproc/vrnlogo.h"

#include <QByteArray>
#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QString>
#include <QStringList>

#include <array>
#include <cstdint>
#include <optional>

namespace vrn::cli {

constexpr const char* kConvertCommand = "convert";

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
    QCommandLineOption method = MethodOption();
    QCommandLineOption levels = LevelsOption();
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

    void addTo(QCommandLineParser& parser) const;
    bool writesCommandFile(const QCommandLineParser& parser) const;
    // Any of the tool's selections, or a logo file as SOURCE.
    bool preparesForPrinter(const QCommandLineParser& parser) const;
    // Options of the single library call that have no place in the tool's preparation.
    std::optional<QString> lowLevelOptionSet(const QCommandLineParser& parser) const;
};

// Parses the words after "convert" with the command's description and options; the exit
// status to end with after the help or a parse error, else nothing.
std::optional<int> ParseConvertArguments(QCommandLineParser& parser, const ConvertOptions& options,
                                         const QStringList& arguments);

// Everything the library call needs; `params.colours` points into `colours`.
struct Conversion {
    QByteArray source, output;
    std::array<std::uint32_t, 2> colours{0x00000000, 0x000000FF};
    ImgProcParams3 params{};
};

// --NAME as a 32-bit number into `value` when it is given; an error text when it is no number.
std::optional<QString> ReadInt(const QCommandLineParser& parser, const QCommandLineOption& option,
                               std::int32_t& value);
// --levels into the library's parameters (3,3,3 when it is not given).
std::optional<QString> ReadLevels(const QCommandLineParser& parser, const ConvertOptions& o, Conversion& c);
// --attach and --table into the level table and the attach mode; needs the ink count.
std::optional<QString> ReadAttachment(const QCommandLineParser& parser, const ConvertOptions& o, Conversion& c);

}  // namespace vrn::cli
