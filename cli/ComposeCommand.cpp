// vrnl compose: a logo file from its JSON form (what vrnl dump writes, or a template written
// by hand), with ${NAME} placeholders filled from --set values or, with --each, from every row
// of a table, one logo file per row.
#include "cli/Commands.h"
#include "cli/CsvTable.h"
#include "cli/Options.h"

#include "imaging/ImgFile.h"
#include "imaging/PictureInsertion.h"
#include "logo/LogoJson.h"

#include <QCommandLineParser>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonParseError>
#include <QSet>

#include <cstdio>

namespace vrn::cli {
namespace {

// Passed as the command name to ParseArguments, UsageError and Fail.
constexpr const char* kCommand = "compose";

// Reads path as JSON into json and returns an error text, or nullopt once json holds the file's
// top-level object; json is assigned only on success.
std::optional<QString> ReadTemplate(const QString& path, QJsonObject& json)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return Vrnl::tr("cannot read %1").arg(path);
    const QByteArray bytes = file.readAll();
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(bytes, &error);
    if (error.error != QJsonParseError::NoError) {
        const int line = static_cast<int>(bytes.left(error.offset).count('\n')) + 1;
        return QStringLiteral("%1:%2: %3").arg(path).arg(line).arg(error.errorString());
    }
    // Well-formed JSON that is an array or a scalar is refused too; only an object can be a
    // template.
    if (!document.isObject())
        return Vrnl::tr("%1 holds no JSON object").arg(path);
    json = document.object();
    return std::nullopt;
}

// Each --set must be NAME=VALUE with a non-empty NAME. Only the first '=' splits, so "a=b=c" gives
// a the value "b=c", and "=x" or a setting with no '=' is refused. A later --set of the same name
// replaces an earlier one.
std::optional<QString> ReadSetValues(const QStringList& settings, TemplateValues& values)
{
    for (const QString& setting : settings) {
        const qsizetype equals = setting.indexOf(QLatin1Char('='));
        if (equals <= 0)
            return Vrnl::tr("--set wants NAME=VALUE, not '%1'").arg(setting);
        values[setting.left(equals)] = setting.mid(equals + 1);
    }
    return std::nullopt;
}

// Pictures named in a template are found beside it, as the pictures vrnl dump writes are.
PictureLoader PicturesBeside(const QString& templatePath)
{
    // Relative picture paths resolve against the template's folder; QDir::filePath leaves absolute
    // paths as they are.
    const QDir folder = QFileInfo(templatePath).absoluteDir();
    return [folder](const QString& path, QString& error) {
        const QString file = folder.filePath(path);
        if (!QFileInfo(file).isFile()) {
            error = Vrnl::tr("no such picture: %1").arg(file);
            return Bitmap();
        }
        // Only file types above IMG_FILE_LOGO are loaded as pictures; a logo file, or any type at
        // or below it, gets this error.
        if (ImgFileType(LocalPath(file).constData()) <= IMG_FILE_LOGO) {
            error = Vrnl::tr("%1 is not a .bmp, .rle or .jpg picture").arg(file);
            return Bitmap();
        }
        Bitmap picture = LoadInsertedPicture(LocalPath(file).constData());
        // An empty Bitmap is the loader's failure; the error text is set and the empty picture is
        // still returned.
        if (picture.empty())
            error = Vrnl::tr("cannot read the picture %1").arg(file);
        return picture;
    };
}

// Fills the ${NAME} placeholders of the -o pattern into path; an error comes back prefixed with
// the pattern, so the message shows which option failed.
std::optional<QString> OutputPath(const QString& pattern, const TemplateValues& values, QString& path)
{
    if (auto error = SubstitutePath(pattern, values, path))
        return QStringLiteral("-o %1: %2").arg(pattern, *error);
    return std::nullopt;
}

// Composes one logo and writes it to `path`. An error text when it is refused; nothing is
// written then.
std::optional<QString> ComposeInto(const QString& path, const QJsonObject& json, const TemplateValues& values,
                                   const PictureLoader& loadPicture)
{
    // ComposeLogo fills the placeholders and loads the pictures; nothing is written to disk until
    // it succeeds.
    const ComposedLogo logo = ComposeLogo(json, values, loadPicture);
    if (!logo.ok())
        return logo.error;
    // The output's folder is created first, so -o may name folders that do not exist yet, such as
    // out/${id}/logo.qlf; if mkpath fails, no write is tried.
    if (!QDir().mkpath(QFileInfo(path).absolutePath()) ||
        !WriteLogoFile(path, logo.header, ObjectPointers(logo.objects)).ok)
        return Vrnl::tr("cannot write %1").arg(path);
    return std::nullopt;
}

// One logo per row of the table; a refused row is reported and the others go on.
int ComposeEach(const QJsonObject& json, const TemplateValues& setValues, const QString& tablePath,
                const QString& outputPattern, const PictureLoader& loadPicture)
{
    // The table must open and parse as a whole; a failure here ends the command before any logo is
    // written.
    QFile file(tablePath);
    if (!file.open(QIODevice::ReadOnly))
        return Fail(kCommand, Vrnl::tr("cannot read %1").arg(tablePath));
    CsvTable table;
    if (auto error = ParseCsv(file.readAll(), table))
        return Fail(kCommand, QStringLiteral("%1: %2").arg(tablePath, *error));

    int written = 0;
    int refused = 0;
    QSet<QString> writtenPaths;
    for (const CsvRecord& row : table.rows) {
        // Counts the row as refused and reports it with its row number from the table; the caller
        // then moves on with continue.
        const auto refuse = [&](const QString& why) {
            ++refused;
            Fail(kCommand, Vrnl::tr("%1 row %2: %3").arg(tablePath).arg(row.row).arg(why));
        };
        // A row the parser could not read carries its fault text and is skipped.
        if (!row.fault.isEmpty()) {
            refuse(row.fault);
            continue;
        }
        if (row.fields.size() != table.columns.size()) {
            refuse(Vrnl::tr("%1 fields where the header names %2 columns")
                       .arg(row.fields.size())
                       .arg(table.columns.size()));
            continue;
        }
        // A column gives every row its own value; --set gives one to all rows.
        TemplateValues values = setValues;
        // Column values are written over a copy of the --set values, so when a column and a --set
        // share a name, the column's value wins.
        for (qsizetype i = 0; i < table.columns.size(); ++i)
            values[table.columns.at(i)] = row.fields.at(i);
        QString path;
        if (auto error = OutputPath(outputPattern, values, path)) {
            refuse(*error);
            continue;
        }
        // Two rows must not write the same file: the second would silently replace the first.
        const QString key = QFileInfo(path).absoluteFilePath();
        // Paths are compared in absolute form, so a relative and an absolute -o value that name
        // the same file collide.
        if (writtenPaths.contains(key)) {
            refuse(Vrnl::tr("%1 was already written for an earlier row").arg(path));
            continue;
        }
        if (auto error = ComposeInto(path, json, values, loadPicture)) {
            refuse(*error);
            continue;
        }
        // Only a row that was written claims its path; a refused row leaves the path free for a
        // later row.
        writtenPaths.insert(key);
        ++written;
        // Each written path goes to standard output, one per line, before the summary.
        std::printf("%s\n", qPrintable(path));
    }
    // The singular wording is used only for exactly one row; zero rows take the plural.
    const QString summary = table.rows.size() == 1 ? Vrnl::tr("%1 row: %2 written, %3 refused")
                                                   : Vrnl::tr("%1 rows: %2 written, %3 refused");
    std::printf("%s\n", qPrintable(summary.arg(table.rows.size()).arg(written).arg(refused)));
    // Any refused row makes the exit status a failure, even when other rows were written.
    return refused == 0 ? kExitSuccess : kExitFailure;
}

}  // namespace

// The arguments are checked in order: they must parse, name exactly one template, set -o, give -o
// a placeholder when --each is used, and hold well-formed --set values. Only after all of these is
// the template file read, and the first failed check ends the command.
int RunCompose(const QStringList& arguments)
{
    QCommandLineParser parser;
    const QCommandLineOption output({QStringLiteral("o"), QStringLiteral("output")},
                                    Vrnl::tr("The logo file to write; with --each it names a ${column} so "
                                             "that every row gets its own file."),
                                    QStringLiteral("FILE.qlf"));
    const QCommandLineOption set(QStringLiteral("set"),
                                 Vrnl::tr("The value of ${NAME} in texts, picture paths and -o (repeatable)."),
                                 QStringLiteral("NAME=VALUE"));
    const QCommandLineOption each(QStringLiteral("each"),
                                  Vrnl::tr("One logo per row of a CSV table (UTF-8, a header row naming the "
                                           "columns); ${column} takes the row's value."),
                                  QStringLiteral("TABLE.csv"));
    parser.addOptions({output, set, each});
    parser.addPositionalArgument(QStringLiteral("TEMPLATE.json"),
                                 Vrnl::tr("The logo as JSON, as vrnl dump writes it (docs/logo-json.md)."));
    if (auto status = ParseArguments(parser, kCommand, "TEMPLATE.json -o FILE.qlf", arguments))
        return *status;
    if (parser.positionalArguments().size() != 1)
        return UsageError(kCommand, Vrnl::tr("give exactly one TEMPLATE.json"));
    if (!parser.isSet(output))
        return UsageError(kCommand, Vrnl::tr("-o FILE.qlf is required"));
    const QString outputPattern = parser.value(output);
    // With --each, a fixed -o would give every row the same path, and the duplicate check would
    // refuse each row after the first.
    if (parser.isSet(each) && !HasPlaceholder(outputPattern))
        return UsageError(kCommand, Vrnl::tr("with --each, -o names a ${column} so that the rows do not "
                                             "overwrite one another"));
    TemplateValues values;
    if (auto error = ReadSetValues(parser.values(set), values))
        return UsageError(kCommand, *error);

    const QString templatePath = parser.positionalArguments().at(0);
    QJsonObject json;
    if (auto error = ReadTemplate(templatePath, json))
        return Fail(kCommand, *error);
    const PictureLoader loadPicture = PicturesBeside(templatePath);
    // With --each, the --set values act as defaults for every row.
    if (parser.isSet(each))
        return ComposeEach(json, values, parser.value(each), outputPattern, loadPicture);
    // Without --each, one logo is written, with placeholders filled from --set alone.
    QString path;
    if (auto error = OutputPath(outputPattern, values, path))
        return Fail(kCommand, *error);
    if (auto error = ComposeInto(path, json, values, loadPicture))
        return Fail(kCommand, *error);
    return kExitSuccess;
}

}  // namespace vrn::cli
