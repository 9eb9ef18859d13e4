#pragma once

#include "training/setreading.h"
#include "training/setsourcetexts.h"

#include "language/texttable.h"

#include <QByteArray>
#include <QFile>
#include <QStringList>

namespace tavesko {

// A reading as lines to compare: each problem with its genre's stored word, then the fault as the
// English text tells it, so that a failed comparison shows what differs.
inline QStringList readingText(const SetReading& reading)
{
    QStringList lines;
    for (const SetProblem& problem : reading.problems)
        lines.append(problem.label + QStringLiteral(" [") + genreWord(problem.genre) + u']');
    if (reading.error)
        lines.append(QStringLiteral("refused: ") + setSourceErrorText(*reading.error, EnglishFlag));
    return lines;
}

// A file of sets/, built into the tests so that they read the same under Wine.
inline QByteArray setFixture(const QString& name)
{
    QFile file(QStringLiteral(":/sets/") + name);
    if (!file.open(QIODevice::ReadOnly))
        qFatal("No fixture %s", qPrintable(name));
    return file.readAll();
}

inline SetReading readingOf(const QList<SetProblem>& problems)
{
    return SetReading{problems, std::nullopt};
}

inline SetReading refusal(int line, SetSourceFault fault)
{
    return SetReading{{}, SetSourceError{line, fault}};
}

} // namespace tavesko
