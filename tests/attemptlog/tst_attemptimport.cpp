#include "attemptlog/attemptexport.h"
#include "attemptlog/attemptimport.h"
#include "attemptof.h"
#include "logfile.h"

#include <QBuffer>
#include <QTemporaryDir>
#include <QTest>

using namespace tavesko;

Q_DECLARE_METATYPE(tavesko::CsvForm)
Q_DECLARE_METATYPE(tavesko::AttemptCsvFault)

namespace {

QDateTime utc(const char* text)
{
    return QDateTime::fromString(QString::fromLatin1(text), Qt::ISODateWithMs);
}

// Every column with something in it: milliseconds, either side of the clock changes of the zones
// the tests run in, problems with and without labels, notes that need quotes, formulas and line
// breaks, every result.
QList<Attempt> everyColumn()
{
    QList<Attempt> attempts{
        attemptOf(utc("2026-10-25T00:30:00.125Z"), 247.3, 247.3, AttemptResult::InTime),
        attemptOf(utc("2026-10-25T01:30:00.999Z"), 0.5, 3600.75, AttemptResult::OverTime),
        attemptOf(utc("2026-09-06T03:59:59.001Z"), 0, 0, AttemptResult::OverTime),
        attemptOf(utc("2026-09-06T04:00:00Z"), -30, 12.5, AttemptResult::Interrupted),
        attemptOf(utc("2026-04-04T14:45:00.500Z"), 1e9, 5.125, AttemptResult::InTime),
        attemptOf(utc("2026-04-05T15:45:00.007Z"), 1e-6, 0.1 + 0.2, AttemptResult::OverTime)};
    attempts[0].note = QStringLiteral("mate in 3; \"fast\", 1,5 points");
    attempts[1].note = QStringLiteral("=1+1\r\nsecond line");
    attempts[1].problem = Problem{.label = QStringLiteral("Problemist 2024, 123"),
                                  .genre = Genre::MateIn2,
                                  .outcome = Outcome::Solved};
    attempts[2].problem
        = Problem{.label = QString(), .genre = Genre::Other, .outcome = Outcome::NotMarked};
    attempts[3].problem = Problem{.label = QStringLiteral("'t Hooft; \"7\"\n"),
                                  .genre = Genre::Study,
                                  .outcome = Outcome::NotSolved};
    attempts[4].note = QStringLiteral("Español, ♞ e5, Ходы");
    return attempts;
}

// Newest first, as the log reads them.
QList<Attempt> newestFirst(QList<Attempt> attempts)
{
    std::sort(attempts.begin(), attempts.end(),
              [](const Attempt& a, const Attempt& b) { return a.began > b.began; });
    return attempts;
}

// What the log keeps of an attempt that a file can carry: not its id.
QList<Attempt> withoutIds(QList<Attempt> attempts)
{
    for (Attempt& attempt : attempts)
        attempt.id = 0;
    return attempts;
}

QByteArray csvOf(const QList<Attempt>& attempts, CsvForm form = CsvForm::English)
{
    return attemptsToCsv(attempts, form);
}

ImportOutcome counted(qint64 added, qint64 alreadyThere)
{
    ImportOutcome outcome;
    outcome.added = added;
    outcome.alreadyThere = alreadyThere;
    return outcome;
}

// Each row once for each form.
template <typename... Values>
void addForBothForms(const char* name, Values... values)
{
    ((QTest::addRow("English, %s", name) << CsvForm::English) << ... << values);
    ((QTest::addRow("Spanish, %s", name) << CsvForm::Spanish) << ... << values);
}

// Many attempts, a second apart, so that a file of them spans several pieces.
QList<Attempt> manyAttempts(qsizetype count, const QDateTime& first)
{
    QList<Attempt> attempts;
    for (qsizetype i = 0; i < count; ++i) {
        Attempt attempt = attemptOf(first.addMSecs(i * 1001), 300, 10 + double(i) / 8,
                                    i % 3 == 0 ? AttemptResult::OverTime : AttemptResult::InTime);
        attempt.note = i % 7 == 0 ? QStringLiteral("line\nbreak") : QString();
        attempts << attempt;
    }
    return attempts;
}

} // namespace

namespace tavesko {

char* toString(const AttemptCsvError& error)
{
    return QTest::toString(QStringLiteral("line %1, fault %2, field \"%3\"")
                               .arg(error.line)
                               .arg(int(error.fault))
                               .arg(error.field));
}

} // namespace tavesko

class TestAttemptImport : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void roundTripKeepsEveryColumn_data();
    void roundTripKeepsEveryColumn();
    void streamsAcrossPieces_data();
    void streamsAcrossPieces();
    void setPlacesFollowTheSetsName();
    void mergeAddsNothingTwice();
    void filesWrittenWithoutMillisecondsMatchTheirSecond();
    void beginningsKeepTheirDay_data();
    void beginningsKeepTheirDay();
    void brokenFileChangesNothing_data();
    void brokenFileChangesNothing();
    void cancelledImportWritesNothing();
    void cancelledExportLeavesNoFile();
    void exportsTheDaysChosen_data();
    void exportsTheDaysChosen();

private:
    SqliteAttemptStore& store() { return *m_store; }
    // Stores the attempts as the recorder would.
    void record(const QList<Attempt>& attempts);
    ImportOutcome import(const QByteArray& csv);

    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<SqliteAttemptStore> m_store;
    std::atomic<bool> m_noCancel{false};
};

void TestAttemptImport::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    m_store = std::make_unique<SqliteAttemptStore>(m_dir->filePath(QStringLiteral("log.sqlite")));
}

void TestAttemptImport::cleanup()
{
    m_store.reset();
    m_dir.reset();
}

void TestAttemptImport::record(const QList<Attempt>& attempts)
{
    for (const Attempt& attempt : attempts)
        QVERIFY(store().insert(attempt));
}

ImportOutcome TestAttemptImport::import(const QByteArray& csv)
{
    QBuffer file;
    file.setData(csv);
    file.open(QIODevice::ReadOnly);
    return importAttempts(store(), file, m_noCancel, {});
}

void TestAttemptImport::roundTripKeepsEveryColumn_data()
{
    QTest::addColumn<CsvForm>("form");
    addForBothForms("every column");
}

// From one log through its export into another, empty: every attempt as it was.
void TestAttemptImport::roundTripKeepsEveryColumn()
{
    QFETCH(CsvForm, form);
    record(everyColumn());
    QBuffer exported;
    exported.open(QIODevice::WriteOnly);
    const ExportOutcome written = exportAttempts(store(), exported, {}, form, m_noCancel, {});
    QCOMPARE(written, ExportOutcome{.written = 6});
    const QList<Attempt> before = withoutIds(store().attempts());

    m_store = std::make_unique<SqliteAttemptStore>(m_dir->filePath(QStringLiteral("other.sqlite")));
    const ImportOutcome outcome = import(exported.data());

    QVERIFY(outcome.written());
    QCOMPARE(outcome.added, 6);
    QCOMPARE(outcome.alreadyThere, 0);
    QCOMPARE(withoutIds(store().attempts()), before);
    QCOMPARE(before, newestFirst(everyColumn()));
}

void TestAttemptImport::streamsAcrossPieces_data()
{
    QTest::addColumn<CsvForm>("form");
    addForBothForms("many pieces");
}

// More attempts than a piece holds, and a file longer than the reader's piece of bytes, with a
// note longer than that piece: each comes back once, in order.
void TestAttemptImport::streamsAcrossPieces()
{
    QFETCH(CsvForm, form);
    QList<Attempt> attempts = manyAttempts(3 * TransferPieceSize + 17, utc("2026-03-01T08:00:00Z"));
    attempts[2500].note = QString(400 * 1024, u'x') + QStringLiteral("\"\r\n;,");
    record(attempts);
    QBuffer exported;
    exported.open(QIODevice::WriteOnly);
    QList<qint64> progress;
    const ExportOutcome written = exportAttempts(store(), exported, {}, form, m_noCancel,
                                                 [&](qint64 done, qint64) { progress << done; });
    QCOMPARE(written.written, attempts.size());
    QCOMPARE(progress, (QList<qint64>{2000, 4000, 6000, 6017}));

    const AttemptCsvReading read = attemptsFromCsv(exported.data());
    QCOMPARE(read.error, std::nullopt);
    QCOMPARE(read.attempts, newestFirst(attempts));
}

// A set's attempts exported, alone, and imported into a log with a set of the same name (another
// id) and into one without: its place there in the first, no place but the same problem in the
// second.
void TestAttemptImport::setPlacesFollowTheSetsName()
{
    const ProblemSet made{.id = 0,
                          .name = QStringLiteral("Set A; \"mates\""),
                          .created = utc("2026-01-01T10:00:00Z"),
                          .problems = {{.label = QStringLiteral("1"), .genre = Genre::MateIn2},
                                       {.label = QStringLiteral("2"), .genre = Genre::Study}},
                          .scheduleDays = {7}};
    const qint64 setId = store().insertSet(made).value_or(0);
    QVERIFY(setId != 0);
    QList<Attempt> attempts = manyAttempts(6, utc("2026-02-01T10:00:00.5Z"));
    for (int i = 0; i < 4; ++i) {
        attempts[i].setPlace = SetPlace{.setId = setId, .cycle = 1 + i / 2, .position = i % 2};
        attempts[i].problem = Problem{.label = made.problems[i % 2].label,
                                      .genre = made.problems[i % 2].genre,
                                      .outcome = Outcome::Solved};
    }
    record(attempts);
    QBuffer exported;
    exported.open(QIODevice::WriteOnly);
    const AttemptFilter ofTheSet{.from = {}, .until = {}, .setId = setId};
    QCOMPARE(exportAttempts(store(), exported, ofTheSet, CsvForm::Spanish, m_noCancel, {}).written,
             4);

    m_store = std::make_unique<SqliteAttemptStore>(m_dir->filePath(QStringLiteral("other.sqlite")));
    ProblemSet other = made;
    other.name = QStringLiteral("Set B");
    QVERIFY(store().insertSet(other));
    const qint64 sameName = store().insertSet(made).value_or(0);
    QVERIFY(sameName != setId);
    QCOMPARE(import(exported.data()).added, 4);
    QList<Attempt> expected = newestFirst(attempts.mid(0, 4));
    for (Attempt& attempt : expected)
        attempt.setPlace->setId = sameName;
    QCOMPARE(withoutIds(store().attempts()), expected);

    m_store = std::make_unique<SqliteAttemptStore>(m_dir->filePath(QStringLiteral("third.sqlite")));
    QCOMPARE(import(exported.data()).added, 4);
    for (Attempt& attempt : expected)
        attempt.setPlace.reset();
    QCOMPARE(withoutIds(store().attempts()), expected);
}

// The same file twice, then a file with some attempts the log has and some it has not, one of
// them twice: each attempt is added once, and the counts say which were there.
void TestAttemptImport::mergeAddsNothingTwice()
{
    const QList<Attempt> ours = manyAttempts(2500, utc("2026-03-01T08:00:00.250Z"));
    record(ours);
    QCOMPARE(import(csvOf(ours)), counted(0, 2500));
    QCOMPARE(store().countAttempts({}), 2500);

    QList<Attempt> theirs = manyAttempts(3000, utc("2026-03-01T08:00:00.250Z").addDays(1));
    Attempt sameButLength = ours[10];
    sameButLength.lengthSeconds += 1;
    Attempt sameButMillisecond = ours[11];
    sameButMillisecond.began = sameButMillisecond.began.addMSecs(1);
    Attempt sameButResult = ours[12];
    sameButResult.result = AttemptResult::Interrupted;
    Attempt sameButNote = ours[13];
    sameButNote.note = QStringLiteral("a note typed on the other machine");
    // Still running where the file was written: kept as interrupted, and known as such again.
    theirs[7].result = AttemptResult::Open;
    const QList<Attempt> merged
        = theirs + ours.mid(0, 600) + QList{theirs[5]}
          + QList{sameButLength, sameButMillisecond, sameButResult, sameButNote};

    QCOMPARE(import(csvOf(merged)), counted(3003, 602));
    QCOMPARE(store().countAttempts({}), 2500 + 3003);
    const QList<Attempt> stored = store().attempts();
    QCOMPARE(std::count_if(stored.begin(), stored.end(),
                           [&](const Attempt& attempt) {
                               return attempt.began == theirs[7].began
                                      && attempt.result == AttemptResult::Interrupted;
                           }),
             1);
    QCOMPARE(import(csvOf(merged)), counted(0, 3605));
    QCOMPARE(store().countAttempts({}), 2500 + 3003);
}

// A backup written before the file kept milliseconds has its attempts to the second: it matches
// the same attempts in the log, whatever their milliseconds.
void TestAttemptImport::filesWrittenWithoutMillisecondsMatchTheirSecond()
{
    const QList<Attempt> ours{
        attemptOf(utc("2026-12-19T09:30:05.750Z"), 300, 12.5, AttemptResult::InTime),
        attemptOf(utc("2026-12-19T09:31:05.001Z"), 300, 13.5, AttemptResult::InTime)};
    record(ours);
    const QByteArray older("began,length (s),time used (s),result,overtime (s),problem,genre,"
                           "outcome,note\r\n"
                           "2026-12-19T09:30:05Z,300,12.5,in time,0,,,,\r\n"
                           "2026-12-19T09:31:06Z,300,13.5,in time,0,,,,\r\n");

    QCOMPARE(import(older), counted(1, 1));
}

void TestAttemptImport::beginningsKeepTheirDay_data()
{
    QTest::addColumn<QDateTime>("began");
    QTest::newRow("the first moment of 1970") << utc("1970-01-01T00:00:00.000Z");
    QTest::newRow("the last moment before it") << utc("1969-12-31T23:59:59.999Z");
    QTest::newRow("a leap day's last moment") << utc("2028-02-29T23:59:59.999Z");
    QTest::newRow("a century without a leap day") << utc("2100-03-01T00:00:00.001Z");
    QTest::newRow("a leap day of 400 years") << utc("2000-02-29T12:34:56.789Z");
    QTest::newRow("the year's last moment") << utc("2026-12-31T23:59:59.999Z");
    QTest::newRow("the last moment of 1999") << utc("1999-12-31T23:59:59.999Z");
    QTest::newRow("a leap day of 400 years ahead") << utc("2400-02-29T00:00:00.000Z");
}

// Each beginning an import adds is kept as every other write keeps it, to the day, so that the log
// sorts it among them, and the same file again finds it there.
void TestAttemptImport::beginningsKeepTheirDay()
{
    QFETCH(QDateTime, began);
    const QList<Attempt> attempts{attemptOf(began, 300, 12.5, AttemptResult::InTime)};
    // In UTC, as a file may have it: what the local time of a moment before 1970 is, Windows does
    // not tell.
    const QByteArray file = "began,length (s),time used (s),result,overtime (s),problem,genre,"
                            "outcome,note\r\n"
                            + began.toUTC().toString(Qt::ISODateWithMs).toLatin1()
                            + ",300,12.5,in time,0,,,,\r\n";

    QCOMPARE(import(file), counted(1, 0));
    QCOMPARE(withoutIds(store().attempts()), attempts);
    QCOMPARE(LogFile(store().path()).value(QStringLiteral("SELECT began FROM attempts")),
             began.toUTC().toString(Qt::ISODateWithMs));
    QCOMPARE(import(file), counted(0, 1));
}

void TestAttemptImport::brokenFileChangesNothing_data()
{
    QTest::addColumn<QByteArray>("fault");
    QTest::addColumn<AttemptCsvFault>("kind");
    QTest::addColumn<QString>("field");
    // Each after a first piece of good attempts, which the import has written by then.
    QTest::newRow("bad date") << QByteArray("2026-02-30T09:30:05Z,300,12.5,in time,0,,,,,,,")
                              << AttemptCsvFault::BadMoment << "began";
    QTest::newRow("bad number") << QByteArray("2026-12-19T09:30:05Z,300,12;5,in time,0,,,,,,,")
                                << AttemptCsvFault::BadNumber << "time used (s)";
    QTest::newRow("decimal comma in English")
        << QByteArray("2026-12-19T09:30:05Z,300,\"12,5\",in time,0,,,,,,,")
        << AttemptCsvFault::BadNumber << "time used (s)";
    QTest::newRow("number with letters")
        << QByteArray("2026-12-19T09:30:05Z,5 min,12.5,in time,0,,,,,,,")
        << AttemptCsvFault::BadNumber << "length (s)";
    QTest::newRow("bad result") << QByteArray("2026-12-19T09:30:05Z,300,12.5,a tiempo,0,,,,,,,")
                                << AttemptCsvFault::BadResult << "result";
    QTest::newRow("bad genre") << QByteArray("2026-12-19T09:30:05Z,300,12.5,in time,0,P,chess,,,,,")
                               << AttemptCsvFault::BadGenre << "genre";
    QTest::newRow("bad outcome") << QByteArray(
        "2026-12-19T09:30:05Z,300,12.5,in time,0,P,study,won,,,,")
                                 << AttemptCsvFault::BadOutcome << "outcome";
    QTest::newRow("set place without its set")
        << QByteArray("2026-12-19T09:30:05Z,300,12.5,in time,0,P,study,solved,,2,3,")
        << AttemptCsvFault::BadSetPlace << "set";
    QTest::newRow("cycle not a number")
        << QByteArray("2026-12-19T09:30:05Z,300,12.5,in time,0,P,study,solved,Set A,two,3,")
        << AttemptCsvFault::BadSetPlace << "cycle";
    QTest::newRow("position from 0")
        << QByteArray("2026-12-19T09:30:05Z,300,12.5,in time,0,P,study,solved,Set A,1,0,")
        << AttemptCsvFault::BadSetPlace << "position";
    QTest::newRow("too few fields") << QByteArray("2026-12-19T09:30:05Z,300,12.5,in time,0,,,,")
                                    << AttemptCsvFault::FieldCount << "";
    QTest::newRow("too many fields")
        << QByteArray("2026-12-19T09:30:05Z,300,12.5,in time,0,,,,,extra")
        << AttemptCsvFault::FieldCount << "";
    QTest::newRow("blank line") << QByteArray("") << AttemptCsvFault::FieldCount << "";
    QTest::newRow("unclosed quote")
        << QByteArray("2026-12-19T09:30:05Z,300,12.5,in time,0,,,,\"never ends\r\n"
                      "2026-12-19T09:30:06Z,300,12.5,in time,0,,,,")
        << AttemptCsvFault::UnclosedQuote << "";
}

// The fault on line 2 + the good records' lines (a note with a line break takes two): named with
// its line and field, and the log just as it was, the good pieces before it not kept.
void TestAttemptImport::brokenFileChangesNothing()
{
    QFETCH(QByteArray, fault);
    QFETCH(AttemptCsvFault, kind);
    QFETCH(QString, field);
    record(manyAttempts(3, utc("2026-01-01T10:00:00.5Z")));
    const QList<Attempt> good = manyAttempts(TransferPieceSize + 100, utc("2026-02-01T10:00:00Z"));
    qsizetype lines = 1;
    for (const Attempt& attempt : good)
        lines += 1 + attempt.note.count(u'\n');
    // Good records after it, without quotes, which would close an unclosed one.
    const QByteArray csv = csvOf(good) + fault + "\r\n" + attemptCsvRecords(good.mid(1, 5), {});
    const QList<Attempt> before = store().attempts();

    const ImportOutcome outcome = import(csv);

    QCOMPARE(outcome.error, (AttemptCsvError{.line = lines + 1, .fault = kind, .field = field}));
    QCOMPARE(outcome.added, 0);
    QCOMPARE(store().attempts(), before);
    QCOMPARE(attemptsFromCsv(csv).error, outcome.error);
}

// Cancelled after its first piece was written: nothing of it is kept, and the log goes on.
void TestAttemptImport::cancelledImportWritesNothing()
{
    record(manyAttempts(2, utc("2026-01-01T10:00:00.5Z")));
    const QList<Attempt> before = store().attempts();
    QBuffer file;
    file.setData(csvOf(manyAttempts(3 * TransferPieceSize, utc("2026-02-01T10:00:00Z"))));
    file.open(QIODevice::ReadOnly);
    std::atomic<bool> cancel{false};
    int pieces = 0;

    const ImportOutcome outcome = importAttempts(store(), file, cancel, [&](qint64, qint64) {
        ++pieces;
        cancel = true;
    });

    QCOMPARE(pieces, 1);
    QVERIFY(outcome.cancelled);
    QCOMPARE(outcome.added, 0);
    QCOMPARE(store().attempts(), before);
    QVERIFY(store().insert(attemptOf(utc("2026-03-01T10:00:00Z"), 1, 1, AttemptResult::InTime)));
    QCOMPARE(store().countAttempts({}), 3);
}

// Cancelled after its first piece: the file that was there stays as it was, and none is made
// where there was none.
void TestAttemptImport::cancelledExportLeavesNoFile()
{
    record(manyAttempts(3 * TransferPieceSize, utc("2026-02-01T10:00:00Z")));
    const QString there = m_dir->filePath(QStringLiteral("there.csv"));
    writeFile(there, "what was there");
    for (const QString& path : {there, m_dir->filePath(QStringLiteral("new.csv"))}) {
        std::atomic<bool> cancel{false};
        const ExportOutcome outcome = exportAttemptFile(store(), path, {}, CsvForm::English, cancel,
                                                        [&](qint64, qint64) { cancel = true; });
        QCOMPARE(outcome, ExportOutcome{.cancelled = true});
    }
    QCOMPARE(fileContent(there), QByteArray("what was there"));
    QVERIFY(!QFileInfo::exists(m_dir->filePath(QStringLiteral("new.csv"))));
    // Nor any half-written file beside them.
    QStringList files = QDir(m_dir->path()).entryList(QDir::Files);
    files.removeIf([](const QString& name) { return name.startsWith(QStringLiteral("log.")); });
    QCOMPARE(files, QStringList{QStringLiteral("there.csv")});
}

void TestAttemptImport::exportsTheDaysChosen_data()
{
    QTest::addColumn<QDate>("first");
    QTest::addColumn<QDate>("last");
    QTest::addColumn<QList<int>>("hours");
    // Attempts every hour, local time, from the 4th of April to the 8th of April and from the 24th
    // of October to the 27th of 2026 (Lord Howe's, Santiago's and Madrid's clock changes), and on
    // the 5th to the 7th of September (Santiago's skipped midnight).
    QTest::newRow("one day, autumn change")
        << QDate(2026, 10, 25) << QDate(2026, 10, 25) << QList<int>{};
    QTest::newRow("two days, April change")
        << QDate(2026, 4, 4) << QDate(2026, 4, 5) << QList<int>{};
    QTest::newRow("skipped midnight") << QDate(2026, 9, 6) << QDate(2026, 9, 6) << QList<int>{};
}

// Exactly the attempts begun on the local days chosen, however long the clocks made those days.
void TestAttemptImport::exportsTheDaysChosen()
{
    QFETCH(QDate, first);
    QFETCH(QDate, last);
    QList<Attempt> attempts;
    const QDateTime from = first.addDays(-1).startOfDay().toUTC();
    const QDateTime until = last.addDays(2).startOfDay().toUTC();
    for (QDateTime at = from; at < until; at = at.addSecs(1800))
        attempts << attemptOf(at, 60, 30, AttemptResult::InTime);
    record(attempts);
    QList<Attempt> expected;
    for (const Attempt& attempt : attempts) {
        const QDate day = attempt.began.toLocalTime().date();
        if (day >= first && day <= last)
            expected << attempt;
    }
    QBuffer exported;
    exported.open(QIODevice::WriteOnly);

    const ExportOutcome outcome = exportAttempts(store(), exported, attemptsOfDays(first, last),
                                                 CsvForm::Spanish, m_noCancel, {});

    QCOMPARE(outcome.written, expected.size());
    QCOMPARE(attemptsFromCsv(exported.data()).attempts, newestFirst(expected));
    QVERIFY(expected.size() >= 46 * (first.daysTo(last) + 1));
}

QTEST_GUILESS_MAIN(TestAttemptImport)
#include "tst_attemptimport.moc"
