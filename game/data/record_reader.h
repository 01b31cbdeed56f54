#pragma once
// RecordReader: reads the members of one table record (a JSON object) into typed fields.
// A missing member leaves its field as constructed; a member of the wrong type is an error,
// and the first such error is kept for the table's error line. Members that match no field
// are ignored.

#include <nlohmann/json.hpp>

#include <cstdint>
#include <string>
#include <vector>

namespace Kavo::Database {

// "a string", "an array", or the number itself: how an error line shows a JSON value.
std::string DescribeJsonValue(const nlohmann::ordered_json& value);

// The JSON library's message without its exception id ("[json.exception.out_of_range.406] ").
std::string WithoutExceptionId(const nlohmann::json::exception& error);

class RecordReader {
public:
    explicit RecordReader(const nlohmann::ordered_json& record) : m_record(record) {}

    void Read(const char* field, std::string& out);
    void Read(const char* field, float& out);
    void Read(const char* field, int32_t& out);
    void Read(const char* field, std::vector<std::string>& out);

    bool Failed() const { return !m_error.empty(); }
    // "field \"name\" is a number, not a string"; empty while every field read.
    const std::string& Error() const { return m_error; }

private:
    // The member to read, or nullptr when it is missing or an earlier field failed.
    const nlohmann::ordered_json* Member(const char* field) const;
    void Fail(const char* field, const nlohmann::ordered_json& value, const char* expected);

    const nlohmann::ordered_json& m_record;
    std::string m_error;
};

}  // namespace Kavo::Database
