#include "endedprogram.h"

#include <QDir>
#include <QTemporaryDir>

namespace {

QByteArray contentOf(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void put(const QString& path, const QByteArray& content)
{
    QVERIFY(QDir().mkpath(QFileInfo(path).path()));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(content);
}

} // namespace

// Which settings file a start reads and which it writes, with and without the option, for every
// state of the user's folder. "Esperanto" reads as Spanish and "Deutsch" as English, and each is
// rewritten differently, so the files afterwards tell both what was read and where it went.
class TestSettingsPlace : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void readsAndWritesOnePlace_data();
    void readsAndWritesOnePlace();
};

void TestSettingsPlace::readsAndWritesOnePlace_data()
{
    QTest::addColumn<QStringList>("arguments");
    // XDG_CONFIG_HOME, with @ for the test's folder; empty: not set.
    QTest::addColumn<QString>("configHome");
    // Paths from here on are relative to the test's folder, whose home/ is HOME and current/ the
    // current directory.
    QTest::addColumn<QString>("userFolder");
    QTest::addColumn<bool>("userFolderBefore");
    // Empty: no such file.
    QTest::addColumn<QByteArray>("currentBefore");
    QTest::addColumn<QByteArray>("userBefore");
    QTest::addColumn<QByteArray>("currentAfter");
    QTest::addColumn<QByteArray>("userAfter");
    // A settings file in a wrong place, which must stay unread and untouched.
    QTest::addColumn<QString>("decoy");

    const QStringList byHand;
    const QStringList fromMenu{QStringLiteral("--user-settings")};
    const QString dotConfig = QStringLiteral("home/.config/tavesko");
    const QString xdgHome = QStringLiteral("@/xdg");
    const QString xdgFolder = QStringLiteral("xdg/tavesko");
    const QByteArray spanish("Esperanto\r\n");
    const QByteArray english("Deutsch\r\n");
    const QByteArray writtenSpanish("Espanyol\r\n");
    const QByteArray writtenEnglish("English\r\n");
    const QByteArray none;

    QTest::newRow("by hand, no file anywhere: current directory, no user folder made")
        << byHand << "" << dotConfig << false << none << none << writtenEnglish << none << "";
    QTest::newRow("by hand, only a user file: not read, not written")
        << byHand << "" << dotConfig << true << none << spanish << writtenEnglish << spanish << "";
    QTest::newRow("by hand, both files: the current directory's")
        << byHand << "" << dotConfig << true << spanish << english << writtenSpanish << english
        << "";
    QTest::newRow("option, ~/.config missing: made with the folder")
        << fromMenu << "" << dotConfig << false << spanish << none << spanish << writtenEnglish
        << "";
    QTest::newRow("option, XDG_CONFIG_HOME folder missing: made")
        << fromMenu << xdgHome << xdgFolder << false << spanish << none << spanish << writtenEnglish
        << "";
    QTest::newRow("option, folder present, no file")
        << fromMenu << "" << dotConfig << true << none << none << none << writtenEnglish << "";
    QTest::newRow("option, both files: the user's")
        << fromMenu << "" << dotConfig << true << english << spanish << english << writtenSpanish
        << "";
    QTest::newRow("option, XDG_CONFIG_HOME set: there, not in ~/.config")
        << fromMenu << xdgHome << xdgFolder << true << english << spanish << english
        << writtenSpanish << "home/.config/tavesko/pelmo.ini";
    QTest::newRow("option, relative XDG_CONFIG_HOME: ignored")
        << fromMenu << "xdg" << dotConfig << false << none << none << none << writtenEnglish
        << "current/xdg/tavesko/pelmo.ini";
}

void TestSettingsPlace::readsAndWritesOnePlace()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, configHome);
    QFETCH(QString, userFolder);
    QFETCH(bool, userFolderBefore);
    QFETCH(QByteArray, currentBefore);
    QFETCH(QByteArray, userBefore);
    QFETCH(QByteArray, currentAfter);
    QFETCH(QByteArray, userAfter);
    QFETCH(QString, decoy);

    QTemporaryDir root;
    QVERIFY(root.isValid());
    const QDir top(root.path());
    const QString home = top.filePath(QStringLiteral("home"));
    const QString current = top.filePath(QStringLiteral("current"));
    QVERIFY(QDir().mkpath(home));
    QVERIFY(QDir().mkpath(current));
    const QString currentFile = current + QStringLiteral("/pelmo.ini");
    const QString userFile = top.filePath(userFolder + QStringLiteral("/pelmo.ini"));
    if (userFolderBefore)
        QVERIFY(QDir().mkpath(top.filePath(userFolder)));
    if (!currentBefore.isEmpty())
        put(currentFile, currentBefore);
    if (!userBefore.isEmpty())
        put(userFile, userBefore);
    const QByteArray decoyContent("Esperanto\r\n");
    if (!decoy.isEmpty())
        put(top.filePath(decoy), decoyContent);

    // The test's own folders, with the data and configuration homes as each case has them.
    QProcessEnvironment environment = withOwnUserFolders(root.path());
    environment.remove(QStringLiteral("XDG_DATA_HOME"));
    if (configHome.isEmpty())
        environment.remove(QStringLiteral("XDG_CONFIG_HOME"));
    else
        environment.insert(QStringLiteral("XDG_CONFIG_HOME"),
                           QString(configHome).replace(QLatin1Char('@'), root.path()));
    endedprogram::runAndEnd(QStringLiteral(TAVESKO_EXECUTABLE), arguments, current, environment);
    if (QTest::currentTestFailed())
        return;

    QCOMPARE(contentOf(currentFile), currentAfter);
    QCOMPARE(contentOf(userFile), userAfter);
    QCOMPARE(QFileInfo::exists(top.filePath(userFolder)), userFolderBefore || !userAfter.isEmpty());
    if (!decoy.isEmpty())
        QCOMPARE(contentOf(top.filePath(decoy)), decoyContent);
    // A run without a Start never opens the attempt log, nor makes its folder.
    QVERIFY(!QFileInfo::exists(home + QStringLiteral("/.local/share/tavesko")));
}

QTEST_GUILESS_MAIN(TestSettingsPlace)
#include "tst_settingsplace.moc"
