/*
 * Turns attempts into CSV text and back in memory, and checks both directions. Round trips compare
 * whole lists of attempts, which would miss a mistake that writer and reader share. The tests for
 * formulas and for the header therefore look at the written text itself, with noteCell cutting out
 * the raw note. The last test gives the reader text written by hand and expects no value at all.
 */
#include "attemptlog/attemptcsv.h"

#include <QRegularExpression>
#include <QTest>

using namespace tavesko;

namespace {

// The numbers agree with each other: 301.25 s used of 300 gives 1.25 s over. They are exact in
// binary and fit the three decimals written, so they can be compared for equality after a round
// trip. The start has no milliseconds, as the written time shows none.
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

// The cells of the one record after the header, split by hand on commas outside quotes.
QString noteCell(const QByteArray& csv)
{
    const QString text = QString::fromUtf8(csv);
    // The header has no line end inside it, so the first one found closes it, whatever the note
    // contains.
    const qsizetype record = text.indexOf(QStringLiteral("\r\n")) + 2;
    qsizetype commas = 0;
    bool quoted = false;
    // The note is the sixth and last column: it starts after the fifth comma outside quotes and
    // runs up to the final line end, which is cut off. A doubled quote flips the flag twice and so
    // leaves it unchanged. Quotes around the note stay in the result.
    for (qsizetype i = record; i < text.size(); ++i) {
        if (text[i] == u'"')
            quoted = !quoted;
        else if (text[i] == u',' && !quoted && ++commas == 5)
            return text.mid(i + 1).chopped(2);
    }
    return {};
}

} // namespace

class TestAttemptCsv : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void noteSurvivesRoundTrip_data();
    void noteSurvivesRoundTrip();
    void formulaCannotRun_data();
    void formulaCannotRun();
    void headerAndEncoding();
    void rejectsWhatItDidNotWrite_data();
    void rejectsWhatItDidNotWrite();
};

void TestAttemptCsv::noteSurvivesRoundTrip_data()
{
    QTest::addColumn<QString>("note");
    QTest::newRow("empty") << "";
    QTest::newRow("plain") << "Problem 12";
    QTest::newRow("commas") << "mate in 3, white to move, from the book";
    QTest::newRow("quotes") << "the \"Immortal\" game, \"\"doubled\"\"";
    QTest::newRow("line feed") << "first line\nsecond line";
    // Ends with a line end of its own, which must not be taken for the end of the record.
    QTest::newRow("carriage return and line feed") << "first line\r\nsecond line\r\n";
    QTest::newRow("formula") << "=HYPERLINK(\"http://example.com\",\"x\")";
    QTest::newRow("plus") << "+1 pawn";
    QTest::newRow("minus") << "-5 moves";
    QTest::newRow("at") << "@SUM(A1:A2)";
    // Looks like a formula already guarded by the writer, yet its apostrophe belongs to the note
    // and must come back.
    QTest::newRow("apostrophe first") << "'=not a formula either";
    QTest::newRow("not in the first place") << "a=b, c+d";
    QTest::newRow("non-Latin letters") << "Español, ♞ e5, Ходы, 詰将棋";
}

void TestAttemptCsv::noteSurvivesRoundTrip()
{
    QFETCH(QString, note);
    // A second record shows that reading goes on at the right place after the note under test. Its
    // negative length must come back as a number.
    Attempt inTime = attemptWithNote(QStringLiteral("in time, \"second\""));
    inTime.result = AttemptResult::InTime;
    inTime.overtimeSeconds = 0;
    inTime.lengthSeconds = -30;
    const QList<Attempt> attempts{attemptWithNote(note), inTime};

    const std::optional<QList<Attempt>> read = attemptsFromCsv(attemptsToCsv(attempts));

    // Stops the test here when there is no value, as the next line dereferences it.
    QVERIFY(read.has_value());
    QCOMPARE(*read, attempts);
}

void TestAttemptCsv::formulaCannotRun_data()
{
    QTest::addColumn<QString>("note");
    QTest::addColumn<QString>("cell");
    QTest::newRow("equals") << "=1+1"
                            << "'=1+1";
    QTest::newRow("plus") << "+1"
                          << "'+1";
    QTest::newRow("minus") << "-1"
                           << "'-1";
    QTest::newRow("at") << "@SUM(A1)"
                        << "'@SUM(A1)";
    // The apostrophe goes in before the quoting, so it stands inside the quotes.
    QTest::newRow("equals, quoted for its comma") << "=SUM(1,2)"
                                                  << "\"'=SUM(1,2)\"";
    // The line feed calls for quotes, but the note's first character is "o", so no apostrophe is
    // added.
    QTest::newRow("equals after a line break stays") << "ok\n=1"
                                                     << "\"ok\n=1\"";
    QTest::newRow("plain") << "Problem 3"
                           << "Problem 3";
}

void TestAttemptCsv::formulaCannotRun()
{
    QFETCH(QString, note);
    QFETCH(QString, cell);
    QCOMPARE(noteCell(attemptsToCsv({attemptWithNote(note)})), cell);
}

void TestAttemptCsv::headerAndEncoding()
{
    const QByteArray csv = attemptsToCsv({attemptWithNote(QStringLiteral("Español"))});
    // The literal is split because "be" of "began" would otherwise be read as more hex digits of
    // the last escape.
    const QByteArray head("\xEF\xBB\xBF"
                          "began,length (s),time used (s),result,overtime (s),note\r\n");
    QVERIFY(csv.startsWith(head));
    // The local time as it was, with its offset from UTC, so that no reader has to guess the zone.
    const QRegularExpression record(
        QStringLiteral("^2026-12-19T09:30:05(Z|[+-]\\d\\d:\\d\\d),300\\.000,301\\.250,over "
                       "time,1\\.250,Español\r\n$"));
    const QString rest = QString::fromUtf8(csv.mid(head.size()));
    QVERIFY2(record.match(rest).hasMatch(), qPrintable(rest));
}

void TestAttemptCsv::rejectsWhatItDidNotWrite_data()
{
    QTest::addColumn<QByteArray>("csv");
    QTest::newRow("empty") << QByteArray();
    QTest::newRow("another header") << QByteArray("a,b,c\r\n");
    QTest::newRow("a quote never closed")
        << QByteArray("began,length (s),time used (s),result,overtime (s),note\r\n"
                      "2026-12-19T09:30:05Z,300,1,in time,0,\"open\r\n");
    // Five cells: even an empty note needs the comma before it, as in the next row.
    QTest::newRow("a cell missing")
        << QByteArray("began,length (s),time used (s),result,overtime (s),note\r\n"
                      "2026-12-19T09:30:05Z,300,1,in time,0\r\n");
    QTest::newRow("an unknown result")
        << QByteArray("began,length (s),time used (s),result,overtime (s),note\r\n"
                      "2026-12-19T09:30:05Z,300,1,solved,0,\r\n");
}

void TestAttemptCsv::rejectsWhatItDidNotWrite()
{
    QFETCH(QByteArray, csv);
    // No value, rather than an empty list or the records read so far.
    QCOMPARE(attemptsFromCsv(csv), std::nullopt);
}

QTEST_GUILESS_MAIN(TestAttemptCsv)
#include "tst_attemptcsv.moc"
