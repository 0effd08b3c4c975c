// vrnl decode: draws what a command file defines (or prints) as a PNG picture.
#include "cli/Commands.h"
#include "cli/Options.h"

#include "printer/NvRender.h"

#include <QCommandLineParser>
#include <QFile>

namespace vrn::cli {

int RunDecode(const QStringList& arguments)
{
    constexpr const char* kCommand = "decode";
    QCommandLineParser parser;
    const QCommandLineOption output({QStringLiteral("o"), QStringLiteral("output")},
                                    Vrnl::tr("The PNG picture to write."), QStringLiteral("OUT.png"));
    parser.addOption(output);
    parser.addPositionalArgument(QStringLiteral("FILE"), Vrnl::tr("A printer command file (.bin)."));
    // Handles --help and parse errors itself, giving the status to exit with; otherwise the checks
    // below run.
    if (auto status = ParseArguments(parser, kCommand, "FILE", arguments))
        return *status;
    if (parser.positionalArguments().size() != 1)
        return UsageError(kCommand, Vrnl::tr("give exactly one FILE"));
    if (!parser.isSet(output))
        return UsageError(kCommand, Vrnl::tr("-o OUT.png is required"));

    const QString path = parser.positionalArguments().at(0);
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return Fail(kCommand, Vrnl::tr("cannot read %1: %2").arg(path, file.errorString()));
    // The whole file is read into memory; an empty file is still handed to the renderer, which
    // judges it.
    const QByteArray bytes = file.readAll();
    QImage picture;
    std::string error;
    // On failure the renderer fills `error`, which is reported after the file's path.
    if (!RenderCommandFile(reinterpret_cast<const std::uint8_t*>(bytes.constData()),
                           static_cast<std::size_t>(bytes.size()), picture, error))
        return Fail(kCommand, QStringLiteral("%1: %2").arg(path, QString::fromStdString(error)));
    // The format is named outright, so the output name's suffix does not decide what is written.
    if (!picture.save(parser.value(output), "PNG"))
        return Fail(kCommand, Vrnl::tr("cannot write %1").arg(parser.value(output)));
    return kExitSuccess;
}

}  // namespace vrn::cli
