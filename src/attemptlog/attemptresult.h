#pragma once

#include <QString>
#include <QStringView>
#include <QtGlobal>
#include <array>
#include <optional>
#include <span>

namespace tavesko {

// Open while it runs before the alarm; in time when its last Stop came before the alarm (a Resume
// makes it open again); over time once the alarm has come, whatever follows; interrupted when a
// new Start or the end of the program cut it short while it ran before the alarm, or the program
// died while it did.
enum class AttemptResult { Open, InTime, OverTime, Interrupted };

// What belongs to one result: the word the log file and the CSV export keep it as, and the colour
// it is drawn in, as 0xRRGGBB (this room has no colours of its own).
struct AttemptResultRow {
    AttemptResult result;
    QStringView word;
    quint32 rgb;
};

// Every result once, in the order a legend shows them. The colours are told apart by lightness as
// well as hue, for readers who do not see red and green apart.
inline constexpr std::array<AttemptResultRow, 4> AttemptResultTable{{
    {AttemptResult::InTime, u"in time", 0x2e8b57},
    {AttemptResult::OverTime, u"over time", 0xd04000},
    {AttemptResult::Open, u"open", 0x4a90d9},
    {AttemptResult::Interrupted, u"interrupted", 0xa0a0a0},
}};

constexpr const AttemptResultRow& resultRow(AttemptResult result)
{
    for (const AttemptResultRow& row : AttemptResultTable)
        if (row.result == result)
            return row;
    // Unreachable for a valid result: the checks below see every value in the table.
    return AttemptResultTable.front();
}

// Inline, as the store module that the Linux program loads has them from here, not from a second
// copy of this library.
inline QString resultWord(AttemptResult result)
{
    return resultRow(result).word.toString();
}

inline std::optional<AttemptResult> resultFromWord(QStringView word)
{
    for (const AttemptResultRow& row : AttemptResultTable)
        if (row.word == word)
            return row.result;
    return std::nullopt;
}

} // namespace tavesko
