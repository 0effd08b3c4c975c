// vrnl register: converts a picture or logo file as the tool does and stores it in the
// printer's NV graphics memory under a key, refusing a key the printer already holds; with -o
// it writes the same command bytes into a command file instead, without contacting the printer.
#include "cli/Commands.h"
#include "cli/Options.h"
#include "cli/PictureOptions.h"
#include "cli/PrinterOptions.h"

namespace vrn::cli {

int RunRegister(const QStringList& arguments)
{
    constexpr const char* kCommand = "register";
    const QCommandLineOption key(QStringLiteral("key"), QStringLiteral("The two-character NV graphics key."),
                                 QStringLiteral("XY"));
    const QCommandLineOption output({QStringLiteral("o"), QStringLiteral("output")},
                                    QStringLiteral("Write a command file instead of registering in the printer."),
                                    QStringLiteral("OUT.bin"));
    return RunPictureCommand(kCommand, "SOURCE --key XY", arguments, {key, output},
                             [&](const QCommandLineParser& parser, ToolState& state) {
                                 if (!parser.isSet(key))
                                     return UsageError(kCommand, QStringLiteral("--key XY is required"));
                                 return RegisterUnderKey(state, parser.value(key), parser.value(output));
                             });
}

}  // namespace vrn::cli
