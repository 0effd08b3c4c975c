/*
 * Reads the bytes of a comma-separated file into a table. ParseCsv decodes them as UTF-8 and drops
 * a leading byte order mark. SplitRecords then cuts the text into records, one character at a
 * time, tracked by three flags: quoted, afterQuote and fieldStarted. ParseCsv takes the first
 * record as the header of column names. A problem that spoils the whole file ends the parse with a
 * text, while a quote out of place only marks its own record with a fault.
 */
#include "cli/CsvTable.h"
#include "cli/Options.h"

#include <QSet>
#include <QStringDecoder>

namespace vrn::cli {
namespace {

// Splits the text into records of fields. Returns an error when a quoted field runs to the
// end of the text.
std::optional<QString> SplitRecords(const QString& text, std::vector<CsvRecord>& records)
{
    CsvRecord record;
    QString field;
    bool quoted = false;        // inside a quoted field
    bool afterQuote = false;    // a quoted field has ended; only a separator may follow
    bool fieldStarted = false;  // the record has content (a blank line has none)
    // Counts ended records, blank ones included; a line break inside a quoted field does not
    // advance it.
    int row = 1;
    const auto endField = [&] {
        record.fields << field;
        field.clear();
        afterQuote = false;
    };
    const auto endRecord = [&] {
        endField();
        record.row = row++;
        // A record with one empty field and no content seen is a blank line and is dropped; a line
        // holding only "," has fieldStarted set and two fields, so it is kept.
        const bool blank = !fieldStarted && record.fields.size() == 1;
        if (!blank)
            records.push_back(record);
        record = CsvRecord();
        fieldStarted = false;
    };
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (quoted) {
            if (c != QLatin1Char('"')) {
                field += c;
            } else if (i + 1 < text.size() && text.at(i + 1) == QLatin1Char('"')) {
                field += c;
                ++i;
            } else {
                quoted = false;
                afterQuote = true;
            }
            continue;
        }
        if (c == QLatin1Char(',')) {
            fieldStarted = true;
            endField();
        } else if (c == QLatin1Char('\n') || c == QLatin1Char('\r')) {
            // CRLF counts as one break, so it gives no empty record between; a lone CR or LF also
            // ends a record.
            if (c == QLatin1Char('\r') && i + 1 < text.size() && text.at(i + 1) == QLatin1Char('\n'))
                ++i;
            endRecord();
        } else if (c == QLatin1Char('"') && field.isEmpty() && !afterQuote) {
            quoted = true;
            fieldStarted = true;
        } else {
            fieldStarted = true;
            // Only the first fault of a record is kept; the field number is size + 1 because the
            // current field is not appended yet.
            if ((afterQuote || c == QLatin1Char('"')) && record.fault.isEmpty())
                record.fault = Vrnl::tr("a double quote out of place in field %1").arg(record.fields.size() + 1);
            field += c;
        }
    }
    // row has not moved since the record began, because no line break ends a record while quoted.
    if (quoted)
        return Vrnl::tr("a quoted field that starts in row %1 never ends").arg(row);
    // Text without a final line break still ends its last record; empty text or text ending in a
    // break adds nothing more.
    if (fieldStarted || !field.isEmpty() || !record.fields.isEmpty())
        endRecord();
    return std::nullopt;
}

}  // namespace

std::optional<QString> ParseCsv(const QByteArray& bytes, CsvTable& table)
{
    QStringDecoder decoder(QStringDecoder::Utf8);
    QString text = decoder.decode(bytes);
    if (decoder.hasError())
        return Vrnl::tr("the file is not UTF-8 text");
    // Without this the byte order mark would become part of the first column's name.
    if (text.startsWith(QChar(0xFEFF)))
        text.remove(0, 1);

    std::vector<CsvRecord> records;
    if (auto error = SplitRecords(text, records))
        return error;
    // Reached for empty text or text of blank lines only.
    if (records.empty())
        return Vrnl::tr("the file has no header row naming the columns");
    const CsvRecord& header = records.front();
    if (!header.fault.isEmpty())
        return Vrnl::tr("header row: %1").arg(header.fault);
    QSet<QString> seen;
    for (const QString& column : header.fields) {
        // Names are compared trimmed, so "a" and " a" count as the same name twice.
        const QString name = column.trimmed();
        if (name.isEmpty())
            return Vrnl::tr("the header row has a column without a name");
        if (seen.contains(name))
            return Vrnl::tr("the header row names the column \"%1\" twice").arg(name);
        seen.insert(name);
        table.columns << name;
    }
    // Data rows keep their own field counts; they are not checked against the number of columns
    // here.
    table.rows.assign(records.begin() + 1, records.end());
    return std::nullopt;
}

}  // namespace vrn::cli
