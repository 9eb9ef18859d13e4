#include "endedprogram.h"

#include <QDir>
#include <QTemporaryDir>

// A start from the application menu, as the installed desktop entry makes it: the desktop runs
// its Exec line in the home folder, where the settings file must not land.
namespace {

const QString Stage = QStringLiteral(TAVESKO_STAGE_DIR);

// The Exec line of the installed desktop entry, split as the desktop splits it.
QStringList execCommand()
{
    QFile entry(Stage
                + QStringLiteral("/usr/share/applications/io.github.tavesko.Tavesko.desktop"));
    if (!entry.open(QIODevice::ReadOnly | QIODevice::Text))
        return {};
    bool inMainGroup = false;
    while (!entry.atEnd()) {
        const QString line = QString::fromUtf8(entry.readLine()).trimmed();
        if (line.startsWith(QLatin1Char('[')))
            inMainGroup = line == QLatin1String("[Desktop Entry]");
        else if (inMainGroup && line.startsWith(QLatin1String("Exec=")))
            return QProcess::splitCommand(line.mid(5));
    }
    return {};
}

QByteArray contentOf(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

class TestMenuStart : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void execCarriesTheSettingsOption();
    void menuStartKeepsSettingsInConfigFolder();
};

void TestMenuStart::execCarriesTheSettingsOption()
{
    QCOMPARE(execCommand(), (QStringList{"tavesko", "--user-settings"}));
}

void TestMenuStart::menuStartKeepsSettingsInConfigFolder()
{
    QStringList command = execCommand();
    QVERIFY(!command.isEmpty());
    QCOMPARE(command.first(), QStringLiteral("tavesko"));
    const QString program = Stage + QStringLiteral("/usr/bin/tavesko");
    command.removeFirst();

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QProcessEnvironment environment = withOwnUserFolders(dir.path());
    environment.remove(QStringLiteral("XDG_CONFIG_HOME"));
    const QDir home(environment.value(QStringLiteral("HOME")));
    endedprogram::runAndEnd(program, command, home.path(), environment);
    if (QTest::currentTestFailed())
        return;

    QVERIFY(!QFileInfo::exists(home.filePath(QStringLiteral("pelmo.ini"))));
    QCOMPARE(contentOf(home.filePath(QStringLiteral(".config/tavesko/pelmo.ini"))),
             QByteArray("English\r\n"));
}

QTEST_GUILESS_MAIN(TestMenuStart)
#include "tst_menustart.moc"
