/*
 * Checks the CSV export and import of attempts in the English and the Spanish form. Round trips
 * write a list with attemptsToCsv, read it with attemptsFromCsv and compare the two lists. Since a
 * writer and a reader could share a mistake, other tests look at the written cells themselves,
 * split by hand, or give the reader files spelled out here, some of which it must refuse as a
 * whole. Each test takes its rows from the function of the same name ending in _data.
 */
#include "attemptlog/attemptcsv.h"
#include "attemptof.h"

#include <QRegularExpression>
#include <QTest>
#include <bit>

using namespace tavesko;

// QTest::addColumn and QFETCH carry their values by metatype, so an enum has to be declared here
// before it can be a column of a data table.
Q_DECLARE_METATYPE(tavesko::CsvForm)
Q_DECLARE_METATYPE(tavesko::Genre)
Q_DECLARE_METATYPE(tavesko::Outcome)

namespace {

// The text must end in "Z": without it, Qt::ISODate would give a local time, and the moment would
// depend on the zone the test runs in.
QDateTime utc(const QString& text)
{
    return QDateTime::fromString(text, Qt::ISODate);
}

// The beginning is a local time, so the export shows 09:30:05 in whatever zone the test runs,
// which headerAndEncoding relies on. The overtime fits the other numbers: 301.25 - 300 = 1.25.
Attempt attemptWithNote(const QString& note)
{
    Attempt attempt;
    attempt.began = QDateTime(QDate(2026, 12, 19), QTime(9, 30, 5));
    attempt.lengthSeconds = 300;
    attempt.usedSeconds = 301.25;
    attempt.result = AttemptResult::OverTime;
    attempt.overtimeSeconds = 1.25;
    attempt.note = note;
    return attempt;
}

// Lengths of every size and sign, times used of all the digits a double has, begun on either side
// of the changes of the zones the tests run in: the hour that Madrid's autumn repeats (once each
// side of it), Santiago's skipped midnight, Lord Howe's half hour.
QList<Attempt> attemptsAroundClockChanges()
{
    // In Madrid the first two are both 02:30 on the clock, first at +02:00 and then at +01:00. The
    // overtime comes from attemptOf: the second, 3600.75 used of 0.5, is 3600.25 over, and the
    // third, 0 of 0, is over time by 0.
    return {
        attemptOf(utc(QStringLiteral("2026-10-25T00:30:00Z")), 247.3, 247.3, AttemptResult::InTime),
        attemptOf(utc(QStringLiteral("2026-10-25T01:30:00Z")), 0.5, 3600.75,
                  AttemptResult::OverTime),
        attemptOf(utc(QStringLiteral("2026-09-06T03:59:59Z")), 0, 0, AttemptResult::OverTime),
        attemptOf(utc(QStringLiteral("2026-09-06T04:00:00Z")), -30, 12.5,
                  AttemptResult::Interrupted),
        attemptOf(utc(QStringLiteral("2026-04-04T14:45:00Z")), 1e9, 5.125, AttemptResult::Open),
        attemptOf(utc(QStringLiteral("2026-04-04T15:45:00Z")), 1e-6, 0.1 + 0.2,
                  AttemptResult::OverTime),
        attemptOf(utc(QStringLiteral("2026-04-05T15:45:00Z")), 1e20, 301.23456789,
                  AttemptResult::InTime)};
}

Attempt attemptWithProblem(const QString& label, Genre genre, Outcome outcome)
{
    Attempt attempt = attemptWithNote(QStringLiteral("with a problem"));
    attempt.problem = Problem{.label = label, .genre = genre, .outcome = outcome};
    return attempt;
}

// The Spanish form needs the semicolon because the comma is its decimal mark.
QChar separatorOf(CsvForm form)
{
    return form == CsvForm::Spanish ? u';' : u',';
}

// The cells of the one record after the header, split by hand on separators outside quotes.
QStringList cellsOf(const QByteArray& csv, CsvForm form)
{
    const QString text = QString::fromUtf8(csv);
    // The first line break ends the header, as none of the column names holds one; the 2 steps
    // over its "\r\n". The loop below leaves out the last two characters, the record's own line
    // end.
    const qsizetype record = text.indexOf(QStringLiteral("\r\n")) + 2;
    QStringList cells{QString()};
    bool quoted = false;
    for (qsizetype i = record; i < text.size() - 2; ++i) {
        // Quotes stay in the cell, so tests can see whether it was quoted. A doubled quote flips
        // the state twice and leaves it as it was. In the English form "'=SUM(1,2)" with its
        // quotes is thus one cell, its comma being inside them.
        if (text[i] == u'"')
            quoted = !quoted;
        if (!quoted && text[i] == separatorOf(form))
            cells << QString();
        else
            cells.last() += text[i];
    }
    return cells;
}

// What the reader makes of a whole file: its attempts, or none at a fault.
std::optional<QList<Attempt>> readBack(const QByteArray& csv)
{
    AttemptCsvReading reading = attemptsFromCsv(csv);
    if (reading.error)
        return std::nullopt;
    return reading.attempts;
}

// Each row once for each form.
template <typename... Values>
void addForBothForms(const char* name, Values... values)
{
    ((QTest::addRow("English, %s", name) << CsvForm::English) << ... << values);
    ((QTest::addRow("Spanish, %s", name) << CsvForm::Spanish) << ... << values);
}

} // namespace

// Qt Test finds the tests among these private slots: it runs a slot ending in _data first and then
// the slot of the plain name once for each row.
class TestAttemptCsv : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void noteSurvivesRoundTrip_data();
    void noteSurvivesRoundTrip();
    void problemSurvivesRoundTrip_data();
    void problemSurvivesRoundTrip();
    void readsFilesWrittenBeforeProblems_data();
    void readsFilesWrittenBeforeProblems();
    void timesSurviveRoundTrip_data();
    void timesSurviveRoundTrip();
    void formulaCannotRun_data();
    void formulaCannotRun();
    void secondsInTheFormsMarks_data();
    void secondsInTheFormsMarks();
    void readsEachNumberToTheBit_data();
    void readsEachNumberToTheBit();
    void headerAndEncoding_data();
    void headerAndEncoding();
    void rejectsWhatItDidNotWrite_data();
    void rejectsWhatItDidNotWrite();
};

void TestAttemptCsv::noteSurvivesRoundTrip_data()
{
    QTest::addColumn<CsvForm>("form");
    QTest::addColumn<QString>("note");
    addForBothForms("empty", QString());
    addForBothForms("plain", QStringLiteral("Problem 12"));
    // The separator of one form is plain text in the other, so this note and the next each run in
    // both forms. The semicolon row also has a decimal comma.
    addForBothForms("commas", QStringLiteral("mate in 3, white to move, from the book"));
    addForBothForms("semicolons", QStringLiteral("mate in 3; white to move; 1,5 points"));
    // The note holds quotes that are doubled already; they must come back doubled, neither halved
    // nor doubled again.
    addForBothForms("quotes", QStringLiteral("the \"Immortal\" game, \"\"doubled\"\""));
    addForBothForms("line feed", QStringLiteral("first line\nsecond line"));
    // The note ends in the same two characters that end a record, so only the quoting can tell
    // them apart.
    addForBothForms("carriage return and line feed",
                    QStringLiteral("first line\r\nsecond line\r\n"));
    // From here to the carriage return row, each note starts with a character that
    // formulaCannotRun expects to be guarded by an apostrophe. Reading has to take that apostrophe
    // off again.
    addForBothForms("formula", QStringLiteral("=HYPERLINK(\"http://example.com\";\"x\")"));
    addForBothForms("plus", QStringLiteral("+1 pawn"));
    addForBothForms("minus", QStringLiteral("-5 moves"));
    addForBothForms("at", QStringLiteral("@SUM(A1:A2)"));
    addForBothForms("tab first", QStringLiteral("\t=1+1"));
    addForBothForms("carriage return first", QStringLiteral("\r=1+1"));
    // An apostrophe that belongs to the note must not be mistaken for the guard before a formula,
    // so one or two of them have to come back in full.
    addForBothForms("apostrophe first", QStringLiteral("'=not a formula either"));
    addForBothForms("two apostrophes first", QStringLiteral("''"));
    addForBothForms("not in the first place", QStringLiteral("a=b, c+d; e-f"));
    addForBothForms("non-Latin letters", QStringLiteral("Español, ♞ e5, Ходы, 詰将棋"));
}

void TestAttemptCsv::noteSurvivesRoundTrip()
{
    QFETCH(CsvForm, form);
    QFETCH(QString, note);
    // A second record follows the note under test, so that a quote or line break handled wrongly
    // there would also spoil or swallow this one. Its negative length checks that a minus is read
    // as part of a number here, though it is guarded in a note.
    Attempt inTime = attemptWithNote(QStringLiteral("in time, \"second\"; third"));
    inTime.result = AttemptResult::InTime;
    inTime.overtimeSeconds = 0;
    inTime.lengthSeconds = -30;
    const QList<Attempt> attempts{attemptWithNote(note), inTime};

    const std::optional<QList<Attempt>> read = readBack(attemptsToCsv(attempts, form));

    // QVERIFY returns from the test when it fails, so the list is not dereferenced when the reader
    // gave none.
    QVERIFY(read.has_value());
    QCOMPARE(*read, attempts);
}

void TestAttemptCsv::problemSurvivesRoundTrip_data()
{
    QTest::addColumn<CsvForm>("form");
    QTest::addColumn<QString>("label");
    QTest::addColumn<Genre>("genre");
    QTest::addColumn<Outcome>("outcome");
    addForBothForms("source and number", QStringLiteral("Problemist 2024, 123"), Genre::MateIn2,
                    Outcome::Solved);
    // An empty label with a genre is still a problem and must come back as one, not as an attempt
    // without a problem.
    addForBothForms("no label", QString(), Genre::Other, Outcome::NotMarked);
    addForBothForms("a label like a formula", QStringLiteral("=1+1; -2"), Genre::Selfmate,
                    Outcome::NotSolved);
    addForBothForms("an apostrophe first", QStringLiteral("'t Hooft 7"), Genre::Study,
                    Outcome::Solved);
    addForBothForms("quotes and a line break", QStringLiteral("\"Set A\"\n9"), Genre::Helpmate,
                    Outcome::NotMarked);
    addForBothForms("mate in n", QStringLiteral("Sammlung 4"), Genre::MateInN, Outcome::Solved);
    addForBothForms("mate in 3", QStringLiteral("Set B 1"), Genre::MateIn3, Outcome::NotSolved);
}

// Beside attempts without a problem, which come back without one, not with an empty problem.
void TestAttemptCsv::problemSurvivesRoundTrip()
{
    QFETCH(CsvForm, form);
    QFETCH(QString, label);
    QFETCH(Genre, genre);
    QFETCH(Outcome, outcome);
    const QList<Attempt> attempts{attemptWithNote(QStringLiteral("before")),
                                  attemptWithProblem(label, genre, outcome),
                                  attemptWithNote(QStringLiteral("after"))};

    const QByteArray csv = attemptsToCsv(attempts, form);
    const std::optional<QList<Attempt>> read = readBack(csv);

    QVERIFY(read.has_value());
    QCOMPARE(*read, attempts);
    QCOMPARE(read->first().problem, std::nullopt);
    // The middle attempt is exported again by itself because cellsOf expects a single record.
    // Counting from 0, cell 6 is the genre and cell 7 the outcome. Both forms must write the same
    // words.
    const QStringList cells = cellsOf(attemptsToCsv({attempts[1]}, form), form);
    QCOMPARE(cells.value(6), genreWord(genre));
    QCOMPARE(cells.value(7), outcomeWord(outcome));
}

void TestAttemptCsv::readsFilesWrittenBeforeProblems_data()
{
    QTest::addColumn<QByteArray>("csv");
    QTest::addColumn<double>("used");
    QTest::addColumn<QString>("note");
    // The byte order mark is a literal of its own because a hex escape takes in every hex digit
    // that follows: written together, the "be" of "began" would become part of the last escape.
    QTest::newRow("English") << QByteArray(
        "\xEF\xBB\xBF"
        "began,length (s),time used (s),result,overtime (s),note\r\n"
        "2026-12-19T09:30:05+01:00,300,301.25,over time,1.25,\"a, b\"\r\n")
                             << 301.25 << "a, b";
    // Besides the decimal commas, the note here carries the guarding apostrophe, which the reader
    // has to remove: '=1 in the file is the note =1.
    QTest::newRow("Spanish") << QByteArray(
        "\xEF\xBB\xBF"
        "began;length (s);time used (s);result;overtime (s);note\r\n"
        "2026-12-19T09:30:05+01:00;300;301,25;over time;1,25;'=1\r\n")
                             << 301.25 << "=1";
}

// A file exported before attempts had problems reads as it did: its attempts have none.
void TestAttemptCsv::readsFilesWrittenBeforeProblems()
{
    QFETCH(QByteArray, csv);
    QFETCH(double, used);
    QFETCH(QString, note);
    const std::optional<QList<Attempt>> read = readBack(csv);
    QVERIFY(read.has_value());
    QCOMPARE(read->size(), 1);
    QCOMPARE(read->first().usedSeconds, used);
    QCOMPARE(read->first().note, note);
    QCOMPARE(read->first().problem, std::nullopt);
    // 09:30:05 at +01:00 is 08:30:05 in UTC. QDateTime compares moments, so the zone of the
    // machine makes no difference.
    QCOMPARE(read->first().began, QDateTime::fromString("2026-12-19T08:30:05Z", Qt::ISODate));
}

void TestAttemptCsv::timesSurviveRoundTrip_data()
{
    QTest::addColumn<CsvForm>("form");
    addForBothForms("around the clock changes");
}

void TestAttemptCsv::timesSurviveRoundTrip()
{
    QFETCH(CsvForm, form);
    const QList<Attempt> attempts = attemptsAroundClockChanges();

    const std::optional<QList<Attempt>> read = readBack(attemptsToCsv(attempts, form));

    QVERIFY(read.has_value());
    // This compares moments; the loop after it compares the clock readings in local time.
    QCOMPARE(*read, attempts);
    // Written as the local time of this zone, its offset telling the repeated hour's two apart.
    for (qsizetype i = 0; i < attempts.size(); ++i)
        QCOMPARE(read->at(i).began.toLocalTime().toString(Qt::ISODate),
                 attempts[i].began.toLocalTime().toString(Qt::ISODate));
}

// The third column is the cell as it stands in the file, with its quotes, and not the note as read
// back.
void TestAttemptCsv::formulaCannotRun_data()
{
    QTest::addColumn<CsvForm>("form");
    QTest::addColumn<QString>("note");
    QTest::addColumn<QString>("cell");
    addForBothForms("equals", QStringLiteral("=1+1"), QStringLiteral("'=1+1"));
    addForBothForms("plus", QStringLiteral("+1"), QStringLiteral("'+1"));
    addForBothForms("minus", QStringLiteral("-1"), QStringLiteral("'-1"));
    addForBothForms("at", QStringLiteral("@SUM(A1)"), QStringLiteral("'@SUM(A1)"));
    addForBothForms("tab", QStringLiteral("\t=1+1"), QStringLiteral("'\t=1+1"));
    // A carriage return makes the writer quote the cell, while the tab above does not. The
    // apostrophe goes inside the quotes, where it is the first character a spreadsheet sees of the
    // content.
    addForBothForms("carriage return", QStringLiteral("\r=1+1"), QStringLiteral("\"'\r=1+1\""));
    // The row runs in both forms, so the cell must be quoted for a comma in the Spanish form too,
    // where a comma does not separate cells.
    addForBothForms("equals, quoted for its comma", QStringLiteral("=SUM(1,2)"),
                    QStringLiteral("\"'=SUM(1,2)\""));
    addForBothForms("equals, quoted for its semicolon", QStringLiteral("=SUM(1;2)"),
                    QStringLiteral("\"'=SUM(1;2)\""));
    // Only the first character of a note decides on the apostrophe: here the cell is quoted for
    // its line break but gets no guard.
    addForBothForms("equals after a line break stays", QStringLiteral("ok\n=1"),
                    QStringLiteral("\"ok\n=1\""));
    addForBothForms("plain", QStringLiteral("Problem 3"), QStringLiteral("Problem 3"));
}

void TestAttemptCsv::formulaCannotRun()
{
    QFETCH(CsvForm, form);
    QFETCH(QString, note);
    QFETCH(QString, cell);
    // The note is cell 11, the last of twelve. For a record with fewer cells, value() gives an
    // empty string, so the comparison fails instead of the list access.
    QCOMPARE(cellsOf(attemptsToCsv({attemptWithNote(note)}, form), form).value(11), cell);
}

void TestAttemptCsv::secondsInTheFormsMarks_data()
{
    QTest::addColumn<CsvForm>("form");
    QTest::addColumn<double>("seconds");
    QTest::addColumn<QString>("cell");
    // A Spanish spreadsheet reads "247.300" as 247300: its "." groups thousands.
    QTest::newRow("English, 247.3") << CsvForm::English << 247.3 << "247.3";
    // The expected cells are plain literals: QTest turns a const char* in a row into a QString,
    // which is the type of the column.
    QTest::newRow("Spanish, 247.3") << CsvForm::Spanish << 247.3 << "247,3";
    QTest::newRow("Spanish, whole") << CsvForm::Spanish << 300.0 << "300";
    QTest::newRow("Spanish, half a second") << CsvForm::Spanish << 0.5 << "0,5";
    QTest::newRow("Spanish, negative") << CsvForm::Spanish << -30.0 << "-30";
    QTest::newRow("Spanish, a billion: no thousands marks, no exponent")
        << CsvForm::Spanish << 1e9 << "1000000000";
    QTest::newRow("English, a billion: no thousands marks, no exponent")
        << CsvForm::English << 1e9 << "1000000000";
    QTest::newRow("Spanish, a millionth") << CsvForm::Spanish << 1e-6 << "0,000001";
    // 0.1 + 0.2 is not the double nearest to 0.3, so all 17 digits are needed to read the same
    // value back.
    QTest::newRow("English, all the digits it needs")
        << CsvForm::English << 0.1 + 0.2 << "0.30000000000000004";
}

void TestAttemptCsv::secondsInTheFormsMarks()
{
    QFETCH(CsvForm, form);
    QFETCH(double, seconds);
    QFETCH(QString, cell);
    // Only the length changes, and it stands in cell 1. The other fields need not agree with it,
    // because just that cell is compared.
    Attempt attempt = attemptWithNote(QString());
    attempt.lengthSeconds = seconds;
    QCOMPARE(cellsOf(attemptsToCsv({attempt}, form), form).value(1), cell);
}

void TestAttemptCsv::readsEachNumberToTheBit_data()
{
    QTest::addColumn<CsvForm>("form");
    QTest::addColumn<QString>("cell");
    QTest::addColumn<double>("seconds");
    QTest::newRow("English, all the digits it needs")
        << CsvForm::English << "0.30000000000000004" << 0.1 + 0.2;
    QTest::newRow("Spanish, all the digits it needs")
        << CsvForm::Spanish << "0,30000000000000004" << 0.1 + 0.2;
    // 9007199254740993 is 2^53 + 1, which a double cannot hold. It lies midway between ...992 and
    // ...994, and the tie goes to the one with the even last bit, ...992.
    QTest::newRow("English, halfway between two doubles, rounded to the even")
        << CsvForm::English << "9007199254740993" << 9007199254740992.0;
    // The expected value is the same digits as a C++ literal, so the compiler's rounding is the
    // measure for the reader's.
    QTest::newRow("English, more digits than a double holds")
        << CsvForm::English << "301.234567890123456789012345678" << 301.234567890123456789012345678;
    QTest::newRow("Spanish, negative zero") << CsvForm::Spanish << "-0" << -0.0;
    QTest::newRow("English, leading zeros") << CsvForm::English << "007.50" << 7.5;
    QTest::newRow("English, an exponent") << CsvForm::English << "1e20" << 1e20;
    QTest::newRow("English, no digit before the mark") << CsvForm::English << ".5" << 0.5;
    QTest::newRow("English, a plus") << CsvForm::English << "+5" << 5.0;
    // A 1 with 49 zeros is far more than a 64-bit integer can hold, so the reader cannot gather
    // these digits in one.
    QTest::newRow("Spanish, fifty digits") << CsvForm::Spanish << "1" + QString(49, u'0') << 1e49;
}

// Every number as the general reader of numbers would read it, to the last bit and its sign, in
// the form the export writes and in others that a spreadsheet may leave.
void TestAttemptCsv::readsEachNumberToTheBit()
{
    QFETCH(CsvForm, form);
    QFETCH(QString, cell);
    QFETCH(double, seconds);
    const QString separator = separatorOf(form);
    // The file is put together by hand, since the export would not write forms such as 007.50 or
    // +5. It has the six columns from before problems, so the record needs six cells, the last an
    // empty note.
    const QString header
        = QStringList{QStringLiteral("began"),         QStringLiteral("length (s)"),
                      QStringLiteral("time used (s)"), QStringLiteral("result"),
                      QStringLiteral("overtime (s)"),  QStringLiteral("note")}
              .join(separator);
    const QString record = QStringList{QStringLiteral("2026-12-19T09:30:05Z"),
                                       cell,
                                       QStringLiteral("1"),
                                       QStringLiteral("in time"),
                                       QStringLiteral("0"),
                                       QString()}
                               .join(separator);

    const std::optional<QList<Attempt>> read
        = readBack((header + QStringLiteral("\r\n") + record + QStringLiteral("\r\n")).toUtf8());

    QVERIFY(read.has_value());
    QCOMPARE(read->size(), 1);
    // The bits are compared because QCOMPARE on two doubles allows a small difference and takes -0
    // and 0 as equal, which would hide exactly what these rows look for.
    QCOMPARE(std::bit_cast<quint64>(read->front().lengthSeconds), std::bit_cast<quint64>(seconds));
}

void TestAttemptCsv::headerAndEncoding_data()
{
    QTest::addColumn<CsvForm>("form");
    QTest::addColumn<QByteArray>("header");
    QTest::addColumn<QString>("numbers");
    // The header column is a QByteArray and needs the explicit type, as a bare literal would go in
    // as a QString. The last column is a piece of a regular expression, hence the escaped points.
    // Its seven closing commas enclose the six empty cells from problem to position and lead up to
    // the note.
    QTest::newRow("English")
        << CsvForm::English
        << QByteArray(
               "began,length (s),time used (s),result,overtime (s),problem,genre,outcome,set,cycle,"
               "position,note")
        << ",300,301\\.25,over time,1\\.25,,,,,,,";
    QTest::newRow("Spanish")
        << CsvForm::Spanish
        << QByteArray(
               "began;length (s);time used (s);result;overtime (s);problem;genre;outcome;set;cycle;"
               "position;note")
        << ";300;301,25;over time;1,25;;;;;;;";
}

void TestAttemptCsv::headerAndEncoding()
{
    QFETCH(CsvForm, form);
    QFETCH(QByteArray, header);
    QFETCH(QString, numbers);
    const QByteArray csv = attemptsToCsv({attemptWithNote(QStringLiteral("Español"))}, form);
    const QByteArray head = "\xEF\xBB\xBF" + header + "\r\n";
    // Checked as bytes, before any decoding, because decoding could drop the byte order mark
    // unnoticed.
    QVERIFY(csv.startsWith(head));
    // The local time as it was, with its offset from UTC, so that no reader has to guess the zone.
    const QRegularExpression record(QStringLiteral("^2026-12-19T09:30:05(Z|[+-]\\d\\d:\\d\\d)")
                                    + numbers + QStringLiteral("Español\r\n$"));
    const QString rest = QString::fromUtf8(csv.mid(head.size()));
    QVERIFY2(record.match(rest).hasMatch(), qPrintable(rest));
}

void TestAttemptCsv::rejectsWhatItDidNotWrite_data()
{
    QTest::addColumn<QByteArray>("csv");
    // Each record below is meant to have a single fault, so that a refusal can be put down to it.
    // These two headers are the six columns from before problems.
    const QByteArray english("began,length (s),time used (s),result,overtime (s),note\r\n");
    const QByteArray spanish("began;length (s);time used (s);result;overtime (s);note\r\n");
    QTest::newRow("empty") << QByteArray();
    QTest::newRow("another header") << QByteArray("a,b,c\r\n");
    QTest::newRow("a header of both separators")
        << QByteArray("began;length (s),time used (s);result,overtime (s);note\r\n");
    // The open quote takes in the line end and runs to the end of the file.
    QTest::newRow("a quote never closed")
        << english + "2026-12-19T09:30:05Z,300,1,in time,0,\"open\r\n";
    QTest::newRow("a cell missing") << english + "2026-12-19T09:30:05Z,300,1,in time,0\r\n";
    // "solved" is a word for an outcome, not for a result.
    QTest::newRow("an unknown result") << english + "2026-12-19T09:30:05Z,300,1,solved,0,\r\n";
    // Nine columns: those of the problem are here, but not the set, cycle and position that
    // headerAndEncoding expects of the export.
    const QByteArray today(
        "began,length (s),time used (s),result,overtime (s),problem,genre,outcome,note\r\n");
    // Six cells under nine columns, and in the next row nine under six: the header of the file
    // decides how many cells a record must have.
    QTest::newRow("an old record under today's header")
        << today + "2026-12-19T09:30:05Z,300,1,in time,0,\r\n";
    QTest::newRow("today's record under the old header")
        << english + "2026-12-19T09:30:05Z,300,1,in time,0,P 1,study,solved,\r\n";
    QTest::newRow("a label without a genre")
        << today + "2026-12-19T09:30:05Z,300,1,in time,0,P 1,,solved,\r\n";
    QTest::newRow("an unknown genre")
        << today + "2026-12-19T09:30:05Z,300,1,in time,0,P 1,chess,solved,\r\n";
    // The words in the cells are the same in both forms, so a translated one is unknown.
    QTest::newRow("an outcome in Spanish")
        << today + "2026-12-19T09:30:05Z,300,1,in time,0,P 1,study,resuelto,\r\n";
    // The quotes keep the comma from splitting the cell, so it is the number itself that has to be
    // refused.
    QTest::newRow("English, a decimal comma")
        << english + "2026-12-19T09:30:05Z,\"247,3\",1,in time,0,\r\n";
    // It could mean 247.3 or 247300, so it must be refused and not read as either.
    QTest::newRow("Spanish, a decimal point")
        << spanish + "2026-12-19T09:30:05Z;247.300;1;in time;0;\r\n";
    // Under a header with semicolons, the whole record is a single cell.
    QTest::newRow("Spanish, a record in English")
        << spanish + "2026-12-19T09:30:05Z,300.000,1.000,in time,0.000,\r\n";
}

void TestAttemptCsv::rejectsWhatItDidNotWrite()
{
    QFETCH(QByteArray, csv);
    // One fault refuses the whole file: the test expects no list at all, not the records before
    // the fault.
    QCOMPARE(readBack(csv), std::nullopt);
}

// The tests need no window, so this main makes a QCoreApplication and runs without a display. The
// moc file is included below because the class with Q_OBJECT is defined in this source file and
// not in a header.
QTEST_GUILESS_MAIN(TestAttemptCsv)
#include "tst_attemptcsv.moc"
