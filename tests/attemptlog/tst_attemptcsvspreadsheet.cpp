/*
 * Checks that exported attempts and rounds come through a real spreadsheet program with their
 * values intact. Fixed sample records are turned into CSV in one of two forms, written to a
 * temporary folder and converted by a separate spreadsheet process, which reads the numbers by the
 * rules of a given language. The result is written back in one neutral layout, so a single
 * expected text serves both forms. The setup has to run first, because the conversions use the
 * program path and the environment it prepares. A conversion that fails yields other text than
 * expected, and so fails the comparison.
 */
#include "attemptlog/attemptcsv.h"
#include "attemptlog/roundcsv.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

using namespace tavesko;

// Lets QTest::addColumn and QFETCH carry a CsvForm through QVariant; the macro has to stand
// outside any namespace.
Q_DECLARE_METATYPE(tavesko::CsvForm)

namespace {

// LibreOffice's own numbers for the languages of its CSV filter.
constexpr int EnglishUs = 1033;
constexpr int SpanishSpain = 3082;

Attempt attemptOf(double length, double used, AttemptResult result, const QString& note)
{
    Attempt attempt;
    attempt.began = QDateTime(QDate(2026, 12, 19), QTime(9, 30, 5), Qt::UTC);
    attempt.lengthSeconds = length;
    attempt.usedSeconds = used;
    attempt.result = result;
    // Only an attempt that ran over gets overtime: 1e9 used against a length of 0.5 gives
    // 999999999.5, while 247.3 against 300 stays at 0.
    attempt.overtimeSeconds = result == AttemptResult::OverTime ? used - length : 0;
    attempt.note = note;
    return attempt;
}

Attempt attemptWithProblem()
{
    // The null note has to come back as an empty last field. The label starts with "+" and holds a
    // comma, so it tries the leading apostrophe and, in the comma-separated form, the quoting.
    Attempt attempt = attemptOf(300, 120.5, AttemptResult::InTime, QString());
    attempt.problem = Problem{.label = QStringLiteral("+Problemist 2024, 123"),
                              .genre = Genre::Selfmate,
                              .outcome = Outcome::Solved};
    return attempt;
}

// The order must match the records of ReadBack. The notes hold both separators, quotes, a line
// break and beginnings a spreadsheet could take for a formula. Such texts come back with an
// apostrophe in front, whereas the length -30 is a number and must come back without one.
QList<Attempt> attempts()
{
    return {
        attemptOf(300, 247.3, AttemptResult::InTime, QStringLiteral("mate in 3; 1,5 points")),
        attemptOf(0.5, 1e9, AttemptResult::OverTime, QStringLiteral("=1+1")),
        attemptOf(-30, 0, AttemptResult::Interrupted, QStringLiteral("line\nbreak, \"quoted\"")),
        attemptOf(1234.5, 12.25, AttemptResult::Open, QStringLiteral("\t-5")),
        attemptWithProblem()};
}

// A split or points value of std::nullopt is expected back as an empty field, not as 0.
RoundProblem problemOf(const QString& label, Outcome outcome, std::optional<double> split,
                       std::optional<double> points)
{
    return {.problem = {.label = label, .genre = Genre::MateIn2, .outcome = outcome},
            .splitSeconds = split,
            .points = points};
}

// The first round gives one record for each of its three problems, with the round's own fields
// repeated. The second has no problems and must still give one record, its six fields from
// position to points empty.
QList<Round> rounds()
{
    const QDateTime began(QDate(2026, 12, 19), QTime(9, 30, 5), Qt::UTC);
    return {
        Round{.id = 7,
              .presetKey = QStringLiteral("wcsc-1"),
              .name = QStringLiteral("Round 1; three mates in 2, \"fast\""),
              .began = began,
              .lengthSeconds = 1200,
              .usedSeconds = 1134.6,
              .finished = true,
              .problems
              = {problemOf(QStringLiteral("Problemist 2024, 123"), Outcome::Solved, 301.25, 5),
                 problemOf(QStringLiteral("=1+1"), Outcome::NotSolved, 790.5, 2.75),
                 problemOf(QStringLiteral("-3"), Outcome::NotMarked, std::nullopt, std::nullopt)}},
        Round{.id = 8,
              .presetKey = QString(),
              .name = QStringLiteral("Own"),
              .began = began,
              .lengthSeconds = 0.5,
              .usedSeconds = 1e9,
              .finished = true,
              .problems = {}}};
}

// Positions count from 1 in the order of the round's problems. The labels "=1+1" and "-3" come
// back with an apostrophe in front, as text, while 301.25 and 2.75 come back as plain numbers.
const char* const RoundsReadBack
    = "round;preset;name;began;length (s);time used (s);position;problem;genre;outcome;split (s);"
      "points\n"
      "7;wcsc-1;\"Round 1; three mates in 2, \"\"fast\"\"\";2026-12-19T09:30:05Z;1200;1134.6;1;"
      "Problemist 2024, 123;mate in 2;solved;301.25;5\n"
      "7;wcsc-1;\"Round 1; three mates in 2, \"\"fast\"\"\";2026-12-19T09:30:05Z;1200;1134.6;2;"
      "'=1+1;mate in 2;not solved;790.5;2.75\n"
      "7;wcsc-1;\"Round 1; three mates in 2, \"\"fast\"\"\";2026-12-19T09:30:05Z;1200;1134.6;3;"
      "'-3;mate in 2;not marked;;\n"
      "8;;Own;2026-12-19T09:30:05Z;0.5;1000000000;;;;;;\n";

// What the spreadsheet made of the cells, each record as its cells' values in plain English
// form (numbers with "." before the decimals, no thousands marks), ";" between them.
const char* const ReadBack
    = "began;length (s);time used (s);result;overtime (s);problem;genre;outcome;set;cycle;position;"
      "note\n"
      "2026-12-19T09:30:05Z;300;247.3;in time;0;;;;;;;\"mate in 3; 1,5 points\"\n"
      "2026-12-19T09:30:05Z;0.5;1000000000;over time;999999999.5;;;;;;;'=1+1\n"
      "2026-12-19T09:30:05Z;-30;0;interrupted;0;;;;;;;\"line\nbreak, \"\"quoted\"\"\"\n"
      "2026-12-19T09:30:05Z;1234.5;12.25;open;0;;;;;;;'\t-5\n"
      "2026-12-19T09:30:05Z;300;120.5;in time;0;'+Problemist 2024, 123;selfmate;solved;;;;\n";

} // namespace

// The export as a real spreadsheet reads it: LibreOffice Calc, headless, in the language each form
// is written for, with its own profile in a temporary folder.
class TestAttemptCsvSpreadsheet : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Qt Test calls this once before the other slots, and a failure here keeps them from running.
    void initTestCase();
    void spreadsheetReadsTheValues_data();
    void spreadsheetReadsTheValues();
    void spreadsheetReadsTheRounds_data();
    void spreadsheetReadsTheRounds();

private:
    QByteArray readBySpreadsheet(const QByteArray& csv, QChar separator, int language);

    QString m_spreadsheet;
    // Shared by all conversions, so the spreadsheet's profile made in the first is there for the
    // later ones; the folder is deleted with the test object.
    QTemporaryDir m_dir;
};

void TestAttemptCsvSpreadsheet::initTestCase()
{
    m_spreadsheet = QStandardPaths::findExecutable(QStringLiteral("soffice"));
    QVERIFY2(!m_spreadsheet.isEmpty(), "soffice not found: libreoffice-calc-nogui is among the "
                                       "test packages in scripts/packages/test.txt");
    QVERIFY(m_dir.isValid());
    // The spreadsheet process inherits this, since readBySpreadsheet copies the environment
    // afterwards; it keeps the local time zone from bearing on the times.
    qputenv("TZ", "UTC");
}

void TestAttemptCsvSpreadsheet::spreadsheetReadsTheValues_data()
{
    QTest::addColumn<CsvForm>("form");
    QTest::addColumn<QChar>("separator");
    QTest::addColumn<int>("language");
    // Separator and language must fit the form: in Spanish the comma is the decimal mark, so the
    // fields are parted by semicolons there.
    QTest::newRow("English") << CsvForm::English << QChar(u',') << EnglishUs;
    QTest::newRow("Spanish") << CsvForm::Spanish << QChar(u';') << SpanishSpain;
}

void TestAttemptCsvSpreadsheet::spreadsheetReadsTheValues()
{
    QFETCH(CsvForm, form);
    QFETCH(QChar, separator);
    QFETCH(int, language);
    QCOMPARE(readBySpreadsheet(attemptsToCsv(attempts(), form), separator, language),
             QByteArray(ReadBack));
}

void TestAttemptCsvSpreadsheet::spreadsheetReadsTheRounds_data()
{
    // The rows go into the table of the test function being prepared, so this call gives the
    // rounds the same two forms.
    spreadsheetReadsTheValues_data();
}

// The rounds' file, one record per problem, its points and splits read as numbers.
void TestAttemptCsvSpreadsheet::spreadsheetReadsTheRounds()
{
    QFETCH(CsvForm, form);
    QFETCH(QChar, separator);
    QFETCH(int, language);
    QCOMPARE(readBySpreadsheet(roundsToCsv(rounds(), form), separator, language),
             QByteArray(RoundsReadBack));
}

// Returns the converted file's bytes, or on failure whatever helps to explain it, such as the
// process's error output, which QCOMPARE then shows against the expected text.
QByteArray TestAttemptCsvSpreadsheet::readBySpreadsheet(const QByteArray& csv, QChar separator,
                                                        int language)
{
    const QDir dir(m_dir.path());
    const QString in = dir.filePath(QStringLiteral("export.csv"));
    QFile file(in);
    if (!file.open(QIODevice::WriteOnly) || file.write(csv) != csv.size())
        return {};
    // Flushes the buffered bytes to disk before the other process opens the file.
    file.close();
    QDir out(dir.filePath(QStringLiteral("out")));
    // Clears the previous conversion's output, which would otherwise be counted among the files
    // below or be read in place of a new one.
    out.removeRecursively();

    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"HOME", "XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME"})
        environment.insert(QLatin1String(name), dir.filePath(QStringLiteral("home")));
    QProcess spreadsheet;
    spreadsheet.setProcessEnvironment(environment);
    // The filters' fields: separator, quote, UTF-8, first line; then the language to read numbers
    // in. Written back as values, ";" between them, numbers in English without formatting.
    spreadsheet.start(
        m_spreadsheet,
        {QStringLiteral("-env:UserInstallation=")
             + QUrl::fromLocalFile(dir.filePath(QStringLiteral("profile"))).toString(),
         QStringLiteral("--headless"),
         QStringLiteral("--infilter=CSV:%1,34,76,1,,%2").arg(separator.unicode()).arg(language),
         QStringLiteral("--convert-to"),
         QStringLiteral("csv:Text - txt - csv (StarCalc):59,34,76,1,,1033,false,true,false,false,"
                        "false,-1"),
         QStringLiteral("--outdir"), out.path(), in});
    // False also when the program could not be started or is still running after two minutes.
    if (!spreadsheet.waitForFinished(120'000) || spreadsheet.exitCode() != 0)
        return spreadsheet.readAllStandardError();
    // One file per sheet, named after the sheet.
    const QStringList written = out.entryList({QStringLiteral("*.csv")}, QDir::Files);
    // With nothing written, value(0) is an empty string rather than an out-of-range access, and
    // the size check below comes before any opening. With several files, their names are returned
    // instead of contents.
    QFile converted(out.filePath(written.value(0)));
    return written.size() == 1 && converted.open(QIODevice::ReadOnly) ? converted.readAll()
                                                                      : written.join(u' ').toUtf8();
}

// Runs with a QCoreApplication, so the test itself needs no display.
QTEST_GUILESS_MAIN(TestAttemptCsvSpreadsheet)
#include "tst_attemptcsvspreadsheet.moc"
