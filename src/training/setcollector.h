#pragma once

#include "setreading.h"

namespace tavesko {

// Gathers a reader's problems and holds it to the limits: the first fault ends the reading, and a
// reading that found no problem and no fault is refused as having none.
class SetCollector {
public:
    // False once the reading is refused, by this problem or before it. The label is kept on one
    // line: the blanks around it taken off, each run of blanks or line breaks inside made one
    // blank, as a quoted cell or a header may hold them.
    bool add(const QString& label, Genre genre, int line);
    void refuse(int line, SetSourceFault fault);
    bool refused() const { return m_reading.error.has_value(); }
    qsizetype size() const { return m_reading.problems.size(); }

    SetReading reading() &&;

private:
    SetReading m_reading;
};

// The label's fault, if it has one: empty, or longer than a label may be.
std::optional<SetSourceFault> labelFault(QStringView label);

} // namespace tavesko
