#include "languagesettings.h"

#include "interfacetexts.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace tavesko {

QString readLanguageTag(const QString& path)
{
    // Opening a named pipe would wait for a writer, forever and before the window has opened.
    if (!QFileInfo(path).isFile())
        return {};
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromLatin1(file.read(3));
}

int languageFlagFor(const QString& LanguageTag)
{
    return LanguageTag == QLatin1String("Esp") ? SpanishFlag : EnglishFlag;
}

bool writeLanguageSetting(const QString& path, int LanguageFlag)
{
    const QByteArray line = LanguageFlag == EnglishFlag ? QByteArrayLiteral("English\r\n")
                                                        : QByteArrayLiteral("Espanyol\r\n");
    // Whatever else stands there (a named pipe, a device) was not read as the setting and is not
    // this program's to replace; writing into it might wait for a reader or reach a device.
    const QFileInfo existing(path);
    if (existing.exists() && !existing.isFile())
        return false;
    // The user's settings folder does not exist before the first write.
    if (!QDir().mkpath(existing.path()))
        return false;
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    // A failed or short write makes the commit fail and discards the new file.
    file.write(line);
    return file.commit();
}

} // namespace tavesko
