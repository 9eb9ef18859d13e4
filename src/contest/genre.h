#pragma once

#include "wordtable.h"

#include <QString>
#include <QStringView>
#include <array>
#include <optional>

namespace tavesko {

// The kind of chess problem, as contests group them; a longer mate is a mate in n.
enum class Genre { MateIn2, MateIn3, MateInN, Study, Helpmate, Selfmate, Other };

// Every genre once, in the order a list offers them.
inline constexpr std::array<WordRow<Genre>, 7> GenreTable{{
    {Genre::MateIn2, u"mate in 2", u"mate in 2", u"mate en 2"},
    {Genre::MateIn3, u"mate in 3", u"mate in 3", u"mate en 3"},
    {Genre::MateInN, u"mate in n", u"mate in n", u"mate en n"},
    {Genre::Study, u"study", u"study", u"estudio"},
    {Genre::Helpmate, u"helpmate", u"helpmate", u"mate ayudado"},
    {Genre::Selfmate, u"selfmate", u"selfmate", u"mate inverso"},
    {Genre::Other, u"other", u"other", u"otro"},
}};

// Inline, as the store module that the Linux program loads has them from here, not from a copy of
// this library.
inline QString genreWord(Genre genre)
{
    return rowOf(GenreTable, genre).word.toString();
}

inline std::optional<Genre> genreFromWord(QStringView word)
{
    return valueOfWord(GenreTable, word);
}

// The genre's name in the language that LanguageFlag selects.
QString genreName(Genre genre, int LanguageFlag);

} // namespace tavesko
