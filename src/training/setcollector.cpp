#include "setcollector.h"

#include "setlimits.h"

namespace tavesko {

namespace {

// A character outside the basic plane is two UTF-16 units; it counts once.
qsizetype characterCount(QStringView text)
{
    qsizetype count = 0;
    for (const QChar c : text)
        count += c.isLowSurrogate() ? 0 : 1;
    return count;
}

} // namespace

std::optional<SetSourceFault> labelFault(QStringView label)
{
    if (label.isEmpty())
        return SetSourceFault::EmptyLabel;
    // Counted only past the limit in units: a label never has more characters than units.
    if (label.size() > MaxLabelLength && characterCount(label) > MaxLabelLength)
        return SetSourceFault::LabelTooLong;
    return std::nullopt;
}

bool SetCollector::add(const QString& label, Genre genre, int line)
{
    if (refused())
        return false;
    if (size() == MaxSetProblems) {
        refuse(line, SetSourceFault::TooManyProblems);
        return false;
    }
    QString plain = label.simplified();
    if (const auto fault = labelFault(plain)) {
        refuse(line, *fault);
        return false;
    }
    m_reading.problems.append(SetProblem{std::move(plain), genre});
    return true;
}

void SetCollector::refuse(int line, SetSourceFault fault)
{
    if (!refused())
        m_reading.error = SetSourceError{line, fault};
}

SetReading SetCollector::reading() &&
{
    if (refused())
        m_reading.problems.clear();
    else if (m_reading.problems.isEmpty())
        m_reading.error = SetSourceError{0, SetSourceFault::NoProblems};
    return std::move(m_reading);
}

} // namespace tavesko
