#pragma once
// JsonDatabase<Record>: a content table read from a JSON text resource, one record per member
// of the text's object, keyed by member name, in member order.

#include "game/data/database.h"
#include "game/data/ordered_table.h"
#include "game/data/record_reader.h"
#include "game/data/table_text.h"

#include <memory>
#include <string>
#include <string_view>

namespace Kavo::Database {

template <class Record>
class JsonDatabase : public IDatabase {
public:
    using Table = OrderedTable<Record>;

    bool Load() override {
        const std::optional<std::string> text = LoadTableText(DataPath());
        if (!text) {
            m_datas = {};
            return false;
        }
        return LoadFromText(*text);
    }

    // Replaces the records with those of the text; see IDatabase::Load for a failure.
    bool LoadFromText(std::string_view text) {
        m_datas = {};
        const std::optional<nlohmann::ordered_json> json = ParseTableText(DataPath(), text);
        if (!json) return false;
        Table table;
        for (const auto& [key, value] : json->items()) {
            if (!value.is_object()) {
                LogRecordError(DataPath(), key, "the value is " + DescribeJsonValue(value) + ", not an object");
                return false;
            }
            auto record = std::make_shared<Record>();
            RecordReader reader(value);
            ReadRecord(reader, *record);
            if (reader.Failed()) {
                LogRecordError(DataPath(), key, reader.Error());
                return false;
            }
            table.Set(key, std::move(record));
        }
        m_datas = std::move(table);
        return true;
    }

    // The record stored under the member name, or nullptr; no log line.
    std::shared_ptr<Record> GetData(const std::string& key) const { return m_datas.Find(key); }
    const Table& GetAllData() const { return m_datas; }

protected:
    // The resource name of the table.
    virtual std::string_view DataPath() const = 0;

private:
    Table m_datas;
};

}  // namespace Kavo::Database
