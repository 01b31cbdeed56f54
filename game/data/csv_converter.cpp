/*
 * Turns comma-separated text into tables in two separate ways. GetCsvDatas respects quotes:
 * ReadCSV has ParseCSVline cut the text row by row, AddCSVtoken unquotes the fields, and the first
 * row becomes the header under which later rows are stored as records keyed by their first cell.
 * It also keeps the table under its file name for GetCSVHeaderInfo, so a file must be loaded
 * before its column types can be asked for. SerializeCSVParameter and SerializeCSVData split at
 * line ends and commas alone and give quotes no meaning.
 */
#include "game/data/csv_converter.h"

#include "engine/core/log.h"

namespace Kavo::Database {

namespace {

constexpr char kQuote = '"';

// Every table loaded by GetCsvDatas, by file name; kept for the process.
std::map<std::string, CsvDataInfo>& CsvDatas() {
    static std::map<std::string, CsvDataInfo> csvDatas;
    return csvDatas;
}

// Splits at every separator, keeping empty pieces.
std::vector<std::string> Split(std::string_view text, char separator) {
    // "a,,b" gives "a", "" and "b"; an empty text still gives one empty piece, so the result is
    // never empty.
    std::vector<std::string> pieces;
    while (true) {
        const size_t end = text.find(separator);
        pieces.emplace_back(text.substr(0, end));
        if (end == std::string_view::npos) return pieces;
        text.remove_prefix(end + 1);
    }
}

// Split at carriage returns after every line feed is removed.
std::vector<std::string> SplitLinesAtCarriageReturns(std::string_view text) {
    std::string joined(text);
    // Turns "a\r\nb" into "a\rb", so no line feed is left at the start of the second line; only a
    // carriage return ends a line here.
    std::erase(joined, '\n');
    return Split(joined, '\r');
}

std::string ReplaceQuotePairs(std::string_view text) {
    std::string result;
    result.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        result.push_back(text[i]);
        // The first quote of a pair is already copied, so skipping the second leaves one; four in
        // a row become two.
        if (text[i] == kQuote && i + 1 < text.size() && text[i + 1] == kQuote) ++i;
    }
    return result;
}

struct HeaderCell {
    std::string type;
    std::string name;
};

// "type/name": the type before the first "/", the name up to any second "/", both trimmed.
// A cell without "/" is a name with an empty (numeric) type.
HeaderCell ReadHeaderCell(std::string_view cell) {
    using csv_detail::Trim;
    const size_t slash = cell.find('/');
    if (slash == std::string_view::npos) return {"", std::string(Trim(cell))};
    std::string_view rest = cell.substr(slash + 1);
    // Without a second slash the whole rest is kept; "int/id/note" gives type "int" and name "id".
    rest = rest.substr(0, rest.find('/'));
    return {std::string(Trim(cell.substr(0, slash))), std::string(Trim(rest))};
}

}  // namespace

std::vector<std::vector<std::string>> CsvConverter::ReadCSV(std::string_view text, char separator) {
    std::vector<std::vector<std::string>> rows;
    size_t position = 0;
    while (position < text.size()) rows.push_back(ParseCSVline(text, position, separator));
    return rows;
}

// Reads one row from iStart and leaves iStart after its line feed, or at the end of the text,
// which is how ReadCSV moves on. Quotes only switch insideQuotes here, so separators and line
// feeds between them stay in the field; AddCSVtoken removes the quotes.
std::vector<std::string> CsvConverter::ParseCSVline(std::string_view line, size_t& iStart, char separator) {
    std::vector<std::string> fields;
    size_t wordStart = iStart;
    bool insideQuotes = false;
    for (; iStart < line.size(); ++iStart) {
        const char c = line[iStart];
        if (insideQuotes) {
            if (c != kQuote) continue;
            const bool nextIsQuote = iStart + 1 < line.size() && line[iStart + 1] == kQuote;
            const bool twoNextAreQuotes = nextIsQuote && iStart + 2 < line.size() && line[iStart + 2] == kQuote;
            if (twoNextAreQuotes) {  // an escaped quote, then the closing one
                iStart += 2;
                insideQuotes = false;
            } else if (nextIsQuote) {  // an escaped quote
                iStart += 1;
            } else {
                insideQuotes = false;
            }
        } else if (c == '\n' || c == separator) {
            AddCSVtoken(fields, line, iStart, wordStart);
            if (c == '\n') {
                ++iStart;
                return fields;
            }
        } else if (c == kQuote) {
            insideQuotes = true;
        }
    }
    // At the end of the text the last field counts only when it holds a character.
    if (wordStart < line.size()) AddCSVtoken(fields, line, line.size(), wordStart);
    return fields;
}

void CsvConverter::AddCSVtoken(std::vector<std::string>& list, std::string_view line, size_t iEnd,
                               size_t& iWordStart) {
    // Pairs shrink before the outer quotes go: "a ""b""" first becomes "a "b"" and then a "b".
    std::string token = ReplaceQuotePairs(line.substr(iWordStart, iEnd - iWordStart));
    // Steps over the separator or line feed at iEnd to the start of the next field.
    iWordStart = iEnd + 1;
    if (token.size() >= 2 && token.front() == kQuote && token.back() == kQuote)
        token = token.substr(1, token.size() - 2);
    list.push_back(std::move(token));
}

CsvRows CsvConverter::GetCsvDatas(const std::string& fileName, std::string_view csvTxt) {
    std::vector<std::vector<std::string>> rows = ReadCSV(csvTxt, ',');
    CsvDataInfo info;
    std::vector<HeaderCell> header;
    if (!rows.empty())
        for (const std::string& cell : rows[0]) header.push_back(ReadHeaderCell(cell));
    for (const HeaderCell& column : header) info.HeaderInfo[column.name] = column.type;

    for (size_t r = 1; r < rows.size(); ++r) {
        std::vector<std::string>& row = rows[r];
        // A text ending in a separator yields no field after it, so a short last row gets one
        // filler cell, chosen by the last column's type. With two numeric columns a final "7,"
        // reads as "7" and "0".
        if (r + 1 == rows.size() && row.size() < header.size())
            row.emplace_back(header.back().type.find("string") != std::string::npos ? "" : "0");
        if (row.size() > header.size())
            engine::Log::Warning("row {0} of {1} has more cells than the header; the extra cells are left out",
                                 row[0], fileName);
        // ParseCSVline gives each row at least one field, so row[0] exists. Rows with the same
        // first cell share a record, the later cells replacing the earlier ones.
        std::map<std::string, std::string>& record = info.Datas[row[0]];
        for (size_t i = 0; i < row.size() && i < header.size(); ++i)
            record[header[i].name] = std::string(csv_detail::Trim(row[i]));
    }

    // Copied before info is moved into the store, where it replaces an earlier table of that file
    // name.
    CsvRows datas = info.Datas;
    CsvDatas()[fileName] = std::move(info);
    return datas;
}

// An empty result can also mean a column whose header cell gave no type; only the failed lookups
// write an error line.
std::string CsvConverter::GetCSVHeaderInfo(const std::string& fileName, const std::string& headerName) {
    const auto table = CsvDatas().find(fileName);
    if (table == CsvDatas().end()) {
        engine::Log::Error("no this file name = {0} can get info", fileName);
        return "";
    }
    const auto column = table->second.HeaderInfo.find(headerName);
    if (column == table->second.HeaderInfo.end()) {
        engine::Log::Error("no this headerName = {0} can get info", headerName);
        return "";
    }
    return column->second;
}

std::vector<std::string> CsvConverter::SerializeCSVParameter(std::string_view csvTxt) {
    // Split returns at least one piece, so front() is valid even for an empty text.
    return Split(SplitLinesAtCarriageReturns(csvTxt).front(), ',');
}

std::vector<std::vector<std::string>> CsvConverter::SerializeCSVData(std::string_view csvTxt) {
    const std::vector<std::string> lines = SplitLinesAtCarriageReturns(csvTxt);
    std::vector<std::vector<std::string>> data;
    // Starts at 1 to pass over the header line. A text that ends in a carriage return adds a last
    // row of one empty cell.
    for (size_t i = 1; i < lines.size(); ++i) data.push_back(Split(lines[i], ','));
    return data;
}

std::string_view csv_detail::Trim(std::string_view text) {
    constexpr std::string_view kBlanks = " \t\n\v\f\r";
    const size_t first = text.find_first_not_of(kBlanks);
    // Once past this test a non-blank character exists, so find_last_not_of below must find one.
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

void csv_detail::ThrowNotConvertible(std::string_view piece, std::string_view typeName) {
    throw std::invalid_argument("\"" + std::string(piece) + "\" is not a " + std::string(typeName));
}

}  // namespace Kavo::Database
