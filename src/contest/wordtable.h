#pragma once

#include <QStringView>
#include <algorithm>
#include <array>
#include <cstddef>
#include <optional>
#include <string_view>

namespace tavesko {

// One value of a contest's enumeration: the word the log file and the CSV export keep it as, and
// its names in the two languages.
template <typename Value>
struct WordRow {
    Value value;
    QStringView word;
    QStringView english;
    QStringView spanish;
};

template <typename Value, std::size_t Rows>
constexpr const WordRow<Value>& rowOf(const std::array<WordRow<Value>, Rows>& table, Value value)
{
    for (const WordRow<Value>& row : table)
        if (row.value == value)
            return row;
    // Unreachable for a valid value: the checks below see every value in the table.
    return table.front();
}

template <typename Value, std::size_t Rows>
std::optional<Value> valueOfWord(const std::array<WordRow<Value>, Rows>& table, QStringView word)
{
    for (const WordRow<Value>& row : table)
        if (row.word == word)
            return row.value;
    return std::nullopt;
}

// QStringView's own comparison is not constexpr.
constexpr bool sameText(QStringView one, QStringView other)
{
    return std::u16string_view(one.utf16(), std::size_t(one.size()))
           == std::u16string_view(other.utf16(), std::size_t(other.size()));
}

// Each value once, kept as a word of its own, named in both languages: the checks each table
// passes at build time. The values run from 0 to one below the table's size.
template <typename Value, std::size_t Rows>
constexpr bool everyValueOnceNamed(const std::array<WordRow<Value>, Rows>& table)
{
    for (std::size_t value = 0; value < Rows; ++value) {
        const auto rows = std::ranges::count_if(
            table, [value](const WordRow<Value>& row) { return std::size_t(row.value) == value; });
        if (rows != 1)
            return false;
    }
    for (auto row = table.begin(); row != table.end(); ++row) {
        if (row->word.isEmpty() || row->english.isEmpty() || row->spanish.isEmpty())
            return false;
        const auto sameWord = [row](const WordRow<Value>& other) {
            return sameText(other.word, row->word);
        };
        if (std::any_of(row + 1, table.end(), sameWord))
            return false;
    }
    return true;
}

} // namespace tavesko
