#include "genretext.h"

#include <QString>

namespace tavesko {

namespace {

bool sameWords(QStringView one, QStringView other)
{
    return one.compare(other, Qt::CaseInsensitive) == 0;
}

std::optional<Genre> genreNamed(QStringView text)
{
    for (const WordRow<Genre>& row : GenreTable)
        if (sameWords(text, row.word) || sameWords(text, row.english)
            || sameWords(text, row.spanish))
            return row.value;
    return std::nullopt;
}

// The whole number of moves at the start of the text (a helpmate's "2.5" reads as 2); none when
// it starts with no digit.
std::optional<qsizetype> movesAtStart(QStringView text)
{
    qsizetype digits = 0;
    while (digits < text.size() && text[digits] >= u'0' && text[digits] <= u'9')
        ++digits;
    if (digits == 0 || digits > 4)
        return std::nullopt;
    return text.first(digits).toInt();
}

Genre mateIn(qsizetype moves)
{
    if (moves == 2)
        return Genre::MateIn2;
    if (moves == 3)
        return Genre::MateIn3;
    return Genre::MateInN;
}

// "#2", "h#2", "s#3", "ser-h#7" and the like: what comes before "#" says who mates whom.
std::optional<Genre> stipulationGenre(QStringView text)
{
    const qsizetype mark = text.indexOf(u'#');
    if (mark < 0)
        return std::nullopt;
    const auto moves = movesAtStart(text.sliced(mark + 1));
    if (!moves)
        return std::nullopt;
    const QStringView kind = text.first(mark);
    if (kind.isEmpty())
        return mateIn(*moves);
    if (sameWords(kind, u"h"))
        return Genre::Helpmate;
    if (sameWords(kind, u"s"))
        return Genre::Selfmate;
    return Genre::Other;
}

// "Mate in 4", "mate en 5": a mate in as many moves as it says.
std::optional<Genre> mateInWords(QStringView text)
{
    for (const QStringView words : {QStringView(u"mate in "), QStringView(u"mate en ")}) {
        if (!text.startsWith(words, Qt::CaseInsensitive))
            continue;
        if (const auto moves = movesAtStart(text.sliced(words.size())))
            return mateIn(*moves);
    }
    return std::nullopt;
}

// A study is to win ("+") or to draw ("=").
bool isStudyAim(QStringView text)
{
    return text == u"+" || text == u"=" || text == u"+-";
}

} // namespace

std::optional<Genre> genreFromText(QStringView text)
{
    const QStringView trimmed = text.trimmed();
    if (const auto named = genreNamed(trimmed))
        return named;
    if (isStudyAim(trimmed))
        return Genre::Study;
    if (const auto mate = mateInWords(trimmed))
        return mate;
    // The stipulation is its first word: "#2 (8+6)" or "h#2 2.1.1.1".
    const qsizetype blank = trimmed.indexOf(u' ');
    return stipulationGenre(blank < 0 ? trimmed : trimmed.first(blank));
}

} // namespace tavesko
