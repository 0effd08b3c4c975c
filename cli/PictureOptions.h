#pragma once
// The conversion options of vrnl's printer subcommands that prepare a picture (register,
// testprint): the main dialog's controls as options, and the source set into the tool state.

#include "cli/Options.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QString>

#include <functional>
#include <optional>

namespace vrn {
struct ToolState;
}

namespace vrn::cli {

// --monochrome when it is given: ticks the state's Monochrome box and sets `inkIndex` to the
// selected model's ink it names (0 the 1st colour, 1 the 2nd), by number or by colour name. An
// error text when the model has no such ink.
std::optional<QString> ReadMonochrome(const QCommandLineParser& parser, const QCommandLineOption& option,
                                      ToolState& state, int& inkIndex);

struct PictureOptions {
    QCommandLineOption fit{QStringLiteral("fit"), Vrnl::tr("Fit the picture to the paper's width.")};
    QCommandLineOption method = MethodOption();
    QCommandLineOption levels = LevelsOption();
    QCommandLineOption monochrome = MonochromeOption();
    QCommandLineOption paper{QStringLiteral("paper"), Vrnl::tr("Paper width item, e.g. 80mm."),
                             QStringLiteral("ITEM")};
    QCommandLineOption resolution{QStringLiteral("resolution"), Vrnl::tr("Resolution in dpi."),
                                  QStringLiteral("DPI")};

    void addTo(QCommandLineParser& parser) const;
};

// Selects paper and resolution, sets the conversion controls and the source picture; run
// after ApplyPrinterOptions. An error text when an option cannot be followed; an empty one
// when the source could not be read (its message already shown).
std::optional<QString> ApplyPictureOptions(const QCommandLineParser& parser, const PictureOptions& options,
                                           const QString& source, ToolState& state);

// The source as the dialog's source change takes it: a picture by its type, a logo file's
// objects loaded with the current settings and the first object selected. Needs the temporary
// paths. An error text when SOURCE is of no known type; an empty one when the logo file
// could not be read (its message already shown).
std::optional<QString> TakeSource(const QString& source, ToolState& state, int monochromeColourIndex);

// A printer subcommand that converts one SOURCE: the printer and picture options plus
// `extraOptions` are parsed and applied, then `operation` runs on the prepared state and
// returns the exit status; the temporary pictures are removed afterwards.
using PictureOperation = std::function<int(const QCommandLineParser& parser, ToolState& state)>;
int RunPictureCommand(const char* command, const char* syntax, const QStringList& arguments,
                      const QList<QCommandLineOption>& extraOptions, const PictureOperation& operation);

}  // namespace vrn::cli
