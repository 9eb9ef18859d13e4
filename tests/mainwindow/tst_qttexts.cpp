/*
 * Checks that the texts Qt itself supplies, such as a message box's buttons or the entry's context
 * menu, follow the language of the main window. A data row gives the settings to start from, the
 * language menu items to trigger, the window to look at and the texts expected there. The test
 * hooks a QtTranslations object into the fixture, shows the window, triggers the items in order,
 * and only then has qtTextsIn open the named window and gather its texts. Whole lists are
 * compared, so the order and number of the texts count as well as their wording.
 */
#include "form1fixture.h"
#include "help/helpwindow.h"
#include "language/qttranslations.h"
#include "toolkit/qtnotifier.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <memory>

using namespace tavesko;

namespace {

// The search goes through nested children too, so buttons inside a dialog's button box are found.
// A button without a text adds an empty string to the list.
QStringList buttonTexts(const QWidget& window)
{
    QStringList texts;
    for (const QAbstractButton* button : window.findChildren<QAbstractButton*>())
        texts << button->text();
    return texts;
}

// The texts of the real toolkit box, read while it is open, then closed with Enter.
QStringList messageBoxTexts(QWidget& owner)
{
    QStringList texts;
    // Set before the box opens: a timer of zero delay fires once an event loop runs, here the one
    // that runs while the box waits for its answer. The lambda fills texts by reference, so the
    // list is ready when messageBox returns.
    QTimer::singleShot(0, [&texts] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        QVERIFY(box);
        texts = buttonTexts(*box);
        QTest::keyClick(box, Qt::Key_Return);
    });
    QtNotifier().messageBox(&owner, QStringLiteral("Tiempo agotado"), QString());
    return texts;
}

QStringList contextMenuTexts(QLineEdit& entry)
{
    // The menu is built anew at each call, so its texts are in the language Qt speaks at that
    // moment. The caller owns it, hence the unique_ptr.
    const std::unique_ptr<QMenu> menu(entry.createStandardContextMenu());
    QStringList texts;
    for (const QAction* action : menu->actions()) {
        if (!action->isSeparator())
            texts << action->text();
    }
    return texts;
}

// Qt's own texts in one of the windows the program shows.
QStringList qtTextsIn(const QString& window, Form1Fixture& f)
{
    // The window's current language flag is passed on, so the help window is asked for in the
    // language the main window has after the switches.
    if (window == QLatin1String("help window"))
        return buttonTexts(
            *HelpWindow::showFor(&f.window(), f.window().LanguageFlag(),
                                 {SettingsPlace::CurrentDirectory, f.settingsPath()}));
    if (window == QLatin1String("message box"))
        return messageBoxTexts(f.window());
    if (window == QLatin1String("entry's context menu"))
        return contextMenuTexts(*f.entry());
    if (window == QLatin1String("next problem dialog")) {
        // The dialog is looked up as soon as trigger() returns, which relies on the action opening
        // it without waiting for an answer.
        f.window().findChild<QAction*>(QStringLiteral("mnuSiguienteProblemaItem"))->trigger();
        return buttonTexts(*f.window().findChild<QDialog*>(QStringLiteral("NextProblemDialog")));
    }
    // The main window shows only the program's own texts, which Qt's translation leaves alone.
    QStringList texts = buttonTexts(f.window());
    // Menu items are actions, not buttons, so they are gathered separately; separators and actions
    // without a text leave empty strings, taken out below.
    for (const QAction* action : f.window().findChildren<QAction*>())
        texts << action->text();
    texts.removeAll(QString());
    // Sorting frees the comparison from the order in which the actions were created; the expected
    // menu lists have to be written in this same order.
    texts.sort();
    return texts;
}

} // namespace

// Qt Test runs a private slot as a test and takes its rows from the slot of the same name ending
// in _data.
class TestQtTexts : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void qtTextsSpeakTheWindowsLanguage_data();
    void qtTextsSpeakTheWindowsLanguage();
};

void TestQtTexts::qtTextsSpeakTheWindowsLanguage_data()
{
    QTest::addColumn<QByteArray>("settings");
    QTest::addColumn<QString>("switchTo"); // a language menu item; empty: none
    QTest::addColumn<QString>("window");
    QTest::addColumn<QStringList>("expected");

    // The part after the tab is the shortcut as the menu shows it. The order is the menu's own, as
    // context menu texts are not sorted.
    const QStringList undoToSelectAll{"&Undo\tCtrl+Z",     "&Redo\tCtrl+Y",  "Cu&t\tCtrl+X",
                                      "&Copy\tCtrl+C",     "&Paste\tCtrl+V", "Delete",
                                      "Select All\tCtrl+A"};
    // Qt's Spanish names the keys as well.
    const QStringList deshacerToSeleccionar{"&Deshacer\tControl+Z",       "&Rehacer\tControl+Y",
                                            "Cor&tar\tControl+X",         "&Copiar\tControl+C",
                                            "&Pegar\tControl+V",          "Borrar",
                                            "Seleccionar todo\tControl+A"};
    // The Options menu's texts among them.
    const QStringList spanishMenus{"&Aviso a 10 segundos del final",
                                   "&Ayuda",
                                   "&Contenido",
                                   "&Español",
                                   "&Idioma",
                                   "&No resuelto",
                                   "&Opciones",
                                   "&Pelmo",
                                   "&Registro de intentos...",
                                   "&Salir",
                                   "&Siguiente problema...",
                                   "Ace&rca de...",
                                   "Contar &después del final",
                                   "E&nglish",
                                   "Pantalla &grande",
                                   "Problema &terminado",
                                   "Re&petir la alarma",
                                   "Res&uelto",
                                   "Ronda de &concurso...",
                                   "Siempre &visible",
                                   "Trabajar una s&erie..."};
    // A new menu item must go in at its sorted place, by character code: the ampersand comes
    // before the letters, so "&Warn 10 seconds before the end" stands before "Always on &top". The
    // two language names and "&Pelmo" read the same in both lists.
    const QStringList englishMenus{"&About...",
                                   "&Contents",
                                   "&Español",
                                   "&Help",
                                   "&Language",
                                   "&Not solved",
                                   "&Options",
                                   "&Pelmo",
                                   "&Repeat the alarm",
                                   "&Solved",
                                   "&Warn 10 seconds before the end",
                                   "Always on &top",
                                   "Attempt &log...",
                                   "Count on past &zero",
                                   "E&nglish",
                                   "E&xit",
                                   "Lar&ge display",
                                   "Next &problem...",
                                   "Problem &done",
                                   "Solving ro&und...",
                                   "Work through a s&et..."};
    // Seven rows for each starting language, fourteen in all. switchTo is the item of the other
    // language and back the item of the starting one; they are read as UTF-8 because of the ñ in
    // one name.
    for (const auto& [language, settings, switchTo, back] :
         {std::tuple{"Spanish", QByteArray("Espanyol"), "mnuEnglishItem", "mnuEspañolItem"},
          std::tuple{"English", QByteArray("English"), "mnuEspañolItem", "mnuEnglishItem"}}) {
        // Wrapped in QLatin1String to compare the characters; two plain char pointers would be
        // compared by address.
        const bool spanish = QLatin1String(language) == QLatin1String("Spanish");
        const auto row = [&](const char* window) {
            return QStringLiteral("%1, %2").arg(QLatin1String(language), QLatin1String(window));
        };
        QTest::newRow(qPrintable(row("main window")))
            << settings << ""
            << "main window" << (spanish ? spanishMenus : englishMenus);
        QTest::newRow(qPrintable(row("help window")))
            << settings << ""
            << "help window"
            << QStringList{spanish ? QStringLiteral("Cerrar") : QStringLiteral("Close")};
        QTest::newRow(qPrintable(row("message box")))
            << settings << ""
            << "message box"
            << QStringList{spanish ? QStringLiteral("Aceptar") : QStringLiteral("OK")};
        QTest::newRow(qPrintable(row("next problem dialog")))
            << settings << ""
            << "next problem dialog"
            << (spanish ? QStringList{"Aceptar", "Cancelar"} : QStringList{"OK", "Cancel"});
        QTest::newRow(qPrintable(row("entry's context menu")))
            << settings << ""
            << "entry's context menu" << (spanish ? deshacerToSeleccionar : undoToSelectAll);
        // Switched away and back with the language menu, Qt's texts follow.
        QTest::newRow(qPrintable(row("entry's context menu, switched there and back")))
            << settings << QString::fromUtf8(switchTo) + QLatin1Char(';') + QString::fromUtf8(back)
            << "entry's context menu" << (spanish ? deshacerToSeleccionar : undoToSelectAll);
        // After a single switch the expected word is the other language's: a start in Spanish must
        // end with "OK", a start in English with "Aceptar".
        QTest::newRow(qPrintable(row("message box, switched to the other language")))
            << settings << QString::fromUtf8(switchTo) << "message box"
            << QStringList{spanish ? QStringLiteral("OK") : QStringLiteral("Aceptar")};
    }
}

void TestQtTexts::qtTextsSpeakTheWindowsLanguage()
{
    QFETCH(QByteArray, settings);
    QFETCH(QString, switchTo);
    QFETCH(QString, window);
    QFETCH(QStringList, expected);

    // Declared before the fixture so that it is destroyed after it, as the hook below keeps a
    // reference to it.
    QtTranslations translations;
    Form1Fixture f(&settings);
    // Hooked in before the window is shown, so that the starting language can reach Qt as well as
    // the later switches; the rows that switch nothing depend on that.
    f.toolkitLanguage = [&translations](int LanguageFlag) {
        QVERIFY2(translations.apply(LanguageFlag), "no translation of Qt's for the language");
    };
    f.window().show();
    // An empty switchTo splits into no items, so nothing is triggered; two names joined by a
    // semicolon are triggered from left to right.
    for (const QString& item : switchTo.split(QLatin1Char(';'), Qt::SkipEmptyParts))
        f.window().findChild<QAction*>(item)->trigger();

    QCOMPARE(qtTextsIn(window, f), expected);
}

// The class is defined in a .cpp file, so moc's output has to be included after it, at the end.
QTEST_MAIN(TestQtTexts)
#include "tst_qttexts.moc"
