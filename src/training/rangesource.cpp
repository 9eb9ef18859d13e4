#include "rangesource.h"

#include "setcollector.h"
#include "setlimits.h"

#include <QString>

namespace tavesko {

namespace {

bool isDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

// Hyphen-minus, hyphen, en dash, em dash and minus: whichever the keyboard or a word processor
// gave.
bool isDash(QChar c)
{
    return c == u'-' || c == u'\u2010' || c == u'\u2013' || c == u'\u2014' || c == u'\u2212';
}

// The run of digits that ends where the text does.
QStringView digitsAtEnd(QStringView text)
{
    qsizetype start = text.size();
    while (start > 0 && isDigit(text[start - 1]))
        --start;
    return text.sliced(start);
}

struct Range {
    QStringView prefix;
    QStringView first;
    QStringView last;
};

// Read from its end, so that a prefix may hold digits and dashes of its own ("2024-B 1-30").
std::optional<Range> rangeOf(QStringView text)
{
    const QStringView last = digitsAtEnd(text);
    QStringView rest = text.chopped(last.size()).trimmed();
    if (last.isEmpty() || rest.isEmpty() || !isDash(rest.back()))
        return std::nullopt;
    rest = rest.chopped(1);
    while (!rest.isEmpty() && rest.back().isSpace())
        rest.chop(1);
    const QStringView first = digitsAtEnd(rest);
    if (first.isEmpty())
        return std::nullopt;
    return Range{rest.chopped(first.size()), first, last};
}

// More digits than this could never be a range a set holds, and would not fit a number.
constexpr qsizetype MostDigits = 18;

} // namespace

SetReading problemsFromRange(QStringView range)
{
    SetCollector problems;
    const QStringView text = range.trimmed();
    if (text.isEmpty())
        return std::move(problems).reading();
    const auto read = rangeOf(text);
    if (!read || read->first.size() > MostDigits || read->last.size() > MostDigits) {
        problems.refuse(0, SetSourceFault::RangeNotUnderstood);
        return std::move(problems).reading();
    }
    const qlonglong first = read->first.toLongLong();
    const qlonglong last = read->last.toLongLong();
    if (last < first)
        problems.refuse(0, SetSourceFault::RangeReversed);
    else if (last - first >= MaxSetProblems)
        problems.refuse(0, SetSourceFault::TooManyProblems);
    const QString prefix = read->prefix.toString();
    const auto width = int(read->first.size());
    for (qlonglong number = first; number <= last && !problems.refused(); ++number)
        problems.add(prefix + QStringLiteral("%1").arg(number, width, 10, QChar(u'0')),
                     Genre::Other, 0);
    return std::move(problems).reading();
}

} // namespace tavesko
