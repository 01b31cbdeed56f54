/*
 * Checks CsvConverter from raw text to typed values. ReadCSV splits text into rows under quote
 * rules; GetCsvDatas builds on such rows a map keyed by the first cell and records the column
 * types that GetCSVHeaderInfo looks up. The SerializeCSV functions split without regard to quotes,
 * and ConvertToArray parses lists separated by semicolons. Header types outlive the call that
 * loaded them and are kept by table name, so a lookup has to follow a load of that name, and the
 * tests load their tables under different names.
 */
#include "game/data/csv_converter.h"

#include "engine/core/log.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

using Kavo::Database::CsvConverter;
using Kavo::Database::CsvRows;
using engine::LogCapture;
using engine::LogLevel;

namespace {

using Rows = std::vector<std::vector<std::string>>;

// One text read with a comma as separator, and the exact rows it must give; name labels the case
// in a failure message.
struct ReaderCase {
    const char* name;
    std::string text;
    Rows rows;
};

TEST(CsvReaderTest, ReadsFieldsAsTheQuoteRulesSay) {
    // A line feed commits the field before it even when that field is empty, but the end of the
    // text does not: "a,b," gives two cells, "a,b,\n" gives three. A final line feed adds no blank
    // row after it. Quotes count only when they open a field, which is why ab"c,d"e keeps its
    // quotes and is split at the comma.
    const ReaderCase cases[] = {
        {"plain lines", "a,b,c\n1,2,3", {{"a", "b", "c"}, {"1", "2", "3"}}},
        {"quoted separator", "\"x,y\",z", {{"x,y", "z"}}},
        {"quoted line feed", "\"one\ntwo\",z\nnext", {{"one\ntwo", "z"}, {"next"}}},
        {"doubled quotes inside quotes", "\"say \"\"hi\"\" now\",b", {{"say \"hi\" now", "b"}}},
        {"escaped quote then closing quote", "\"say \"\"hi\"\"\",b", {{"say \"hi\"", "b"}}},
        {"the lone \"\" field is one quote character", "a,\"\",b", {{"a", "\"", "b"}}},
        {"four quotes read as an empty field", "\"\"\"\",x", {{"", "x"}}},
        {"quotes in the middle of a field", "ab\"c,d\"e,f", {{"ab\"c,d\"e", "f"}}},
        {"a separator at the very end drops the empty last field", "a,b,", {{"a", "b"}}},
        {"a separator before the final line feed keeps it", "a,b,\n", {{"a", "b", ""}}},
        {"an empty field in the middle", "a,,b", {{"a", "", "b"}}},
        {"a blank line is one empty cell", "a\n\nb", {{"a"}, {""}, {"b"}}},
        {"CR LF leaves the carriage return in the last field", "k,v\r\nx,y\r\n", {{"k", "v\r"}, {"x", "y\r"}}},
        {"an unclosed quote runs to the end of the text", "a,\"b\nc", {{"a", "\"b\nc"}}},
        {"an empty text has no rows", "", {}},
    };
    for (const ReaderCase& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(CsvConverter::ReadCSV(c.text, ','), c.rows);
    }
}

TEST(CsvReaderTest, TheSeparatorIsAParameter) {
    // With ';' as the separator a comma is ordinary text, so d,e stays one cell, while the quotes
    // still protect the semicolon in b;c.
    EXPECT_EQ(CsvConverter::ReadCSV("a;\"b;c\";d,e\n1;2", ';'), (Rows{{"a", "b;c", "d,e"}, {"1", "2"}}));
}

TEST(CsvKeyedLoaderTest, KeysRowsByTheirFirstCellAndTrimsTheValues) {
    LogCapture log;
    // A header cell holds a type and a name parted by '/', and a third part is ignored: " int / id
    // / ignored " gives the column id of type int. Blanks around the parts and around the values
    // are cut, so " apple " is stored as "apple".
    const CsvRows datas = CsvConverter::GetCsvDatas(
        "fruit", " int / id / ignored ,string/name,int/count\n1, apple ,3\n\"2\",\"pear, ripe\",5\n");
    const CsvRows expected = {
        {"1", {{"id", "1"}, {"name", "apple"}, {"count", "3"}}},
        {"2", {{"id", "2"}, {"name", "pear, ripe"}, {"count", "5"}}},
    };
    EXPECT_EQ(datas, expected);
    EXPECT_EQ(CsvConverter::GetCSVHeaderInfo("fruit", "id"), "int");
    EXPECT_EQ(CsvConverter::GetCSVHeaderInfo("fruit", "name"), "string");
    EXPECT_EQ(log.Count(LogLevel::Error), 0);
}

TEST(CsvKeyedLoaderTest, ThePaddedLastRowGetsOneCellByTheLastColumnsType) {
    struct Case {
        const char* name;
        std::string text;
        CsvRows expected;
    };
    // A last row of "2," reads as the single cell "2", because the end of the text drops the empty
    // field. The loader then appends one cell whose text follows the type of the last column: ""
    // for string, "0" for float. In the fourth case column a is an int but still gets "", since
    // the last column s is a string, and s itself stays absent.
    const Case cases[] = {
        {"a text column gets the empty string", "int/id,string/label\n1,a\n2,",
         {{"1", {{"id", "1"}, {"label", "a"}}}, {"2", {{"id", "2"}, {"label", ""}}}}},
        {"a numeric column gets 0", "int/id,float/weight\n1,2.5\n2,",
         {{"1", {{"id", "1"}, {"weight", "2.5"}}}, {"2", {{"id", "2"}, {"weight", "0"}}}}},
        {"a line feed at the end keeps the empty field itself", "int/id,float/weight\n2,\n",
         {{"2", {{"id", "2"}, {"weight", ""}}}}},
        {"only one cell is added, in the next position", "int/id,int/a,string/s\n1,2,x\n2",
         {{"1", {{"id", "1"}, {"a", "2"}, {"s", "x"}}}, {"2", {{"id", "2"}, {"a", ""}}}}},
        {"a short row that is not the last stays short", "int/id,int/a\n1\n2,5",
         {{"1", {{"id", "1"}}}, {"2", {{"id", "2"}, {"a", "5"}}}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(CsvConverter::GetCsvDatas("padding", c.text), c.expected);
    }
}

TEST(CsvKeyedLoaderTest, KeysAreTakenAsReadWhileValuesAreTrimmed) {
    // Splitting at the line feed leaves "\r" on the last cell of a line, here the only one. The
    // same cell therefore gives the key "k1\r" and the trimmed value "k1", and a caller must look
    // the row up with the carriage return included.
    const CsvRows crlf = CsvConverter::GetCsvDatas("crlf", "string/key\r\nk1\r\nk2\r\n");
    EXPECT_EQ(crlf, (CsvRows{{"k1\r", {{"key", "k1"}}}, {"k2\r", {{"key", "k2"}}}}));
    EXPECT_EQ(CsvConverter::GetCSVHeaderInfo("crlf", "key"), "string");

    // The blank line reads as one empty cell, so it becomes a row under the empty key. It is not
    // the last row, hence gets no padding and has no n column.
    const CsvRows blank = CsvConverter::GetCsvDatas("blank", "string/key,int/n\na,1\n\nb,2\n");
    ASSERT_TRUE(blank.contains(""));
    EXPECT_EQ(blank.at(""), (std::map<std::string, std::string>{{"key", ""}}));
    EXPECT_EQ(blank.size(), 3u);
}

TEST(CsvKeyedLoaderTest, RowsWithTheSameKeyMergeColumnByColumn) {
    // The second k row has no cell for b, so it overwrites a with 3 and leaves b at 2. The z row
    // keeps the short row from being the last one, which would get a padding cell for b.
    const CsvRows datas = CsvConverter::GetCsvDatas("merge", "string/key,int/a,int/b\nk,1,2\nk,3\nz,0,0");
    EXPECT_EQ(datas.at("k"), (std::map<std::string, std::string>{{"key", "k"}, {"a", "3"}, {"b", "2"}}));
}

TEST(CsvKeyedLoaderTest, CellsPastTheHeaderAreLeftOutWithAWarning) {
    LogCapture log;
    const CsvRows datas = CsvConverter::GetCsvDatas("wide", "string/key,int/a\nk,1,extra\n");
    // The row has three cells against two header columns: the first two are stored and only the
    // third is dropped.
    EXPECT_EQ(datas, (CsvRows{{"k", {{"key", "k"}, {"a", "1"}}}}));
    EXPECT_EQ(log.Count(LogLevel::Warning,
                        "row k of wide has more cells than the header; the extra cells are left out"),
              1);
}

TEST(CsvKeyedLoaderTest, HeaderLookupsOfUnknownTablesAndColumnsLogAndGiveTheEmptyString) {
    // Loading a name again replaces its header, so afterwards old is unknown and new is found.
    // Both loads come before the capture starts, which leaves only the lookups to be counted.
    CsvConverter::GetCsvDatas("reloaded", "int/old\n1");
    CsvConverter::GetCsvDatas("reloaded", "string/new\nx");
    LogCapture log;
    EXPECT_EQ(CsvConverter::GetCSVHeaderInfo("never-loaded", "id"), "");
    EXPECT_EQ(CsvConverter::GetCSVHeaderInfo("reloaded", "old"), "");
    EXPECT_EQ(CsvConverter::GetCSVHeaderInfo("reloaded", "new"), "string");
    EXPECT_EQ(log.Count(LogLevel::Error, "no this file name = never-loaded can get info"), 1);
    EXPECT_EQ(log.Count(LogLevel::Error, "no this headerName = old can get info"), 1);
    // Two entries for three lookups: the one that succeeds logs nothing.
    EXPECT_EQ(log.Entries().size(), 2u);
}

TEST(CsvQuickSplitterTest, SplitAtCarriageReturnsAndCommasWithoutQuoteHandling) {
    using Cells = std::vector<std::string>;
    // Only the text before the first carriage return is split, and quotes are plain characters, so
    // "b,c" falls apart into two cells. Line feeds are removed rather than treated as breaks,
    // which joins b and c in the second check.
    EXPECT_EQ(CsvConverter::SerializeCSVParameter("a,\"b,c\"\r\n1,2"), (Cells{"a", "\"b", "c\""}));
    EXPECT_EQ(CsvConverter::SerializeCSVParameter("a,b\nc,d"), (Cells{"a", "bc", "d"}));
    EXPECT_EQ(CsvConverter::SerializeCSVParameter(""), (Cells{""}));

    // The first line is skipped as the header. The carriage return at the very end opens one more
    // line, which gives the final row with a single empty cell; a text with no carriage return is
    // all header and gives no rows.
    EXPECT_EQ(CsvConverter::SerializeCSVData("h1,h2\r\n1,2\r\n3,\r\n"), (Rows{{"1", "2"}, {"3", ""}, {""}}));
    EXPECT_EQ(CsvConverter::SerializeCSVData("h1,h2\r\n1,2"), (Rows{{"1", "2"}}));
    EXPECT_EQ(CsvConverter::SerializeCSVData("h1,h2\n1,2"), Rows{});
}

TEST(CsvConvertToArrayTest, ConvertsTheNonEmptyPiecesInOrder) {
    // Empty pieces are skipped, not turned into 0, so positions in the result can differ from
    // positions in the text.
    EXPECT_EQ(CsvConverter::ConvertToArray<int>("1;2;;3;"), (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(CsvConverter::ConvertToArray<int>(";;"), std::vector<int>{});
    EXPECT_EQ(CsvConverter::ConvertToArray<int>(""), std::vector<int>{});
    EXPECT_EQ(CsvConverter::ConvertToArray<int>(" -4 ;+5"), (std::vector<int>{-4, 5}));
    EXPECT_EQ(CsvConverter::ConvertToArray<float>("1.5;-2e3;0.25"), (std::vector<float>{1.5f, -2000.0f, 0.25f}));
    EXPECT_EQ(CsvConverter::ConvertToArray<bool>("True;false; TRUE"), (std::vector<bool>{true, false, true}));
    EXPECT_EQ(CsvConverter::ConvertToArray<std::string>("a;;b c;"), (std::vector<std::string>{"a", "b c"}));
}

TEST(CsvConvertToArrayTest, APieceThatDoesNotConvertThrows) {
    EXPECT_THROW(CsvConverter::ConvertToArray<int>("1;x"), std::invalid_argument);
    EXPECT_THROW(CsvConverter::ConvertToArray<int>("1.5"), std::invalid_argument);
    // A piece of blanks is not empty, so it is not skipped like the pieces of ";;" but fails to
    // convert.
    EXPECT_THROW(CsvConverter::ConvertToArray<int>("  "), std::invalid_argument);
    EXPECT_THROW(CsvConverter::ConvertToArray<int>("+"), std::invalid_argument);
    EXPECT_THROW(CsvConverter::ConvertToArray<unsigned>("-1"), std::invalid_argument);
    EXPECT_THROW(CsvConverter::ConvertToArray<bool>("yes"), std::invalid_argument);
    // int8_t is read as a number, not as a character: 300 parses but exceeds 127, hence a range
    // error instead of an invalid argument.
    EXPECT_THROW(CsvConverter::ConvertToArray<int8_t>("300"), std::out_of_range);
}

}  // namespace
