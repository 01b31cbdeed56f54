#pragma once
// EnumHelper: the values and names of an enumeration. C++ cannot list an enum's members, so
// each enumeration that needs it gives a table: a specialization of EnumNames<T> with
//   static constexpr std::array<std::pair<T, std::string_view>, N> kEntries;

#include <algorithm>
#include <array>
#include <optional>
#include <span>
#include <string_view>
#include <type_traits>
#include <vector>

template <class T>
struct EnumNames;

template <class T>
concept NamedEnum = std::is_enum_v<T> && requires { EnumNames<T>::kEntries; };

namespace enum_helper_detail {

template <class T>
constexpr auto AsUnsigned(T value) {
    return static_cast<std::make_unsigned_t<std::underlying_type_t<T>>>(value);
}

template <NamedEnum T>
constexpr auto SortedValues() {
    constexpr auto& entries = EnumNames<T>::kEntries;
    std::array<T, entries.size()> values{};
    for (size_t i = 0; i < entries.size(); ++i) values[i] = entries[i].first;
    std::sort(values.begin(), values.end(), [](T a, T b) { return AsUnsigned(a) < AsUnsigned(b); });
    return values;
}

template <NamedEnum T>
inline constexpr auto kSortedValues = SortedValues<T>();

constexpr bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [&](char x, char y) {
               return lower(x) == lower(y);
           });
}

}  // namespace enum_helper_detail

struct EnumHelper {
    // Every value in ascending order of its number, compared as unsigned.
    template <NamedEnum T>
    static std::vector<T> ToList() {
        const auto values = ToEnumerable<T>();
        return {values.begin(), values.end()};
    }

    template <NamedEnum T>
    static std::span<const T> ToEnumerable() {
        return enum_helper_detail::kSortedValues<T>;
    }

    // The member named value, ignoring case; nullopt when no member has that name.
    template <NamedEnum T>
    static std::optional<T> ToEnum(std::string_view value) {
        for (const auto& [member, name] : EnumNames<T>::kEntries)
            if (enum_helper_detail::EqualsIgnoreCase(name, value)) return member;
        return std::nullopt;
    }

    // The member's name; empty for a value outside the table.
    template <NamedEnum T>
    static std::string_view Name(T value) {
        for (const auto& [member, name] : EnumNames<T>::kEntries)
            if (member == value) return name;
        return {};
    }
};
