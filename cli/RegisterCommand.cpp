// vrnl register: converts a picture or logo file as the tool does and stores it in the
// printer's NV graphics memory under a key, refusing a key the printer already holds unless
// --replace is given; with -o it writes the same command bytes into a command file instead,
// without contacting the printer; with --hosts it registers on every listed network printer.
#include "cli/Commands.h"
#include "cli/Options.h"
#include "cli/PictureOptions.h"
#include "cli/PrinterOptions.h"
#include "cli/Rollout.h"

#include "printer/NvDialogs.h"
#include "printer/NvGraphics.h"
#include "printer/PrinterPort.h"
#include "tool/Pipeline.h"
#include "tool/ToolState.h"
#include "tool/ToolStrings.h"

namespace vrn::cli {
namespace {

constexpr const char* kCommand = "register";

// The picture is converted once; every printer then gets its own copy of it, since
// registering turns the rows over in place.
int RegisterOnPrinters(ToolState& state, const QString& keyText, HeldKey heldKey, const RolloutPlan& plan)
{
    NvKey key;
    if (!ValidateKeyText(keyText.toStdString(), key))
        return kExitFailure;  // as for one printer: the key dialog's refusal
    const Bitmap picture = PreparePrintImage(state);
    if (picture.empty()) {
        ShowMessage(IDS_NO_MEMORY);
        return kExitFailure;
    }
    const NvJob job = NvJobFromToolState(state);
    const auto registerCopy = [&picture, &job](PrinterPort& port, NvKey key) {
        return RegisterNvGraphicsPicture(port, ByteBlock::copyOf(picture.data(), picture.size()), job, key);
    };
    return RunRollout(
        kCommand, plan, PortRequestFromToolState(state),
        [&](const PortRequest& printer) {
            return DoneOrFailed(RegisterUnderFreeKey(printer, key, heldKey, registerCopy));
        },
        QJsonObject{{QStringLiteral("key"), keyText}});
}

}  // namespace

int RunRegister(const QStringList& arguments)
{
    const QCommandLineOption key(QStringLiteral("key"), Vrnl::tr("The two-character NV graphics key."),
                                 QStringLiteral("XY"));
    const QCommandLineOption output({QStringLiteral("o"), QStringLiteral("output")},
                                    Vrnl::tr("Write a command file instead of registering in the printer."),
                                    QStringLiteral("OUT.bin"));
    const QCommandLineOption replace(QStringLiteral("replace"),
                                     Vrnl::tr("Delete the graphics a printer holds under the key first, "
                                              "instead of refusing the key."));
    const PrinterOptions printerOptions;
    const RolloutOptions rolloutOptions;
    return RunPictureCommand(
        kCommand, "SOURCE --key XY", arguments,
        {key, output, replace, rolloutOptions.hosts, rolloutOptions.jobs, rolloutOptions.report},
        [&](const QCommandLineParser& parser, ToolState& state) {
            if (!parser.isSet(key))
                return UsageError(kCommand, Vrnl::tr("--key XY is required"));
            const HeldKey heldKey = parser.isSet(replace) ? HeldKey::Replace : HeldKey::Refuse;
            std::optional<RolloutPlan> plan;
            if (auto error = ReadRolloutPlan(parser, rolloutOptions, printerOptions, plan))
                return UsageError(kCommand, *error);
            if (!plan)
                return RegisterUnderKey(state, parser.value(key), parser.value(output), heldKey);
            if (parser.isSet(output))
                return UsageError(kCommand, Vrnl::tr("-o writes one command file; it does not go with --hosts"));
            return RegisterOnPrinters(state, parser.value(key), heldKey, *plan);
        });
}

}  // namespace vrn::cli
