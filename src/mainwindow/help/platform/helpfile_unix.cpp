/*
 * Opens the help file through the xdg tools in stages: xdg-mime must name a type for the file and
 * then a default program for that type, and only then is xdg-open started. A missing tool or an
 * empty answer ends the attempt with false, on which DesktopHelp shows its own window.
 */
#include "../helpfile.h"

#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>

namespace tavesko {

namespace {

QString firstLineOf(const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.start(program, arguments);
    // Blocks the calling thread for up to 3 seconds; a program that cannot start, overruns or
    // exits non-zero counts as an empty answer.
    if (!process.waitForFinished(3000) || process.exitCode() != 0)
        return {};
    return QString::fromLocal8Bit(process.readAllStandardOutput())
        .section(QLatin1Char('\n'), 0, 0)
        .trimmed();
}

// Asks the desktop which program opens files of this file's type; empty when none does.
bool desktopCanOpen(const QString& path)
{
    const QString xdgMime = QStandardPaths::findExecutable(QStringLiteral("xdg-mime"));
    if (xdgMime.isEmpty())
        return false;
    const QString type
        = firstLineOf(xdgMime, {QStringLiteral("query"), QStringLiteral("filetype"), path});
    if (type.isEmpty())
        return false;
    return !firstLineOf(xdgMime, {QStringLiteral("query"), QStringLiteral("default"), type})
                .isEmpty();
}

} // namespace

bool openHelpFile(QWidget*, const QString& fileName)
{
    const QFileInfo file(fileName);
    if (!file.isFile() || !desktopCanOpen(file.absoluteFilePath()))
        return false;
    const QString xdgOpen = QStandardPaths::findExecutable(QStringLiteral("xdg-open"));
    // Detached, so the viewer can outlive this program; true means that xdg-open started, not that
    // the file was shown.
    return !xdgOpen.isEmpty() && QProcess::startDetached(xdgOpen, {file.absoluteFilePath()});
}

} // namespace tavesko
