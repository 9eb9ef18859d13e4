#pragma once

#include <QList>
#include <QString>
#include <QStringView>
#include <algorithm>
#include <array>
#include <cstddef>

namespace tavesko {

// 1 selects English; any other value selects Spanish.
constexpr int EnglishFlag = 1;
constexpr int SpanishFlag = 0;

// One row of a window's table of texts: where the text goes, and its two languages.
template <typename Target>
struct TextRow {
    Target target;
    QStringView english;
    QStringView spanish;
};

// One text in the language chosen.
template <typename Target>
struct TextOf {
    Target target;
    QString text;
};

// Each text once, beside its translation, so that no language can lack one: the checks every
// window's table passes at build time.
template <typename Target, std::size_t Rows>
constexpr bool everyRowTranslated(const std::array<TextRow<Target>, Rows>& table)
{
    return std::ranges::none_of(table, [](const TextRow<Target>& row) {
        return row.english.isEmpty() || row.spanish.isEmpty();
    });
}

template <typename Target, std::size_t Rows>
constexpr bool everyTargetOnce(const std::array<TextRow<Target>, Rows>& table)
{
    for (auto row = table.begin(); row != table.end(); ++row) {
        const auto sameTarget = [row](const TextRow<Target>& other) {
            return other.target == row->target;
        };
        if (std::any_of(row + 1, table.end(), sameTarget))
            return false;
    }
    return true;
}

// The texts of the language that LanguageFlag selects, in the table's order.
template <typename Target, std::size_t Rows>
QList<TextOf<Target>> textsOf(const std::array<TextRow<Target>, Rows>& table, int LanguageFlag)
{
    QList<TextOf<Target>> texts;
    texts.reserve(qsizetype(Rows));
    for (const TextRow<Target>& row : table)
        texts.append(
            {row.target, (LanguageFlag == EnglishFlag ? row.english : row.spanish).toString()});
    return texts;
}

} // namespace tavesko
