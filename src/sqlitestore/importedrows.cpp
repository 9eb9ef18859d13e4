#include "importedrows.h"

#include "attemptlog/attemptresult.h"
#include "contest/genre.h"
#include "contest/outcome.h"

#include <QDateTime>
#include <algorithm>
#include <array>
#include <sqlite3.h>

namespace tavesko {

namespace {

// "2026-12-31T07:00:00": the part of a beginning the log keeps that names its second.
constexpr int SecondLength = 19;
// Past every character that follows the second in a beginning the log keeps, so that a range
// from the second to it holds that second's beginnings, in whatever form.
constexpr char AfterSecond = '\x7f';

constexpr qint64 MsecsPerDay = 86'400'000;

// The year, month and day of a day counted from 1970-01-01 in the proleptic Gregorian calendar,
// through its 400-year eras, each of the same 146,097 days.
struct CivilDate {
    qint64 year;
    int month;
    int day;
};
CivilDate civilDate(qint64 days)
{
    days += 719'468; // from 0000-03-01, so that a leap day ends its year
    const qint64 era = (days >= 0 ? days : days - 146'096) / 146'097;
    const qint64 ofEra = days - era * 146'097;
    const qint64 yearOfEra = (ofEra - ofEra / 1460 + ofEra / 36'524 - ofEra / 146'096) / 365;
    const qint64 dayOfYear = ofEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
    const qint64 fromMarch = (5 * dayOfYear + 2) / 153;
    const int day = int(dayOfYear - (153 * fromMarch + 2) / 5 + 1);
    const int month = int(fromMarch < 10 ? fromMarch + 3 : fromMarch - 9);
    return {.year = yearOfEra + era * 400 + (month <= 2), .month = month, .day = day};
}

void putDigits(char*& at, qint64 number, int count)
{
    for (int i = count - 1; i >= 0; --i, number /= 10)
        at[i] = char('0' + number % 10);
    at += count;
}

void put(char*& at, char c)
{
    *at++ = c;
}

// As the store writes a beginning: in UTC, to the millisecond, "2026-12-31T07:00:00.000Z". Made
// field by field for the years of four digits, as Qt's writer would cost a tenth of an import.
QByteArray beganText(const QDateTime& began)
{
    const qint64 msecs = began.toMSecsSinceEpoch();
    const qint64 days = (msecs >= 0 ? msecs : msecs - (MsecsPerDay - 1)) / MsecsPerDay;
    const qint64 ofDay = msecs - days * MsecsPerDay;
    const CivilDate date = civilDate(days);
    if (date.year < 1000 || date.year > 9999)
        return began.toUTC().toString(Qt::ISODateWithMs).toUtf8();
    QByteArray text(24, Qt::Uninitialized);
    char* at = text.data();
    putDigits(at, date.year, 4);
    put(at, '-');
    putDigits(at, date.month, 2);
    put(at, '-');
    putDigits(at, date.day, 2);
    put(at, 'T');
    putDigits(at, ofDay / 3'600'000, 2);
    put(at, ':');
    putDigits(at, ofDay / 60'000 % 60, 2);
    put(at, ':');
    putDigits(at, ofDay / 1000 % 60, 2);
    put(at, '.');
    putDigits(at, ofDay % 1000, 3);
    put(at, 'Z');
    return text;
}

void bindText(sqlite3_stmt* statement, int index, const QByteArray& text)
{
    // Never a null pointer, which SQLite would bind as NULL: an empty note is a text.
    sqlite3_bind_text(statement, index, text.isNull() ? "" : text.constData(), int(text.size()),
                      SQLITE_TRANSIENT);
}

// The result's word, made once rather than for every row.
const QByteArray& resultText(AttemptResult result)
{
    static const std::array<QByteArray, AttemptResultTable.size()> words = [] {
        std::array<QByteArray, AttemptResultTable.size()> made;
        for (std::size_t i = 0; i < made.size(); ++i)
            made[i] = AttemptResultTable[i].word.toUtf8();
        return made;
    }();
    return words[std::size_t(&resultRow(result) - AttemptResultTable.data())];
}

void bindText(sqlite3_stmt* statement, int index, const QString& text)
{
    bindText(statement, index, text.toUtf8());
}

void bindTextOrNull(sqlite3_stmt* statement, int index, const std::optional<QString>& text)
{
    if (text)
        bindText(statement, index, *text);
    else
        sqlite3_bind_null(statement, index);
}

void bindIntegerOrNull(sqlite3_stmt* statement, int index, const std::optional<qint64>& number)
{
    if (number)
        sqlite3_bind_int64(statement, index, *number);
    else
        sqlite3_bind_null(statement, index);
}

sqlite3_stmt* prepared(sqlite3* database, const char* statement)
{
    sqlite3_stmt* made = nullptr;
    if (sqlite3_prepare_v3(database, statement, -1, SQLITE_PREPARE_PERSISTENT, &made, nullptr)
        != SQLITE_OK) {
        sqlite3_finalize(made);
        return nullptr;
    }
    return made;
}

// The beginning of a row the lookup found, which may be of another form than the store writes.
qint64 msecsOf(sqlite3_stmt* statement, int column)
{
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
    const int size = sqlite3_column_bytes(statement, column);
    return QDateTime::fromString(QString::fromUtf8(text, size), Qt::ISODateWithMs)
        .toMSecsSinceEpoch();
}

} // namespace

ImportedRows::ImportedRows(sqlite3* database)
    : m_find(prepared(database, "SELECT began FROM attempts WHERE began >= ?1 AND began < ?2"
                                " AND length_seconds = ?3 AND used_seconds = ?4 AND result = ?5"))
    , m_insert(prepared(database,
                        "INSERT INTO attempts (began, length_seconds, used_seconds, result,"
                        " overtime_seconds, note, owner, problem_label, genre, outcome, set_id,"
                        " set_cycle, set_position) VALUES (?, ?, ?, ?, ?, ?, NULL, ?, ?, ?, ?, ?,"
                        " ?)"))
{
}

ImportedRows::~ImportedRows()
{
    sqlite3_finalize(m_find);
    sqlite3_finalize(m_insert);
}

ImportedRows::Added ImportedRows::add(const Attempt& attempt)
{
    const QByteArray began = beganText(attempt.began);
    if (known(attempt, began))
        return Added::AlreadyThere;
    return insert(attempt, began) ? Added::Added : Added::Failed;
}

bool ImportedRows::known(const Attempt& attempt, const QByteArray& began)
{
    if (began.size() < SecondLength)
        return false;
    std::array<char, SecondLength + 1> afterSecond{};
    std::copy_n(began.constData(), SecondLength, afterSecond.begin());
    afterSecond.back() = AfterSecond;
    sqlite3_bind_text(m_find, 1, began.constData(), SecondLength, SQLITE_TRANSIENT);
    sqlite3_bind_text(m_find, 2, afterSecond.data(), int(afterSecond.size()), SQLITE_TRANSIENT);
    sqlite3_bind_double(m_find, 3, attempt.lengthSeconds);
    sqlite3_bind_double(m_find, 4, attempt.usedSeconds);
    bindText(m_find, 5, resultText(attempt.result));
    const qint64 msecs = attempt.began.toMSecsSinceEpoch();
    const bool toTheSecond = msecs % 1000 == 0;
    bool found = false;
    while (!found && sqlite3_step(m_find) == SQLITE_ROW) {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(m_find, 0));
        found = toTheSecond || QByteArrayView(text, sqlite3_column_bytes(m_find, 0)) == began
                || msecsOf(m_find, 0) == msecs;
    }
    sqlite3_reset(m_find);
    return found;
}

bool ImportedRows::insert(const Attempt& attempt, const QByteArray& began)
{
    const std::optional<Problem>& problem = attempt.problem;
    const std::optional<SetPlace>& place = attempt.setPlace;
    bindText(m_insert, 1, began);
    sqlite3_bind_double(m_insert, 2, attempt.lengthSeconds);
    sqlite3_bind_double(m_insert, 3, attempt.usedSeconds);
    bindText(m_insert, 4, resultText(attempt.result));
    sqlite3_bind_double(m_insert, 5, attempt.overtimeSeconds);
    bindText(m_insert, 6, attempt.note);
    bindTextOrNull(m_insert, 7, problem ? std::optional(problem->label) : std::nullopt);
    bindTextOrNull(m_insert, 8, problem ? std::optional(genreWord(problem->genre)) : std::nullopt);
    bindTextOrNull(m_insert, 9,
                   problem ? std::optional(outcomeWord(problem->outcome)) : std::nullopt);
    bindIntegerOrNull(m_insert, 10, place ? std::optional(place->setId) : std::nullopt);
    bindIntegerOrNull(m_insert, 11, place ? std::optional<qint64>(place->cycle) : std::nullopt);
    bindIntegerOrNull(m_insert, 12, place ? std::optional<qint64>(place->position) : std::nullopt);
    const bool written = sqlite3_step(m_insert) == SQLITE_DONE;
    sqlite3_reset(m_insert);
    return written;
}

} // namespace tavesko
