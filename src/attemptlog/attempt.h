#pragma once

#include <QDateTime>
#include <QMetaType>
#include <QString>
#include <QStringView>
#include <optional>

namespace tavesko {

// Open while it runs before the alarm; in time when its last Stop came before the alarm (a Resume
// makes it open again); over time once the alarm has come, whatever follows; interrupted when a
// new Start or the end of the program cut it short while it ran before the alarm, or the program
// died while it did.
enum class AttemptResult { Open, InTime, OverTime, Interrupted };

// One countdown the user ran, from its Start to the next Start or the end of the program.
struct Attempt {
    // The log's own number for it; 0 until the log has stored it.
    qint64 id = 0;
    QDateTime began;
    // The length the countdown started from.
    double lengthSeconds = 0.0;
    // Running time only: the pauses between a Stop and a Resume do not count.
    double usedSeconds = 0.0;
    AttemptResult result = AttemptResult::Open;
    // How far the time used went past the length; 0 unless over time.
    double overtimeSeconds = 0.0;
    QString note;

    friend bool operator==(const Attempt&, const Attempt&) = default;
};

// The result's word as the log file and the CSV export keep it: "open", "in time", "over time",
// "interrupted".
QString resultWord(AttemptResult result);
std::optional<AttemptResult> resultFromWord(QStringView word);

} // namespace tavesko

Q_DECLARE_METATYPE(tavesko::Attempt)
