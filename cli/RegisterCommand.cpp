// vrnl register: converts a picture as the tool does and stores it in the printer's NV
// graphics memory under a key, refusing a key the printer already holds; with -o it writes
// the same command bytes into a command file instead, without contacting the printer.
#include "cli/Commands.h"
#include "cli/Options.h"
#include "cli/PictureOptions.h"
#include "cli/PrinterOptions.h"

#include "printer/NvDialogs.h"
#include "tool/ToolState.h"

namespace vrn::cli {

int RunRegister(const QStringList& arguments)
{
    constexpr const char* kCommand = "register";
    QCommandLineParser parser;
    PrinterOptions printerOptions;
    PictureOptions pictureOptions;
    const QCommandLineOption key(QStringLiteral("key"), QStringLiteral("The two-character NV graphics key."),
                                 QStringLiteral("XY"));
    const QCommandLineOption output({QStringLiteral("o"), QStringLiteral("output")},
                                    QStringLiteral("Write a command file instead of registering in the printer."),
                                    QStringLiteral("OUT.bin"));
    printerOptions.addTo(parser);
    pictureOptions.addTo(parser);
    parser.addOptions({key, output});
    parser.addPositionalArgument(QStringLiteral("SOURCE"), QStringLiteral("A .bmp, .rle or .jpg picture."));
    if (auto status = ParseArguments(parser, kCommand, "SOURCE --key XY", arguments))
        return *status;
    if (parser.positionalArguments().size() != 1)
        return UsageError(kCommand, QStringLiteral("give exactly one SOURCE"));
    if (!parser.isSet(key))
        return UsageError(kCommand, QStringLiteral("--key XY is required"));
    ToolState state;
    SetToolDefaults(state);
    if (auto error = ApplyPrinterOptions(parser, printerOptions, state))
        return UsageError(kCommand, *error);
    if (auto error = ApplyPictureOptions(parser, pictureOptions, parser.positionalArguments().at(0), state))
        return UsageError(kCommand, *error);
    if (parser.isSet(output)) {
        state.printToFile = 1;
        state.outputPath = LocalPath(parser.value(output)).toStdString();
    }
    const bool registered = ExecuteKeyIn(state, parser.value(key).toStdString());
    DeleteTemporaryFiles(state);
    return registered ? kExitSuccess : kExitFailure;
}

}  // namespace vrn::cli
