#pragma once
// Tables of values for vrnl compose --each: comma-separated values as RFC 4180 has them
// (fields in double quotes may hold commas, line breaks and "" for a quote; records end with
// CRLF or LF), in UTF-8, the first record naming the columns.

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace vrn::cli {

struct CsvRecord {
    QStringList fields;
    int row = 0;    // counted as a spreadsheet shows them: the header is row 1
    QString fault;  // why the record cannot be read as one (a quote out of place); else empty
};

struct CsvTable {
    QStringList columns;
    std::vector<CsvRecord> rows;  // blank lines are left out
};

// An error text when the file as a whole cannot be read: not UTF-8, a quoted field that never
// ends, no header, or a header with an empty or repeated column name. A record that is wrong
// on its own is kept with its fault, so that the other rows can go on.
std::optional<QString> ParseCsv(const QByteArray& bytes, CsvTable& table);

}  // namespace vrn::cli
