/*
 * Checks the genre table at build time and picks a genre's displayed name, Spanish for any flag
 * but EnglishFlag.
 */
#include "genre.h"

#include "language/texttable.h"

namespace tavesko {

static_assert(everyValueOnceNamed(GenreTable), "each genre has one row, a word and two names");

QString genreName(Genre genre, int LanguageFlag)
{
    const WordRow<Genre>& row = rowOf(GenreTable, genre);
    return (LanguageFlag == EnglishFlag ? row.english : row.spanish).toString();
}

} // namespace tavesko
