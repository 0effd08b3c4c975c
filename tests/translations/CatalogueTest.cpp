// Every catalogue against the code it translates: lupdate extracts the texts of today's code into
// a copy of the catalogue, and every text must then have a finished translation that keeps
// what the code fills in or relies on.

#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QXmlStreamReader>

#include <vector>

namespace {

struct CatalogueMessage {
    QString context;
    QString source;
    QString translation;
    bool finished = false;
};

// The messages of a .ts file that the code still has (vanished and obsolete ones are left out).
std::vector<CatalogueMessage> ReadCatalogue(const QString& path)
{
    std::vector<CatalogueMessage> messages;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return messages;
    QXmlStreamReader xml(&file);
    QString context;
    CatalogueMessage message;
    QString translationType;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == QLatin1String("name")) {
            context = xml.readElementText();
        } else if (xml.name() == QLatin1String("message")) {
            message = CatalogueMessage{context, {}, {}, false};
        } else if (xml.name() == QLatin1String("source")) {
            message.source = xml.readElementText();
        } else if (xml.name() == QLatin1String("translation")) {
            translationType = xml.attributes().value(QLatin1String("type")).toString();
            message.translation = xml.readElementText();
            message.finished = translationType.isEmpty() && !message.translation.isEmpty();
            if (translationType != QLatin1String("vanished") && translationType != QLatin1String("obsolete"))
                messages.push_back(message);
        }
    }
    return messages;
}

QStringList Matches(const QRegularExpression& pattern, const QString& text)
{
    QStringList found;
    for (auto it = pattern.globalMatch(text); it.hasNext();)
        found << it.next().captured(0);
    return found;
}

// Accelerator letters: the character after a single "&" ("&&" is a literal ampersand).
QStringList Accelerators(const QString& text)
{
    QStringList letters;
    for (qsizetype i = 0; i + 1 < text.size(); ++i) {
        if (text[i] != QLatin1Char('&'))
            continue;
        if (text[i + 1] == QLatin1Char('&')) {
            ++i;
            continue;
        }
        letters << text[i + 1].toUpper();
    }
    return letters;
}

QStringList Sorted(QStringList items)
{
    items.sort();
    return items;
}

// The key a menu text shows behind its tab ("&Save\tCtrl+S"); "" when it has none.
QString shortcutOf(const QString& text)
{
    const qsizetype tab = text.indexOf(QLatin1Char('\t'));
    return tab < 0 ? QString() : text.mid(tab);
}

// What a translation lost or gained against its source: numbered arguments (%1 ...) as a set,
// printf conversions (%s, %d) in their order, line breaks, accelerators, the "~" separators of
// file dialog filters, ${NAME} fields and a menu's shortcut. Empty when it keeps them all.
QStringList PlaceholderFaults(const QString& source, const QString& translation)
{
    static const QRegularExpression numbered(QStringLiteral("%\\d{1,2}"));
    static const QRegularExpression conversion(QStringLiteral("%[-+ #0]*(?:\\.\\d+)?[sdfuxc]"));
    static const QRegularExpression field(QStringLiteral("\\$\\{[A-Za-z_]+\\}"));
    QStringList faults;
    const QStringList sourceArguments = Matches(numbered, source);
    const QStringList translatedArguments = Matches(numbered, translation);
    if (QSet<QString>(sourceArguments.begin(), sourceArguments.end()) !=
        QSet<QString>(translatedArguments.begin(), translatedArguments.end()))
        faults << QStringLiteral("numbered arguments");
    if (Matches(conversion, source) != Matches(conversion, translation))
        faults << QStringLiteral("printf conversions");
    if (source.count(QLatin1Char('\n')) != translation.count(QLatin1Char('\n')))
        faults << QStringLiteral("line breaks");
    if (Sorted(Accelerators(source)) != Sorted(Accelerators(translation)))
        faults << QStringLiteral("accelerators");
    if (source.count(QLatin1Char('~')) != translation.count(QLatin1Char('~')))
        faults << QStringLiteral("filter separators");
    if (Sorted(Matches(field, source)) != Sorted(Matches(field, translation)))
        faults << QStringLiteral("fields");
    if (shortcutOf(source) != shortcutOf(translation))
        faults << QStringLiteral("shortcut");
    return faults;
}

TEST(PlaceholderCheck, FindsWhatATranslationLost)
{
    struct Case {
        const char* source;
        const char* translation;
        const char* fault;  // "" when the translation is sound
    };
    const Case cases[] = {
        {"&New", "新規(&N)", ""},
        {"Print to &file...", "ファイルへ出力(&F)...", ""},
        {"Save && close", "保存して閉じる", ""},
        {"%1 x %1dpi", "%1 x %1dpi", ""},
        {"--%1 wants a number, not '%2'", "--%1 には数値を指定してください ('%2' は不可)", ""},
        {"Delete \"%s\" ?", "\"%s\" を削除しますか?", ""},
        {"a\nb", "あ\nい", ""},
        {"%1 of %2", "%2 の %1", ""},
        {"&New", "新規", "accelerators"},
        {"&New", "新規(&M)", "accelerators"},
        {"New", "新規(&N)", "accelerators"},
        {"cannot read %1", "読み込めません", "numbered arguments"},
        {"row %1", "行 %1 / %2", "numbered arguments"},
        {"Delete \"%s\" ?", "削除しますか?", "printf conversions"},
        {"up to [%d]dot", "[%s] ドットまで", "printf conversions"},
        {"cannot be read.\nIt may be damaged.", "読み込めません。壊れている可能性があります。", "line breaks"},
        {"Bitmap(*.BMP)~*.BMP~", "ビットマップ(*.BMP)*.BMP~", "filter separators"},
        {"the value of ${NAME}", "${名前} の値", "fields"},
        {"&Save\tCtrl+S", "上書き保存(&S)\tCtrl+S", ""},
        {"&Save\tCtrl+S", "上書き保存(&S)", "shortcut"},
        {"&Save\tCtrl+S", "上書き保存(&S)\tCtrl+H", "shortcut"},
    };
    for (const Case& c : cases) {
        const QStringList faults = PlaceholderFaults(QString::fromUtf8(c.source), QString::fromUtf8(c.translation));
        if (*c.fault == '\0')
            EXPECT_TRUE(faults.isEmpty())
                << c.source << " -> " << c.translation << ": " << qPrintable(faults.join(QStringLiteral(", ")));
        else
            EXPECT_EQ(faults, QStringList{QString::fromLatin1(c.fault)}) << c.source << " -> " << c.translation;
    }
}

// The catalogue brought up to date with today's code, in a scratch copy: a text added to the
// code and not yet translated shows up there as unfinished.
QString ExtractInto(const QTemporaryDir& scratch, const QString& catalogue)
{
    const QString copy = scratch.filePath(QFileInfo(catalogue).fileName());
    if (!QFile::copy(catalogue, copy))
        return {};
    // As the update_translations target runs it.
    QStringList arguments{QStringLiteral("-silent"),     QStringLiteral("-locations"), QStringLiteral("none"),
                          QStringLiteral("-extensions"), QStringLiteral("cpp,h"),      QStringLiteral("-I"),
                          QStringLiteral(VRN_SOURCE_DIR)};
    arguments += QStringLiteral(VRN_TRANSLATED_FOLDERS).split(QLatin1Char(','));
    arguments << QStringLiteral("-ts") << copy;
    QProcess lupdate;
    lupdate.setWorkingDirectory(QStringLiteral(VRN_SOURCE_DIR));
    lupdate.start(QStringLiteral(VRN_LUPDATE), arguments);
    if (!lupdate.waitForFinished(120000) || lupdate.exitCode() != 0)
        return {};
    return copy;
}

TEST(Catalogues, TranslateEveryTextOfTheCodeAndKeepItsPlaceholders)
{
    const QStringList catalogues =
        QDir(QStringLiteral(VRN_CATALOGUE_DIR)).entryList({QStringLiteral("*.ts")}, QDir::Files);
    ASSERT_FALSE(catalogues.isEmpty());
    for (const QString& name : catalogues) {
        QTemporaryDir scratch;
        ASSERT_TRUE(scratch.isValid());
        const QString extracted = ExtractInto(scratch, QDir(QStringLiteral(VRN_CATALOGUE_DIR)).filePath(name));
        ASSERT_FALSE(extracted.isEmpty()) << "lupdate failed on " << qPrintable(name);
        const std::vector<CatalogueMessage> messages = ReadCatalogue(extracted);
        EXPECT_FALSE(messages.empty()) << qPrintable(name);
        for (const CatalogueMessage& message : messages) {
            EXPECT_TRUE(message.finished) << qPrintable(name) << ": no translation for [" << qPrintable(message.context)
                                          << "] \"" << qPrintable(message.source) << "\" (run the update_translations "
                                          << "target, then translate it)";
            if (!message.finished)
                continue;
            const QStringList faults = PlaceholderFaults(message.source, message.translation);
            EXPECT_TRUE(faults.isEmpty()) << qPrintable(name) << ": [" << qPrintable(message.context) << "] \""
                                          << qPrintable(message.source) << "\" loses its "
                                          << qPrintable(faults.join(QStringLiteral(", ")));
        }
    }
}

}  // namespace
