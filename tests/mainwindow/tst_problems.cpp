#include "form1fixture.h"
#include "sqlitestore/sqliteattemptstore.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QTest>

using namespace tavesko;

namespace {

const QByteArray Spanish("Espanyol\r\n");
const QByteArray English("English\r\n");

QAction* action(Form1Fixture& f, const char* name)
{
    return f.window().findChild<QAction*>(QLatin1String(name));
}

void showActive(Form1Fixture& f)
{
    f.window().show();
    QApplication::setActiveWindow(&f.window());
    QVERIFY(QTest::qWaitForWindowActive(&f.window()));
}

// A key pressed as the user presses it: on whatever has the keyboard.
void press(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QWidget* focused = QApplication::focusWidget();
    QVERIFY2(focused, "nothing has the keyboard");
    QTest::keyClick(focused, Qt::Key(key), modifiers);
}

void typeText(const QString& text)
{
    QWidget* focused = QApplication::focusWidget();
    QVERIFY2(focused, "nothing has the keyboard");
    QTest::keyClicks(focused, text);
}

// The Next problem dialog, opened by its key and waiting for the keyboard.
QDialog* openProblemDialog()
{
    press(Qt::Key_P, Qt::ControlModifier);
    auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
    if (!dialog || dialog->objectName() != QLatin1String("NextProblemDialog"))
        return nullptr;
    // The window system's part: the offscreen platform activates no window by itself.
    QApplication::setActiveWindow(dialog);
    if (!QTest::qWaitForWindowActive(dialog))
        return nullptr;
    return dialog;
}

// The dialog answered: the keyboard goes back to the main window, as the window system gives it.
void waitForClose(QDialog* dialog)
{
    QTRY_VERIFY(!dialog->isVisible());
    QApplication::setActiveWindow(dialog->parentWidget()->window());
}

// Picks a genre in the focused list with the arrow keys; typing its name would not do, as the
// Spanish names of five begin with "mate" and a blank opens the list.
void pickGenre(Genre genre)
{
    press(Qt::Key_Home);
    for (int down = 0; down < int(genre); ++down)
        press(Qt::Key_Down);
}

// Sets the next problem from the keyboard alone: its key, the label typed over what it shows,
// Tab, the genre picked, Enter.
void keyNextProblem(const QString& label, Genre genre)
{
    QDialog* dialog = openProblemDialog();
    QVERIFY2(dialog, "the key opened no Next problem dialog");
    typeText(label);
    press(Qt::Key_Tab);
    pickGenre(genre);
    press(Qt::Key_Return);
    waitForClose(dialog);
}

QString problemRow(const Attempt& attempt)
{
    if (!attempt.problem)
        return QStringLiteral("no problem | ") + resultWord(attempt.result);
    return QStringLiteral("%1 | %2 | %3 | %4")
        .arg(attempt.problem->label, genreWord(attempt.problem->genre),
             outcomeWord(attempt.problem->outcome), resultWord(attempt.result));
}

// The log file as a new run of the program would read it, oldest first, once the log's thread has
// written all it was given.
QStringList storedRows(AttemptLog& log, const QString& path)
{
    log.waitForWrites();
    SqliteAttemptStore file(path);
    QStringList rows;
    for (const Attempt& attempt : file.attempts())
        rows.prepend(problemRow(attempt));
    return rows;
}

// The access key of a menu's item, lower-cased; none without an ampersand.
QChar accessKey(const QString& text)
{
    for (qsizetype i = 0; i + 1 < text.size(); ++i) {
        if (text.at(i) != QLatin1Char('&'))
            continue;
        if (text.at(i + 1) != QLatin1Char('&'))
            return text.at(i + 1).toLower();
        ++i;
    }
    return {};
}

} // namespace

class TestProblems : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void keyboardRunOfThreeProblems_data();
    void keyboardRunOfThreeProblems();
    void dialogFromTheKeyboard_data();
    void dialogFromTheKeyboard();
    void withoutAProblemNothingNewShows_data();
    void withoutAProblemNothingNewShows();
    void keysNeitherCollideNorGoToTheEntry_data();
    void keysNeitherCollideNorGoToTheEntry();
};

void TestProblems::keyboardRunOfThreeProblems_data()
{
    QTest::addColumn<QByteArray>("settings");
    QTest::addColumn<int>("language");
    QTest::addColumn<QString>("title");
    QTest::newRow("Spanish") << Spanish << SpanishFlag << "Tavesko";
    QTest::newRow("English") << English << EnglishFlag << "Dorvane";
}

// Enter starts a problem, Enter closes the alarm's box, one key says how it went, Enter starts the
// next, numbered on by itself; the last is stopped with Space before its alarm. No mouse.
void TestProblems::keyboardRunOfThreeProblems()
{
    QFETCH(QByteArray, settings);
    QFETCH(int, language);
    QFETCH(QString, title);
    QTemporaryDir logDir;
    const QString path = logDir.filePath(QStringLiteral("attempts.sqlite"));
    AttemptLog log(path, &makeSqliteAttemptStore);
    Form1Fixture f(&settings);
    f.attemptLog = &log;
    showActive(f);
    f.entry()->setFocus();
    f.entry()->selectAll();
    typeText(QStringLiteral("60"));

    keyNextProblem(QStringLiteral("Problemist 2024, 17"), Genre::Helpmate);
    QTRY_COMPARE(QApplication::focusWidget(), f.entry());
    QCOMPARE(f.window().windowTitle(), QStringLiteral("Problemist 2024, 17 – ") + title);

    press(Qt::Key_Return);
    QVERIFY(f.timer()->isActive());
    f.tick(60.0);
    QCOMPARE(QApplication::focusWidget(), f.entry());
    press(Qt::Key_F5);
    QCOMPARE(f.window().windowTitle(), QStringLiteral("Problemist 2024, 17 (%1) – %2")
                                           .arg(outcomeName(Outcome::Solved, language), title));

    press(Qt::Key_Return);
    QCOMPARE(f.window().windowTitle(), QStringLiteral("Problemist 2024, 18 – ") + title);
    f.tick(60.0);
    press(Qt::Key_F6);

    press(Qt::Key_Return);
    f.tick(20.0);
    // The keyboard rests on Stop while the countdown runs.
    press(Qt::Key_Space);
    QVERIFY(!f.timer()->isActive());
    press(Qt::Key_F5);
    QCOMPARE(f.entry()->text(), QStringLiteral("60"));
    press(Qt::Key_X, Qt::ControlModifier);
    QVERIFY(!f.window().isVisible());

    QCOMPARE(storedRows(log, path),
             (QStringList{"Problemist 2024, 17 | helpmate | solved | over time",
                          "Problemist 2024, 18 | helpmate | not solved | over time",
                          "Problemist 2024, 19 | helpmate | solved | in time"}));
}

void TestProblems::dialogFromTheKeyboard_data()
{
    QTest::addColumn<QByteArray>("settings");
    QTest::addColumn<int>("language");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QStringList>("captions");
    QTest::newRow("Spanish") << Spanish << SpanishFlag << "Siguiente problema"
                             << QStringList{"&Fuente y número:", "&Género:"};
    QTest::newRow("English") << English << EnglishFlag << "Next problem"
                             << QStringList{"&Source and number:", "&Genre:"};
}

void TestProblems::dialogFromTheKeyboard()
{
    QFETCH(QByteArray, settings);
    QFETCH(int, language);
    QFETCH(QString, title);
    QFETCH(QStringList, captions);
    Form1Fixture f(&settings);
    showActive(f);
    f.entry()->setFocus();
    const QString windowTitle = f.window().windowTitle();

    QDialog* dialog = openProblemDialog();
    QVERIFY(dialog);
    QCOMPARE(dialog->windowTitle(), title);
    QStringList shownCaptions;
    for (const QLabel* caption : dialog->findChildren<QLabel*>())
        if (caption->buddy())
            shownCaptions << caption->text();
    QCOMPARE(shownCaptions, captions);
    auto* label = dialog->findChild<QLineEdit*>(QStringLiteral("problemLabel"));
    auto* genre = dialog->findChild<QComboBox*>(QStringLiteral("problemGenre"));
    QCOMPARE(QApplication::focusWidget(), label);
    QCOMPARE(label->text(), QString());
    QCOMPARE(genre->count(), 7);
    QCOMPARE(genre->itemText(0), genreName(Genre::MateIn2, language));

    // The genre's access key goes to the list, wherever the keyboard is.
    typeText(QStringLiteral("Set A 9"));
    press(captions.at(1).at(1).toLatin1(), Qt::AltModifier);
    QCOMPARE(QApplication::focusWidget(), genre);
    pickGenre(Genre::Study);
    press(Qt::Key_Return);
    waitForClose(dialog);
    QCOMPARE(f.window().windowTitle(), QStringLiteral("Set A 9 – ") + windowTitle);

    // Opened again it shows the next problem, the label selected; Escape changes nothing.
    dialog = openProblemDialog();
    QVERIFY(dialog);
    label = dialog->findChild<QLineEdit*>(QStringLiteral("problemLabel"));
    genre = dialog->findChild<QComboBox*>(QStringLiteral("problemGenre"));
    QCOMPARE(label->selectedText(), QStringLiteral("Set A 9"));
    QCOMPARE(genre->currentText(), genreName(Genre::Study, language));
    typeText(QStringLiteral("Other 1"));
    press(Qt::Key_Escape);
    waitForClose(dialog);
    QCOMPARE(f.window().windowTitle(), QStringLiteral("Set A 9 – ") + windowTitle);

    // A label emptied (or only blanks) sets no problem: the title is the language's own again.
    dialog = openProblemDialog();
    QVERIFY(dialog);
    typeText(QStringLiteral("   "));
    press(Qt::Key_Return);
    waitForClose(dialog);
    QCOMPARE(f.window().windowTitle(), windowTitle);
    QTRY_COMPARE(QApplication::focusWidget(), f.entry());
}

void TestProblems::withoutAProblemNothingNewShows_data()
{
    QTest::addColumn<QByteArray>("settings");
    QTest::addColumn<QString>("title");
    QTest::newRow("Spanish") << Spanish << "Tavesko";
    QTest::newRow("English") << English << "Dorvane";
}

// With no problem set the window is the one it always was, whatever is pressed: the outcome keys
// are off and record nothing, and the dialog left with Escape sets nothing.
void TestProblems::withoutAProblemNothingNewShows()
{
    QFETCH(QByteArray, settings);
    QFETCH(QString, title);
    QTemporaryDir logDir;
    const QString path = logDir.filePath(QStringLiteral("attempts.sqlite"));
    AttemptLog log(path, &makeSqliteAttemptStore);
    Form1Fixture f(&settings);
    f.attemptLog = &log;
    showActive(f);
    f.entry()->setText(QStringLiteral("5"));
    f.entry()->setFocus();
    QStringList titles;
    QList<bool> keysOffered;
    const auto look = [&] {
        titles << f.window().windowTitle();
        keysOffered << (action(f, "mnuResueltoItem")->isEnabled()
                        || action(f, "mnuNoResueltoItem")->isEnabled());
    };

    look();
    QDialog* dialog = openProblemDialog();
    QVERIFY(dialog);
    press(Qt::Key_Escape);
    waitForClose(dialog);
    QTRY_COMPARE(QApplication::focusWidget(), f.entry());
    look();
    press(Qt::Key_Return);
    look();
    f.tick(5.0);
    press(Qt::Key_F5);
    press(Qt::Key_F6);
    look();
    press(Qt::Key_Return);
    f.tick(1.0);
    press(Qt::Key_Space);
    press(Qt::Key_F5);
    look();
    f.window().close();

    QCOMPARE(titles, QStringList(5, title));
    QCOMPARE(keysOffered, QList<bool>(5, false));
    QCOMPARE(storedRows(log, path),
             (QStringList{"no problem | over time", "no problem | in time"}));
}

void TestProblems::keysNeitherCollideNorGoToTheEntry_data()
{
    QTest::addColumn<QByteArray>("settings");
    QTest::newRow("Spanish") << Spanish;
    QTest::newRow("English") << English;
}

// In each menu every item has its own access key, in both languages; every shortcut is the
// window's alone and reaches it while the entry has the keyboard, as the entry takes none of them.
void TestProblems::keysNeitherCollideNorGoToTheEntry()
{
    QFETCH(QByteArray, settings);
    Form1Fixture f(&settings);
    QList<QList<QAction*>> menus{f.window().menuBar()->actions()};
    for (const QMenu* menu : f.window().findChildren<QMenu*>())
        menus << menu->actions();
    for (const QList<QAction*>& items : menus) {
        QMap<QChar, QString> taken;
        for (const QAction* item : items) {
            const QChar key = accessKey(item->text());
            if (key.isNull())
                continue;
            QVERIFY2(!taken.contains(key),
                     qPrintable(QStringLiteral("%1 and %2 share the key %3")
                                    .arg(taken.value(key), item->text(), key)));
            taken.insert(key, item->text());
        }
    }

    QMap<QKeySequence, QString> shortcuts;
    for (const QAction* item : f.window().findChildren<QAction*>()) {
        if (item->shortcut().isEmpty())
            continue;
        QVERIFY2(!shortcuts.contains(item->shortcut()),
                 qPrintable(item->objectName() + QStringLiteral(" repeats a shortcut")));
        shortcuts.insert(item->shortcut(), item->objectName());
        const QKeyCombination combination = item->shortcut()[0];
        QKeyEvent offered(QEvent::ShortcutOverride, combination.key(),
                          combination.keyboardModifiers());
        offered.setAccepted(false);
        QCoreApplication::sendEvent(f.entry(), &offered);
        QVERIFY2(!offered.isAccepted(),
                 qPrintable(item->objectName() + QStringLiteral("'s shortcut goes to the entry")));
    }
    const QStringList named = shortcuts.values();
    for (const char* name :
         {"mnuSalirItem", "mnuSiguienteProblemaItem", "mnuResueltoItem", "mnuNoResueltoItem"})
        QVERIFY2(named.contains(QLatin1String(name)), name);
}

QTEST_MAIN(TestProblems)
#include "tst_problems.moc"
