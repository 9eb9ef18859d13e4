#pragma once

#include <QHash>
#include <QObject>
#include <QString>
#include <functional>
#include <vector>

class QLabel;

namespace tavesko::bench {

// Watches the two figure labels and records, for every new text one of them paints, how long
// after the moment it became due it was painted: the lag a person watching the window sees.
class FigureLag final : public QObject {
public:
    // Seconds, with fractions, on the countdown's own clock.
    using Clock = std::function<double()>;
    // The moment, on that clock, from which the figures minutes:seconds are the right ones.
    using DueAt = std::function<double(int minutes, int seconds)>;

    FigureLag(Clock clock, DueAt dueAt, QLabel* minutes, QLabel* seconds);

    // Takes the texts set now as seen: only the changes that come after are measured.
    void arm();
    // One line of JSON: {"lags_ms": [...]}.
    QByteArray report() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    Clock m_clock;
    DueAt m_dueAt;
    QLabel* m_minutes;
    QLabel* m_seconds;
    QHash<QObject*, QString> m_painted;
    std::vector<double> m_lagsMs;
    bool m_armed = false;
};

// Runs countdowns through `start` (given a length in seconds) for `seconds` in all, then prints
// the lags as one line of JSON and quits. Without `spread`, one countdown of whole seconds runs:
// its figures' boundaries fall on the ticks, as for any length typed in whole seconds. With it, a
// new countdown starts every few seconds with a fraction in its length that puts the boundaries
// at a new place between two ticks, so that every place, the worst included, is sampled.
void runLagSessions(FigureLag& lag, std::function<void(double length)> start, double seconds,
                    bool spread);

} // namespace tavesko::bench
