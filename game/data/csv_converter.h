#pragma once
// CsvConverter: the framework's toolkit for comma-separated tables. A quote-aware reader, a
// keyed loader that turns a table with a typed header ("type/name" cells) into rows keyed by
// their first cell and remembers each table's column types by file name, two quick splitters
// without quote handling, and a converter from a ";"-separated string to a typed array.

#include <algorithm>
#include <cctype>
#include <charconv>
#include <map>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace Kavo::Database {

// Row key -> (column name -> cell text).
using CsvRows = std::map<std::string, std::map<std::string, std::string>>;

// One loaded table.
class CsvDataInfo {
public:
    std::map<std::string, std::string> HeaderInfo;  // column name -> column type
    CsvRows Datas;
};

class CsvConverter {
public:
    CsvConverter() = delete;

    // One array of fields per line. Quoted fields may hold separators, line feeds and doubled
    // quotes; carriage returns are ordinary characters.
    static std::vector<std::vector<std::string>> ReadCSV(std::string_view text, char separator);

    // Reads a table whose row 0 holds "type/name" header cells; every later row is keyed by its
    // first cell as read, its cells trimmed. Records the table under fileName, replacing an
    // earlier one of that name. Cells past the header's last column are left out, with a warning.
    static CsvRows GetCsvDatas(const std::string& fileName, std::string_view csvTxt);
    // The type of a column of a loaded table, or the empty string (with an error line).
    static std::string GetCSVHeaderInfo(const std::string& fileName, const std::string& headerName);

    // Quick splitters without quote handling: line feeds are dropped, carriage returns end lines.
    // The cells of the first line, split at ",".
    static std::vector<std::string> SerializeCSVParameter(std::string_view csvTxt);
    // Every line after the first, split at ",".
    static std::vector<std::vector<std::string>> SerializeCSVData(std::string_view csvTxt);

    // The non-empty ";"-separated pieces of value, each converted to T: text as it stands; a
    // number in the C locale's form, blanks around it and a leading "+" allowed; a bool as
    // "true" or "false" in any case. A piece that does not convert throws std::invalid_argument
    // (std::out_of_range when it is a number too large for T).
    template <class T>
    static std::vector<T> ConvertToArray(std::string_view value);

private:
    static std::vector<std::string> ParseCSVline(std::string_view line, size_t& iStart, char separator);
    static void AddCSVtoken(std::vector<std::string>& list, std::string_view line, size_t iEnd,
                            size_t& iWordStart);
};

namespace csv_detail {

// Without surrounding blanks (space, tab, line feed, vertical tab, form feed, carriage return).
std::string_view Trim(std::string_view text);
[[noreturn]] void ThrowNotConvertible(std::string_view piece, std::string_view typeName);
template <class T>
T ConvertPiece(std::string_view piece);

}  // namespace csv_detail

template <class T>
std::vector<T> CsvConverter::ConvertToArray(std::string_view value) {
    std::vector<T> result;
    while (true) {
        const size_t end = value.find(';');
        const std::string_view piece = value.substr(0, end);
        if (!piece.empty()) result.push_back(csv_detail::ConvertPiece<T>(piece));
        if (end == std::string_view::npos) return result;
        value.remove_prefix(end + 1);
    }
}

template <class T>
T csv_detail::ConvertPiece(std::string_view piece) {
    if constexpr (std::is_same_v<T, std::string>) {
        return std::string(piece);
    } else if constexpr (std::is_same_v<T, bool>) {
        const std::string_view text = Trim(piece);
        const auto equalsIgnoringCase = [text](std::string_view word) {
            return std::equal(text.begin(), text.end(), word.begin(), word.end(), [](char a, char b) {
                return std::tolower(static_cast<unsigned char>(a)) == b;
            });
        };
        if (equalsIgnoringCase("true")) return true;
        if (equalsIgnoringCase("false")) return false;
        ThrowNotConvertible(piece, "bool");
    } else {
        static_assert(std::is_arithmetic_v<T>, "ConvertToArray converts to text, bool or numbers");
        std::string_view text = Trim(piece);
        if (text.size() > 1 && text.front() == '+' && text[1] != '-') text.remove_prefix(1);
        T number{};
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
        if (error == std::errc::result_out_of_range)
            throw std::out_of_range("\"" + std::string(piece) + "\" is out of range");
        if (error != std::errc() || end != text.data() + text.size() || text.empty())
            ThrowNotConvertible(piece, "number");
        return number;
    }
}

}  // namespace Kavo::Database
