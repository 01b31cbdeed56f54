#pragma once
// OrderedTable: records by key that keep the order in which their keys were first added,
// with hashed lookup. The game's tables are walked in the order of their JSON members.

#include <cstddef>
#include <memory>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

namespace Kavo::Database {

template <class Record>
class OrderedTable {
public:
    using Entry = std::pair<std::string, std::shared_ptr<Record>>;

    // Adds the record under the key, or replaces the record already there in its place.
    void Set(std::string key, std::shared_ptr<Record> record) {
        if (const auto it = m_index.find(key); it != m_index.end()) {
            m_entries[it->second].second = std::move(record);
            return;
        }
        m_index.emplace(key, m_entries.size());
        m_entries.emplace_back(std::move(key), std::move(record));
    }

    // The record under the key, or nullptr.
    std::shared_ptr<Record> Find(const std::string& key) const {
        const auto it = m_index.find(key);
        return it == m_index.end() ? nullptr : m_entries[it->second].second;
    }

    bool Contains(const std::string& key) const { return m_index.contains(key); }
    std::size_t size() const { return m_entries.size(); }
    bool empty() const { return m_entries.empty(); }
    auto begin() const { return m_entries.begin(); }
    auto end() const { return m_entries.end(); }

private:
    std::vector<Entry> m_entries;
    std::unordered_map<std::string, std::size_t> m_index;
};

}  // namespace Kavo::Database
