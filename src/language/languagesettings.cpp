#include "languagesettings.h"

#include "interfacetexts.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace tavesko {

QString readLanguageTag(const QString& path)
{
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
    // The user's settings folder does not exist before the first write.
    if (!QDir().mkpath(QFileInfo(path).path()))
        return false;
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    // A failed or short write makes the commit fail and discards the new file.
    file.write(line);
    return file.commit();
}

} // namespace tavesko
