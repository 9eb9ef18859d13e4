/*
 * Checks the CSV export of rounds from both ends: what roundsToCsv writes, byte for byte, and what
 * roundsFromCsv makes of it. Rounds built by the small helpers go out and come back in both
 * CsvForm variants, then a fixed pair of rounds is compared with records spelled out by hand, and
 * last a set of faulty texts has to be refused. The export cases and the refusals share one header
 * text, so a changed column shows up in both.
 */
#include "attemptlog/roundcsv.h"

#include <QTest>

using namespace tavesko;

// Makes CsvForm known to Qt's meta-type system, through which addColumn and QFETCH pass their
// values. The macro belongs outside any namespace, hence the qualified name.
Q_DECLARE_METATYPE(tavesko::CsvForm)

namespace {

// The text has to end in Z: without it Qt::ISODate gives a local time, and the instant would
// depend on the zone the test runs in.
QDateTime utc(const char* text)
{
    return QDateTime::fromString(QLatin1String(text), Qt::ISODate);
}

// std::nullopt stands for a split or points that were never entered, which is not the same as 0.
// The two sit side by side with the same type, so swapped arguments would still compile.
RoundProblem problem(const QString& label, Genre genre, Outcome outcome,
                     std::optional<double> split, std::optional<double> points)
{
    return {.problem = {.label = label, .genre = genre, .outcome = outcome},
            .splitSeconds = split,
            .points = points};
}

// The length comes before the time used, both plain doubles. finished is fixed to true because the
// header has no cell for it: a reader could not tell a false one from the file.
Round round(qint64 id, const QString& preset, const QString& name, const QDateTime& began,
            double length, double used, QList<RoundProblem> problems)
{
    return {.id = id,
            .presetKey = preset,
            .name = name,
            .began = began,
            .lengthSeconds = length,
            .usedSeconds = used,
            .finished = true,
            .problems = std::move(problems)};
}

// Rounds begun on either side of the changes of the zones the tests run in (the hour Madrid's
// autumn repeats, once each side of it; Santiago's skipped midnight; Lord Howe's half hour), with
// partial points, problems never done or never scored, and one's own round of no problems.
QList<Round> roundsAroundClockChanges()
{
    // The comma makes the name need quoting in the English form, where it is the separator, but
    // not in the Spanish one, where a semicolon is.
    const QString worldRound = QStringLiteral("World championship, round 1: three mates in 2");
    // In Madrid rounds 7 and 8 both begin at 02:30, first at +02:00 and then at +01:00. In
    // Santiago rounds 12 and 13 begin at 23:59:59 and, a second later, at 01:00. 0.1 + 0.2 is
    // 0.30000000000000004, so a split written as 0.3 would come back as another double. Points of
    // 0 next to missing ones keep an empty cell apart from a zero, and the labels and names bring
    // in separators, quotes, a line break and first characters that a spreadsheet could take for a
    // formula.
    return {round(7, QStringLiteral("wcsc-1"), worldRound, utc("2026-10-25T00:30:00Z"), 1200,
                  1134.6,
                  {problem(QStringLiteral("Problemist 2024, 123"), Genre::MateIn2, Outcome::Solved,
                           301.25, 5),
                   problem(QStringLiteral("Problemist 2024, 124"), Genre::MateIn2,
                           Outcome::NotSolved, 790.5, 2.75),
                   problem(QStringLiteral("Problemist 2024, 125"), Genre::MateIn2,
                           Outcome::NotMarked, std::nullopt, std::nullopt)}),
            round(8, QStringLiteral("wcsc-1"), worldRound, utc("2026-10-25T01:30:00Z"), 1200, 1200,
                  {problem(QString(), Genre::MateIn2, Outcome::Solved, 0.1 + 0.2, 0.01),
                   problem(QStringLiteral("=2+2"), Genre::MateIn2, Outcome::Solved, 600, 0),
                   problem(QStringLiteral("'quoted; \"twice\"\nand on"), Genre::MateIn2,
                           Outcome::Solved, 1199.99, 4.5)}),
            round(12, QString(), QStringLiteral("-My own, three; studies"),
                  utc("2026-09-06T03:59:59Z"), 5400, 12.5, {}),
            round(13, QString(), QStringLiteral("Mixed"), utc("2026-09-06T04:00:00Z"), 1e9, 0.5,
                  {problem(QStringLiteral("Set A 9"), Genre::Helpmate, Outcome::Solved, 0.5, 5),
                   problem(QStringLiteral("Set A 10"), Genre::Selfmate, Outcome::NotSolved,
                           std::nullopt, 0)}),
            round(14, QStringLiteral("isc"), QStringLiteral("Solving contest, round 1"),
                  utc("2026-04-04T15:45:00Z"), 7200, 7000,
                  {problem(QStringLiteral("1"), Genre::MateInN, Outcome::Solved, 100, 5),
                   problem(QStringLiteral("2"), Genre::Study, Outcome::Solved, 200, 5),
                   problem(QStringLiteral("3"), Genre::Other, Outcome::Solved, 300, 5)})};
}

// The column titles stay English in both forms and only the separator changes. Replacing every
// comma works because no title contains one.
QByteArray header(CsvForm form)
{
    const QByteArray cells("round,preset,name,began,length (s),time used (s),position,problem,"
                           "genre,outcome,split (s),points");
    return form == CsvForm::Spanish ? QByteArray(cells).replace(',', ';') : cells;
}

} // namespace

class TestRoundCsv : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void roundsSurviveRoundTrip_data();
    void roundsSurviveRoundTrip();
    void oneRecordPerProblem_data();
    void oneRecordPerProblem();
    void rejectsWhatItDidNotWrite_data();
    void rejectsWhatItDidNotWrite();
};

void TestRoundCsv::roundsSurviveRoundTrip_data()
{
    QTest::addColumn<CsvForm>("form");
    QTest::newRow("English") << CsvForm::English;
    QTest::newRow("Spanish") << CsvForm::Spanish;
}

// QCOMPARE and QVERIFY return from the test when they fail, so the optional is only dereferenced
// once it holds a value, and the loop only indexes the read list once it equals the original.
void TestRoundCsv::roundsSurviveRoundTrip()
{
    QFETCH(CsvForm, form);
    const QList<Round> rounds = roundsAroundClockChanges();

    // The reader is not told the form: it has to find the separator and the decimal mark from the
    // text itself.
    const std::optional<QList<Round>> read = roundsFromCsv(roundsToCsv(rounds, form));

    QVERIFY(read.has_value());
    QCOMPARE(*read, rounds);
    // Written as the local time of this zone, its offset telling the repeated hour's two apart.
    for (qsizetype i = 0; i < rounds.size(); ++i)
        QCOMPARE(read->at(i).began.toLocalTime().toString(Qt::ISODate),
                 rounds[i].began.toLocalTime().toString(Qt::ISODate));
}

// %1 stands for the start time, which depends on the zone of the machine and is filled in by the
// test. The label =P 3 is expected with an apostrophe before it, so that a spreadsheet shows it as
// text. Round 12 has no problems: its six round cells are followed by six empty ones, which keeps
// the record at twelve.
void TestRoundCsv::oneRecordPerProblem_data()
{
    QTest::addColumn<CsvForm>("form");
    QTest::addColumn<QStringList>("records");
    QTest::newRow("English") << CsvForm::English
                             << QStringList{
                                    "7,wcsc-1,World,%1,1200,1134.6,1,P 1,mate in 2,solved,301.25,5",
                                    "7,wcsc-1,World,%1,1200,1134.6,2,P 2,mate in 2,not solved,"
                                    "790.5,2.75",
                                    "7,wcsc-1,World,%1,1200,1134.6,3,'=P 3,mate in 2,not marked,,",
                                    "12,,Own,%1,5400,12.5,,,,,,"};
    // Only the marks differ from the English rows: 1134.6 becomes 1134,6 between semicolons, while
    // genres and outcomes keep their stored English words.
    QTest::newRow("Spanish") << CsvForm::Spanish
                             << QStringList{
                                    "7;wcsc-1;World;%1;1200;1134,6;1;P 1;mate in 2;solved;301,25;5",
                                    "7;wcsc-1;World;%1;1200;1134,6;2;P 2;mate in 2;not solved;"
                                    "790,5;2,75",
                                    "7;wcsc-1;World;%1;1200;1134,6;3;'=P 3;mate in 2;not marked;;",
                                    "12;;Own;%1;5400;12,5;;;;;;"};
}

// What a spreadsheet user sums and filters: a record per problem, each with its round's cells, in
// the form's marks; a round of no problems is still there.
void TestRoundCsv::oneRecordPerProblem()
{
    QFETCH(CsvForm, form);
    QFETCH(QStringList, records);
    const QDateTime began = utc("2026-12-19T09:30:05Z");
    const QList<Round> rounds{
        round(7, QStringLiteral("wcsc-1"), QStringLiteral("World"), began, 1200, 1134.6,
              {problem(QStringLiteral("P 1"), Genre::MateIn2, Outcome::Solved, 301.25, 5),
               problem(QStringLiteral("P 2"), Genre::MateIn2, Outcome::NotSolved, 790.5, 2.75),
               problem(QStringLiteral("=P 3"), Genre::MateIn2, Outcome::NotMarked, std::nullopt,
                       std::nullopt)}),
        round(12, QString(), QStringLiteral("Own"), began, 5400, 12.5, {})};
    // A plain local time prints without its offset in Qt::ISODate, so it is first turned into a
    // time with a fixed offset. In Madrid 09:30:05Z becomes 2026-12-19T10:30:05+01:00.
    const QString local = began.toLocalTime()
                              .toOffsetFromUtc(began.toLocalTime().offsetFromUtc())
                              .toString(Qt::ISODate);
    // The file opens with the UTF-8 byte order mark, and each line ends in CR LF, the last one
    // included.
    QByteArray expected = "\xEF\xBB\xBF" + header(form) + "\r\n";
    for (const QString& record : records)
        expected += record.arg(local).toUtf8() + "\r\n";
    QCOMPARE(roundsToCsv(rounds, form), expected);
}

// Apart from the empty text and the foreign header, each row puts one fault under a correct
// header, so that a refusal can be traced to that fault.
void TestRoundCsv::rejectsWhatItDidNotWrite_data()
{
    QTest::addColumn<QByteArray>("csv");
    const QByteArray head = header(CsvForm::English) + "\r\n";
    // A complete first problem of round 7, for the rows whose fault only shows in the record after
    // it.
    const QByteArray first = "7,wcsc-1,World,2026-12-19T09:30:05Z,1200,600,1,P 1,mate in 2,solved,"
                             "300,5\r\n";
    QTest::newRow("empty") << QByteArray();
    QTest::newRow("the attempts' header")
        << QByteArray("began,length (s),time used (s),result,overtime (s),note\r\n");
    QTest::newRow("a cell missing")
        << head + "7,wcsc-1,World,2026-12-19T09:30:05Z,1200,600,1,P 1,mate in 2,solved,300\r\n";
    QTest::newRow("no round id")
        << head + "x,wcsc-1,World,2026-12-19T09:30:05Z,1200,600,1,P 1,mate in 2,solved,300,5\r\n";
    QTest::newRow("a position skipped")
        << head + first
               + "7,wcsc-1,World,2026-12-19T09:30:05Z,1200,600,3,P 3,mate in 2,solved,400,5\r\n";
    // Time used goes from 600 to 601 within round 7, although a round's cells have to repeat
    // unchanged in each of its records.
    QTest::newRow("the round's cells changed between its problems")
        << head + first
               + "7,wcsc-1,World,2026-12-19T09:30:05Z,1200,601,2,P 2,mate in 2,solved,400,5\r\n";
    QTest::newRow("a round of no problems given one")
        << head + "7,,Own,2026-12-19T09:30:05Z,1200,600,,,,,,\r\n"
               + "7,,Own,2026-12-19T09:30:05Z,1200,600,1,P 1,mate in 2,solved,300,5\r\n";
    QTest::newRow("an unknown genre")
        << head + "7,wcsc-1,World,2026-12-19T09:30:05Z,1200,600,1,P 1,chess,solved,300,5\r\n";
    // The quotes keep 2,5 in one cell, so the record still has twelve and only the number itself
    // is at fault.
    QTest::newRow("points with a decimal comma in English")
        << head
               + "7,wcsc-1,World,2026-12-19T09:30:05Z,1200,600,1,P 1,mate in 2,solved,300,"
                 "\"2,5\"\r\n";
    QTest::newRow("a split that is no number")
        << head + "7,wcsc-1,World,2026-12-19T09:30:05Z,1200,600,1,P 1,mate in 2,solved,soon,5\r\n";
}

// One bad record refuses the whole text: the sound records before it are not returned either.
void TestRoundCsv::rejectsWhatItDidNotWrite()
{
    QFETCH(QByteArray, csv);
    QCOMPARE(roundsFromCsv(csv), std::nullopt);
}

// The class is declared in a source file, so the moc output has to be included below it.
QTEST_GUILESS_MAIN(TestRoundCsv)
#include "tst_roundcsv.moc"
