// The tables of vrnl compose --each: RFC 4180 quoting, line ends, and what a table or a row
// cannot be.
#include "cli/CsvTable.h"

#include <gtest/gtest.h>

namespace vrn::cli {
namespace {

// The input mixes CRLF and LF endings, leading bytes before the header, spaces around header
// names, a blank line, and quoted fields holding commas, line breaks and doubled quotes. The last
// line has no line end. Header names come back trimmed.
TEST(CsvTable, FieldsAsQuotedOrPlain)
{
    CsvTable table;
    const auto error = ParseCsv("\xEF\xBB\xBF" "shop , phone\r\n"
                                "Ginza,03\r\n"
                                "\r\n"
                                "\"Umeda, North\",\"line\nbreak\"\n"
                                "\"say \"\"hi\"\"\",\n"
                                "\xE6\xA0\x84,\"\"",
                                table);
    ASSERT_FALSE(error) << qPrintable(*error);
    EXPECT_EQ(table.columns, (QStringList{"shop", "phone"}));
    ASSERT_EQ(table.rows.size(), 4u);
    EXPECT_EQ(table.rows[0].fields, (QStringList{"Ginza", "03"}));
    EXPECT_EQ(table.rows[1].fields, (QStringList{"Umeda, North", "line\nbreak"}));
    EXPECT_EQ(table.rows[2].fields, (QStringList{"say \"hi\"", ""}));
    EXPECT_EQ(table.rows[3].fields, (QStringList{QString::fromUtf8("栄"), ""}));
    // The blank line is a row of the spreadsheet too.
    EXPECT_EQ(table.rows[0].row, 2);
    // A line break inside quotes stays in its spreadsheet row. Umeda is row 4 and the next record
    // row 5, so the last record is row 6, not 7.
    EXPECT_EQ(table.rows[1].row, 4);
    EXPECT_EQ(table.rows[3].row, 6);
    for (const CsvRecord& row : table.rows)
        EXPECT_TRUE(row.fault.isEmpty()) << row.row;
}

// A quote inside an unquoted field, or text after a closing quote, marks only that row's fault.
// ParseCsv returns no error, and later rows read normally.
TEST(CsvTable, ARowWithAStrayQuoteIsMarkedAndTheRestRead)
{
    CsvTable table;
    ASSERT_FALSE(ParseCsv("a,b\nx\"y,1\n\"q\"z,2\nok,3\n", table));
    ASSERT_EQ(table.rows.size(), 3u);
    EXPECT_FALSE(table.rows[0].fault.isEmpty());
    EXPECT_FALSE(table.rows[1].fault.isEmpty());
    EXPECT_EQ(table.rows[2].fields, (QStringList{"ok", "3"}));
    EXPECT_TRUE(table.rows[2].fault.isEmpty());
}

TEST(CsvTable, TablesThatCannotBeRead)
{
    // Empty text, only blank lines, an unclosed quote, an empty or repeated column name, and a row
    // holding a stray byte each make ParseCsv return an error for the whole table.
    for (const char* text : {"", "\n\n", "a,\"b\n", "a,,c\n", "a,a\n", "a\n\xFF\n"}) {
        CsvTable table;
        EXPECT_TRUE(ParseCsv(QByteArray(text), table)) << text;
    }
}

}  // namespace
}  // namespace vrn::cli
