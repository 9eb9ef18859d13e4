// The settings reader on any content of the settings file: it yields one of the two languages,
// Spanish exactly when the file starts with "Esp".

#include "fuzzsupport.h"

#include "language/interfacetexts.h"
#include "language/languagesettings.h"

#include <QByteArray>
#include <QFile>
#include <QTemporaryDir>

using namespace tavesko;
using tavesko::fuzz::expect;

namespace {

const QString& settingsPath()
{
    static const QTemporaryDir folder;
    static const QString path = folder.filePath(QLatin1String(SettingsFileName));
    return path;
}

// A new file each time: ext4 flushes a file truncated and written again to the disk on close,
// which would slow the fuzzer to a few hundred inputs a second.
bool writeContent(const QByteArray& content)
{
    QFile::remove(settingsPath());
    QFile file(settingsPath());
    return file.open(QIODevice::NewOnly) && file.write(content) == content.size();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray content(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const QString input = QString::fromLatin1(content.toPercentEncoding());
    expect(writeContent(content), "the fuzzer writes the settings file", input);

    const QString tag = readLanguageTag(settingsPath());
    expect(tag.size() <= 3, "the tag is at most three characters", input);
    const int flag = languageFlagFor(tag);
    expect(flag == EnglishFlag || flag == SpanishFlag, "the setting is one of the two languages",
           input);
    expect((flag == SpanishFlag) == content.startsWith("Esp"), "Spanish exactly for \"Esp\"",
           input);
    return 0;
}
