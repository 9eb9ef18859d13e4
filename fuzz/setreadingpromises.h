#pragma once

#include "fuzzsupport.h"

#include "training/setlimits.h"
#include "training/setreading.h"
#include "training/setsourcetexts.h"

#include "language/texttable.h"

#include <QByteArray>

namespace tavesko::fuzz {

// What every set source promises, whatever its bytes: refused with no problems, or read with at
// least one; never more than a set holds; each label on one line, trimmed and within its length;
// a fault at a line the file has, told in both languages.
inline void expectSetReading(const SetReading& reading, const QByteArray& bytes)
{
    const QString input = QString::fromLatin1(bytes.toPercentEncoding());
    expect(reading.error.has_value() != !reading.problems.isEmpty(),
           "refused exactly when no problems were read", input);
    expect(reading.problems.size() <= MaxSetProblems, "no more problems than a set holds", input);
    for (const SetProblem& problem : reading.problems) {
        expect(!problem.label.isEmpty(), "each label has text", input);
        expect(problem.label == problem.label.simplified(), "each label is one trimmed line",
               input);
        expect(problem.label.toUcs4().size() <= MaxLabelLength, "each label within its length",
               input);
    }
    if (!reading.error)
        return;
    const auto lines = bytes.count('\n') + bytes.count('\r') + 1;
    expect(reading.error->line >= 0 && reading.error->line <= lines, "the fault's line is there",
           input);
    for (const int flag : {EnglishFlag, SpanishFlag})
        expect(!setSourceErrorText(*reading.error, flag).isEmpty(), "the fault is told", input);
}

} // namespace tavesko::fuzz
