/*
 * Drives CSV import and export through a real log window, from the click on its button to the
 * outcome the log signals and the rows, messages and files left behind. A fixture gives each test
 * run its own log file in a temporary folder and answers the window's dialogs from plain members.
 * A test fills the log first, then opens the window and waits for the rows, then sets the path and
 * clicks. What the log holds is read back through a second store on the same file, apart from what
 * the window shows.
 */
#include "attemptlog/attemptcsv.h"
#include "attemptlog/attemptimport.h"
#include "attemptlog/attemptlog.h"
#include "logwindow/attemptlogwindow.h"
#include "recordingnotifier.h"
#include "sqlitestore/sqliteattemptstore.h"

#include <QBuffer>
#include <QDateEdit>
#include <QDialog>
#include <QFile>
#include <QProgressDialog>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

using namespace tavesko;

namespace {

// Long enough for the log's thread on a busy machine under the sanitizers; it only bounds a
// failure.
constexpr int AnswerTimeout = 20000;

// The attempts made here differ only in when they began and the time used; length and result are
// fixed.
Attempt attemptAt(const QDateTime& began, double used)
{
    Attempt made;
    made.began = began;
    made.lengthSeconds = 300;
    made.usedSeconds = used;
    made.result = AttemptResult::InTime;
    return made;
}

// Every half hour from the start of the first local day to the end of the last, milliseconds
// and all.
QList<Attempt> halfHoursOf(QDate first, QDate last)
{
    QList<Attempt> attempts;
    // The end is the next day's local midnight, not a count of hours: a day of 24 hours gives 48
    // attempts, one of 23 gives 46 and one of 25 gives 50.
    const QDateTime until = last.addDays(1).startOfDay();
    for (QDateTime at = first.startOfDay().addMSecs(250); at < until; at = at.addSecs(1800))
        attempts << attemptAt(at, 10 + double(attempts.size()));
    return attempts;
}

// Many attempts a few seconds apart, so that a transfer of them takes many pieces.
QList<Attempt> manyAttempts(int count)
{
    QList<Attempt> attempts;
    const QDateTime first(QDate(2026, 3, 2), QTime(8, 0));
    // A step of 3001 ms makes the milliseconds differ from one attempt to the next. The time used
    // runs from 10 to 59 and starts over, so it stays below the length of 300.
    for (int i = 0; i < count; ++i)
        attempts << attemptAt(first.addMSecs(qint64(i) * 3001), 10 + i % 50);
    return attempts;
}

void writeFile(const QString& path, const QByteArray& content)
{
    QFile file(path);
    // QVERIFY in a helper returns from the helper alone: the failure is recorded, but the calling
    // test goes on. The same holds for the fixture's methods and for the cancel lambda further
    // down.
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(content);
}

// A log window over a log file in a fresh folder, with recorded boxes, scripted file dialogs and
// a scripted choice of which attempts to export.
class TransferFixture {
public:
    // The dialog callbacks capture the fixture and read its members when they are called, so a
    // test may set the paths and chooseDays after construction, as long as it does so before the
    // click.
    explicit TransferFixture(int languageFlag = EnglishFlag)
        : log(std::make_unique<AttemptLog>(dir.filePath(QStringLiteral("attempts.sqlite")),
                                           &makeSqliteAttemptStore))
        , window({.log = *log,
                  .notifier = notifier,
                  .chooseExportFile = [this](QWidget*, const QString&, const QString&,
                                             const QString&) { return exportPath; },
                  .chooseImportFile =
                      [this](QWidget*, const QString& title, const QString& fileType) {
                          importDialogs << title + QStringLiteral(" | ") + fileType;
                          return importPath;
                      },
                  .runDialog =
                      [this](QDialog& dialog) {
                          // An empty std::function throws when called, so tests that leave the
                          // dialog alone need this check. The dialog is never executed: the
                          // callback only sets its fields and reports it accepted.
                          if (chooseDays)
                              chooseDays(dialog);
                          return true;
                      }},
                 languageFlag, nullptr)
    {
    }

    // Stores the attempts in one transaction, as an import does.
    void store(const QList<Attempt>& attempts)
    {
        // A store of its own writes to the log's file, without the window hearing of it; hence the
        // tests call this before open().
        SqliteAttemptStore store(log->path());
        QBuffer file;
        file.setData(attemptsToCsv(attempts, CsvForm::English));
        file.open(QIODevice::ReadOnly);
        const std::atomic<bool> noCancel{false};
        QVERIFY(importAttempts(store, file, noCancel, {}).written());
    }
    void open(int expectedRows)
    {
        // The spy is made before the reload is asked for, so that the signal cannot come before
        // anyone listens.
        QSignalSpy loaded(log.get(), &AttemptLog::attemptsLoaded);
        window.showAndReload();
        QVERIFY(loaded.wait(AnswerTimeout));
        // A long log comes a piece at a time after its first.
        QTRY_COMPARE_WITH_TIMEOUT(rows(), expectedRows, AnswerTimeout);
    }
    int rows()
    {
        return window.findChild<QTableView*>(QStringLiteral("tblIntentos"))->model()->rowCount();
    }
    // Finds the button by its object name, which does not change with the language as its text
    // does. The result is null for an unknown name, and callers use it unchecked.
    QPushButton* button(const char* name)
    {
        return window.findChild<QPushButton*>(QLatin1String(name));
    }
    // Clicks the button and waits for the transfer's end, the outcome it came to.
    template <typename Signal>
    QVariant transfer(const char* buttonName, Signal finished,
                      const std::function<void()>& meanwhile = {})
    {
        // QSignalSpy::wait counts only signals that arrive while it waits. The function given as
        // meanwhile runs between the click and that wait, so it must not run the event loop
        // itself, or the end of the transfer could slip by.
        QSignalSpy spy(log.get(), finished);
        button(buttonName)->click();
        if (meanwhile)
            meanwhile();
        if (!spy.wait(AnswerTimeout))
            return {};
        // The first argument of the first signal, still in its QVariant; the caller takes the
        // outcome type out of it. After a timeout the variant is invalid instead.
        return spy.first().first();
    }
    QList<Attempt> stored() { return SqliteAttemptStore(log->path()).attempts(); }

    // The order of these members matters. The log's path is made from dir, and the window is
    // handed the log and the notifier, so those come first; destruction runs backwards, so the
    // window goes before the log and the folder last.
    QTemporaryDir dir;
    RecordingNotifier notifier;
    QString exportPath;
    QString importPath;
    QStringList importDialogs;
    std::function<void(QDialog&)> chooseDays;
    std::unique_ptr<AttemptLog> log;
    AttemptLogWindow window;
};

} // namespace

class TestLogTransfers : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void importAddsWhatIsNewAndSaysSo_data();
    void importAddsWhatIsNewAndSaysSo();
    void importRefusesBrokenFileWithItsLine_data();
    void importRefusesBrokenFileWithItsLine();
    void cancelKeepsNothing_data();
    void cancelKeepsNothing();
    void exportWritesTheDaysChosen();
};

void TestLogTransfers::importAddsWhatIsNewAndSaysSo_data()
{
    QTest::addColumn<int>("languageFlag");
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("dialog");
    QTest::addColumn<QString>("message");
    QTest::newRow("English") << EnglishFlag << "&Import CSV..."
                             << "Import attempts into the log | CSV exported by Tavesko, in either"
                                " language (*.csv)"
                             << "message Attempts added: 2. Already in the log: 4. | Attempt log";
    QTest::newRow("Spanish") << SpanishFlag << "I&mportar CSV..."
                             << QString::fromUtf8("Importar intentos al registro | CSV exportado "
                                                  "por Tavesko, en cualquiera de los dos idiomas "
                                                  "(*.csv)")
                             << QString::fromUtf8("message Intentos añadidos: 2. Ya estaban en el "
                                                  "registro: 4. | Registro de intentos");
}

// Another machine's log, with some attempts of this one's and one twice: the new ones added and
// shown, the message counting both, in the window's language; the file's form is the other
// language's, which is read as well.
void TestLogTransfers::importAddsWhatIsNewAndSaysSo()
{
    QFETCH(int, languageFlag);
    QFETCH(QString, button);
    QFETCH(QString, dialog);
    QFETCH(QString, message);
    TransferFixture f(languageFlag);
    // Three attempts, begun at the local midnight of 14 December and half an hour and an hour
    // later; the other log's two begin on the 15th, so the two lists share none.
    const QList<Attempt> ours = halfHoursOf(QDate(2026, 12, 14), QDate(2026, 12, 14)).mid(0, 3);
    const QList<Attempt> theirs = halfHoursOf(QDate(2026, 12, 15), QDate(2026, 12, 15)).mid(0, 2);
    f.store(ours);
    f.open(3);
    f.importPath = f.dir.filePath(QStringLiteral("other.csv"));
    // Six records: two new, three already in the log, and the first new one again. The repeat
    // counts as already there, which makes 2 added and 3 + 1 = 4 known, as the message says.
    writeFile(f.importPath,
              attemptsToCsv(theirs + ours + QList{theirs[0]},
                            languageFlag == EnglishFlag ? CsvForm::Spanish : CsvForm::English));
    QCOMPARE(f.button("cmdImportar")->text(), button);

    const auto outcome = f.transfer("cmdImportar", &AttemptLog::importFinished);

    QCOMPARE(outcome.value<ImportOutcome>().added, 2);
    QCOMPARE(f.importDialogs, QStringList{dialog});
    QCOMPARE(f.notifier.log, QStringList{message});
    QCOMPARE(f.notifier.owners, QList<const QWidget*>{&f.window});
    // The rows are polled for, since the view need not have caught up when the finished signal
    // arrives: 3 + 2 = 5.
    QTRY_COMPARE_WITH_TIMEOUT(f.rows(), 5, AnswerTimeout);
}

void TestLogTransfers::importRefusesBrokenFileWithItsLine_data()
{
    QTest::addColumn<int>("languageFlag");
    QTest::addColumn<QByteArray>("csv");
    QTest::addColumn<QString>("message");
    const QByteArray header("began,length (s),time used (s),result,overtime (s),problem,genre,"
                            "outcome,note\r\n");
    const QByteArray good("2026-12-15T09:00:00Z,300,12.5,in time,0,,,,\"two\nlines\"\r\n");
    QTest::newRow("English, a number")
        << EnglishFlag
        << header + good
               + "2026-12-15T09:10:00Z,300,1;5,in time,"
                 "0,,,,\r\n"
        << QString::fromUtf8("message %1 was not imported, and nothing was "
                             "added. Line 4: the field “time used (s)” is not a "
                             "number in the file's form. | Attempt log");
    QTest::newRow("Spanish, a date")
        << SpanishFlag << header + good + good + "yesterday,300,1,in time,0,,,,\r\n"
        << QString::fromUtf8("message %1 no se importó, y no se añadió nada. "
                             "Línea 6: el campo «began» no es una fecha y hora. | "
                             "Registro de intentos");
    QTest::newRow("English, not the log's")
        << EnglishFlag << QByteArray("label,genre\r\nP 1,study")
        << QString::fromUtf8("message %1 was not imported, and nothing was "
                             "added. Line 1: it is not an attempt log "
                             "exported by Tavesko. | Attempt log");
}

// The message names the file, the line and the fault; the log is as it was.
void TestLogTransfers::importRefusesBrokenFileWithItsLine()
{
    QFETCH(int, languageFlag);
    QFETCH(QByteArray, csv);
    QFETCH(QString, message);
    TransferFixture f(languageFlag);
    f.store(halfHoursOf(QDate(2026, 12, 14), QDate(2026, 12, 14)).mid(0, 2));
    f.open(2);
    // The whole list is kept, not its size, so that a changed or replaced attempt would show as
    // well.
    const QList<Attempt> before = f.stored();
    f.importPath = f.dir.filePath(QStringLiteral("broken.csv"));
    writeFile(f.importPath, csv);

    const auto outcome = f.transfer("cmdImportar", &AttemptLog::importFinished);

    QVERIFY(outcome.value<ImportOutcome>().error);
    // The %1 in the expected text is filled in here, as the folder is new on each run; the path is
    // expected with the platform's own separators.
    QCOMPARE(f.notifier.log, QStringList{message.arg(QDir::toNativeSeparators(f.importPath))});
    QCOMPARE(f.stored(), before);
    QCOMPARE(f.rows(), 2);
}

void TestLogTransfers::cancelKeepsNothing_data()
{
    QTest::addColumn<bool>("import");
    QTest::newRow("import") << true;
    QTest::newRow("export") << false;
}

// Cancel in the progress dialog as soon as it begins: an import adds nothing, an export leaves no
// file, neither says anything, and both buttons are back.
void TestLogTransfers::cancelKeepsNothing()
{
    QFETCH(bool, import);
    TransferFixture f;
    // Enough attempts that the transfer is still under way when Cancel is clicked.
    const QList<Attempt> many = manyAttempts(30000);
    if (import) {
        f.importPath = f.dir.filePath(QStringLiteral("backup.csv"));
        writeFile(f.importPath, attemptsToCsv(many, CsvForm::English));
    } else {
        f.store(many);
        f.exportPath = f.dir.filePath(QStringLiteral("export.csv"));
    }
    // The import starts from an empty log, so whatever is stored afterwards would have come from
    // the cancelled file. The export needs all 30000 rows in place first.
    f.open(import ? 0 : int(many.size()));
    // Runs straight after the click, before events are handled again, so the progress dialog must
    // exist and both buttons must be disabled by the time the click returns.
    const auto cancel = [&f] {
        QVERIFY(f.window.findChild<QProgressDialog*>());
        QVERIFY(!f.button("cmdImportar")->isEnabled());
        QVERIFY(!f.button("cmdExportar")->isEnabled());
        f.window.findChild<QProgressDialog*>()->findChild<QPushButton*>()->click();
    };

    if (import)
        QVERIFY(f.transfer("cmdImportar", &AttemptLog::importFinished, cancel)
                    .value<ImportOutcome>()
                    .cancelled);
    else
        QVERIFY(f.transfer("cmdExportar", &AttemptLog::exportFinished, cancel)
                    .value<ExportOutcome>()
                    .cancelled);

    QCOMPARE(f.notifier.log, QStringList());
    // A cancelled export must leave the log itself whole, too.
    QCOMPARE(f.stored().size(), import ? 0 : many.size());
    QVERIFY(!QFileInfo::exists(f.exportPath));
    QVERIFY(f.button("cmdImportar")->isEnabled());
    QVERIFY(f.button("cmdExportar")->isEnabled());
}

// The days chosen in the dialog, local days however long the clocks made them: the file holds the
// attempts begun on them, and only those.
void TestLogTransfers::exportWritesTheDaysChosen()
{
    TransferFixture f;
    // On 25 October 2026 clocks go back in much of Europe. In such a time zone the middle day
    // lasts 25 hours and has 50 attempts; elsewhere it has the usual 48. The days around it show
    // whether the export stops at the right midnights.
    const QDate first(2026, 10, 24);
    const QDate last(2026, 10, 26);
    const QList<Attempt> attempts = halfHoursOf(first, last);
    f.store(attempts);
    f.open(int(attempts.size()));
    f.exportPath = f.dir.filePath(QStringLiteral("export.csv"));
    const QDate chosen(2026, 10, 25);
    f.chooseDays = [chosen](QDialog& dialog) {
        dialog.findChild<QRadioButton*>(QStringLiteral("optDias"))->setChecked(true);
        // Both ends are the same date, so the range has to include its last day for anything to be
        // written.
        dialog.findChild<QDateEdit*>(QStringLiteral("dtpDesde"))->setDate(chosen);
        dialog.findChild<QDateEdit*>(QStringLiteral("dtpHasta"))->setDate(chosen);
    };

    const auto outcome = f.transfer("cmdExportar", &AttemptLog::exportFinished);

    QList<Attempt> expected;
    for (const Attempt& attempt : attempts)
        if (attempt.began.toLocalTime().date() == chosen)
            expected.prepend(attempt);
    QCOMPARE(outcome.value<ExportOutcome>().written, expected.size());
    QFile file(f.exportPath);
    QVERIFY(file.open(QIODevice::ReadOnly));
    // The file is read back through the CSV reader and compared attempt by attempt, so the 250 ms
    // in each start must survive the trip.
    QCOMPARE(attemptsFromCsv(file.readAll()).attempts, expected);
    QCOMPARE(f.notifier.log, QStringList());
}

// The window and its dialogs are widgets, so the full application is needed here, not the GUI-less
// one.
QTEST_MAIN(TestLogTransfers)
#include "tst_logtransfers.moc"
