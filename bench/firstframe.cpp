/*
 * Defers a callback until a window's first expose has been handled, using an event filter that
 * removes itself, and reads the monotonic clock.
 */
#include "firstframe.h"

#include <QEvent>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <ctime>
#include <utility>

namespace tavesko::bench {

namespace {

class FirstExposeWatch final : public QObject {
public:
    FirstExposeWatch(QWindow* window, std::function<void()> then)
        : QObject(window)
        , m_window(window)
        , m_then(std::move(then))
    {
        window->installEventFilter(this);
    }

    bool eventFilter(QObject*, QEvent* event) override
    {
        // An expose event also arrives when a window is hidden, hence the second test. The filter
        // sees the event before the window draws, so the zero timer puts the callback after it.
        if (event->type() == QEvent::Expose && m_window->isExposed()) {
            // Removed first, so a second expose cannot use the moved callback.
            m_window->removeEventFilter(this);
            QTimer::singleShot(0, m_window, std::move(m_then));
            deleteLater();
        }
        return false;
    }

private:
    QWindow* m_window;
    std::function<void()> m_then;
};

} // namespace

void afterFirstFrame(QWidget* window, std::function<void()> then)
{
    // The native window, and with it the QWindow to watch, exists once the widget has an id.
    window->winId();
    // The QWindow owns the watch, which goes with it if no expose ever comes.
    new FirstExposeWatch(window->windowHandle(), std::move(then));
}

long long monotonicNanoseconds()
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<long long>(now.tv_sec) * 1'000'000'000LL + now.tv_nsec;
}

} // namespace tavesko::bench
