// vrnl testprint: converts a picture as the tool does and prints it once through the
// printer's print buffer.
#include "cli/Commands.h"
#include "cli/Options.h"
#include "cli/PictureOptions.h"
#include "cli/PrinterOptions.h"

#include "printer/NvGraphics.h"
#include "tool/ToolState.h"

namespace vrn::cli {

int RunTestPrint(const QStringList& arguments)
{
    constexpr const char* kCommand = "testprint";
    QCommandLineParser parser;
    PrinterOptions printerOptions;
    PictureOptions pictureOptions;
    printerOptions.addTo(parser);
    pictureOptions.addTo(parser);
    parser.addPositionalArgument(QStringLiteral("SOURCE"), QStringLiteral("A .bmp, .rle or .jpg picture."));
    if (auto status = ParseArguments(parser, kCommand, "SOURCE", arguments))
        return *status;
    if (parser.positionalArguments().size() != 1)
        return UsageError(kCommand, QStringLiteral("give exactly one SOURCE"));
    ToolState state;
    SetToolDefaults(state);
    if (auto error = ApplyPrinterOptions(parser, printerOptions, state))
        return UsageError(kCommand, *error);
    if (auto error = ApplyPictureOptions(parser, pictureOptions, parser.positionalArguments().at(0), state))
        return UsageError(kCommand, *error);
    const int printed = TestPrint(state);
    DeleteTemporaryFiles(state);
    return printed ? kExitSuccess : kExitFailure;
}

}  // namespace vrn::cli
