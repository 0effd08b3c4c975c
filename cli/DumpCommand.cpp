// vrnl dump: a logo file as JSON, read as the editor reads it, with each picture written as a
// BMP file beside the JSON. vrnl compose turns the JSON back into the same file.
#include "cli/Commands.h"
#include "cli/Options.h"

#include "imaging/ImgError.h"
#include "imaging/ImgFile.h"
#include "logo/LogoJson.h"
#include "platform/MessageSink.h"

#include <QCommandLineParser>
#include <QDir>
#include <QFileInfo>
#include <QJsonDocument>
#include <QSaveFile>

#include <cstdio>

namespace vrn::cli {
namespace {

constexpr const char* kCommand = "dump";

// The reader's messages, each on a line of its own that names the file.
void ReportReaderMessages(const QString& path, const RecordingMessageSink& messages)
{
    for (const Message& message : messages.messages())
        Fail(kCommand, QStringLiteral("%1: %2").arg(path, QString::fromStdString(message.text).replace(QLatin1Char('\n'), QLatin1Char(' '))));
}

bool WriteJson(const QString& path, const QJsonObject& json)
{
    const QByteArray text = QJsonDocument(json).toJson(QJsonDocument::Indented);
    if (path.isEmpty())
        return std::fwrite(text.constData(), 1, static_cast<std::size_t>(text.size()), stdout) ==
               static_cast<std::size_t>(text.size());
    QSaveFile file(path);
    // QSaveFile::commit would put the file in place even when its last flush fails.
    return file.open(QIODevice::WriteOnly) && file.write(text) == text.size() && file.flush() && file.commit();
}

}  // namespace

int RunDump(const QStringList& arguments)
{
    QCommandLineParser parser;
    const QCommandLineOption output({QStringLiteral("o"), QStringLiteral("output")},
                                    Vrnl::tr("Write the JSON to FILE.json instead of standard output; the "
                                             "pictures go beside it as NAME-1.bmp, NAME-2.bmp, ..."),
                                    QStringLiteral("FILE.json"));
    parser.addOption(output);
    parser.addPositionalArgument(QStringLiteral("FILE.qlf"), Vrnl::tr("The logo file."));
    if (auto status = ParseArguments(parser, kCommand, "FILE.qlf", arguments))
        return *status;
    if (parser.positionalArguments().size() != 1)
        return UsageError(kCommand, Vrnl::tr("give exactly one logo file"));
    const QString source = parser.positionalArguments().at(0);
    const QString jsonPath = parser.value(output);

    RecordingMessageSink messages;
    LogoReadResult read;
    {
        const ScopedMessageSink scope(messages);
        read = ReadLogoFile(source);
    }
    if (read.status != LogoReadStatus::Opened) {
        ReportReaderMessages(source, messages);
        if (read.status == LogoReadStatus::Truncated)
            Fail(kCommand, Vrnl::tr("%1: a record ends before the data it announces").arg(source));
        return kExitFailure;
    }

    // Without -o the JSON goes to standard output and the pictures to the current folder,
    // named after the logo file.
    const QFileInfo named(jsonPath.isEmpty() ? source : jsonPath);
    const QDir folder = jsonPath.isEmpty() ? QDir::current() : named.absoluteDir();
    const QString stem = named.completeBaseName();
    const std::vector<const CObElement*> objects = ObjectPointers(read.objects);
    const LogoJsonDump dump = LogoToJson(read.header, objects, [&stem](int number) {
        return QStringLiteral("%1-%2.bmp").arg(stem).arg(number);
    });
    for (const LogoJsonPicture& picture : dump.pictures) {
        const QString path = folder.filePath(picture.name);
        if (ImgWriteFile(LocalPath(path).constData(), picture.picture->size(), picture.picture->data()) != IMG_OK)
            return Fail(kCommand, Vrnl::tr("cannot write %1").arg(path));
    }
    if (!WriteJson(jsonPath, dump.json))
        return Fail(kCommand, Vrnl::tr("cannot write %1").arg(jsonPath.isEmpty() ? Vrnl::tr("the JSON") : jsonPath));
    // What the editor would open is written; the messages say what it would have complained
    // about, and the status that the file is not whole.
    ReportReaderMessages(source, messages);
    return messages.messages().empty() ? kExitSuccess : kExitFailure;
}

}  // namespace vrn::cli
