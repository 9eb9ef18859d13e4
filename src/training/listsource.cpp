/*
 * Reads a plain list, one label to a line, into a set, with every genre given as other.
 */
#include "listsource.h"

#include "setcollector.h"
#include "sourcetext.h"

namespace tavesko {

SetReading problemsFromList(const QByteArray& bytes)
{
    const SourceText source = sourceText(bytes);
    if (source.error)
        return SetReading{{}, source.error};
    SetCollector problems;
    int line = 0;
    for (const QStringView text : QStringView(source.text).tokenize(u'\n')) {
        // Blank lines count too, so a label keeps its line number in the text.
        ++line;
        const QStringView label = text.trimmed();
        if (!label.isEmpty() && !problems.add(label.toString(), Genre::Other, line))
            break;
    }
    return std::move(problems).reading();
}

} // namespace tavesko
