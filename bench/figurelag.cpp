/*
 * Measures paint lag by filtering the paint events of two labels. A session starts a countdown,
 * then arms the filter with the texts already set; from then on a paint with a new text adds one
 * lag to a list that later sessions extend and the final report prints.
 */
#include "figurelag.h"

#include <QCoreApplication>
#include <QEvent>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QTimer>
#include <cmath>
#include <cstdio>
#include <utility>

namespace tavesko::bench {

FigureLag::FigureLag(Clock clock, DueAt dueAt, QLabel* minutes, QLabel* seconds)
    : m_clock(std::move(clock))
    , m_dueAt(std::move(dueAt))
    , m_minutes(minutes)
    , m_seconds(seconds)
{
    m_minutes->installEventFilter(this);
    m_seconds->installEventFilter(this);
}

void FigureLag::arm()
{
    m_painted[m_minutes] = m_minutes->text();
    m_painted[m_seconds] = m_seconds->text();
    m_armed = true;
}

QByteArray FigureLag::report() const
{
    QJsonArray lags;
    for (const double lag : m_lagsMs)
        lags.append(lag);
    return QJsonDocument(QJsonObject{{QStringLiteral("lags_ms"), lags}})
        .toJson(QJsonDocument::Compact);
}

// Returns false on every path, so the label still gets its paint event.
bool FigureLag::eventFilter(QObject* watched, QEvent* event)
{
    if (!m_armed || event->type() != QEvent::Paint)
        return false;
    // The clock is read before the label paints: the frame reaches the screen a little after.
    const double now = m_clock();
    const QString text = static_cast<QLabel*>(watched)->text();
    // A repaint of the same text, as after an expose, is no new figure.
    if (m_painted.value(watched) == text)
        return false;
    m_painted[watched] = text;
    // Both texts are read whichever label paints, so a change of minute adds two lags. If 04:59
    // was due at 701.00 and paints at 701.03, the lag is 30 ms.
    const double due = m_dueAt(m_minutes->text().toInt(), m_seconds->text().toInt());
    m_lagsMs.push_back((now - due) * 1000);
    return false;
}

void runLagSessions(FigureLag& lag, std::function<void(double length)> start, double seconds,
                    bool spread)
{
    // The two extra seconds in the length keep the countdown from ending before the report.
    constexpr int RestartEveryMs = 5000;
    // Steps of 37 ms walk the boundary through the whole 100 ms between two ticks.
    const auto startSession
        = [&lag, start = std::move(start), length = seconds + 2, spread](int session) {
              // Session 0 adds 0.5 ms, session 1 37.5 ms, and session 3 wraps from 111.5 to 11.5
              // ms.
              const double fractionMs = spread ? std::fmod(session * 37.0 + 0.5, 100.0) : 0.0;
              start(length + fractionMs / 1000);
              lag.arm();
          };
    startSession(0);
    if (spread) {
        auto* restart = new QTimer(qApp);
        QObject::connect(restart, &QTimer::timeout, qApp,
                         [startSession, session = 0]() mutable { startSession(++session); });
        restart->start(RestartEveryMs);
    }
    // The lag is held by reference, so it must outlive the event loop.
    QTimer::singleShot(static_cast<int>(seconds * 1000), qApp, [&lag] {
        std::printf("%s\n", lag.report().constData());
        std::fflush(stdout);
        QCoreApplication::quit();
    });
}

} // namespace tavesko::bench
