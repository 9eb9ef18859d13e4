#include "startupmarks.h"

#include <QCoreApplication>
#include <QEvent>
#include <QWindow>
#include <cstdio>
#include <windows.h>

namespace tavesko::bench {

namespace {

struct Mark {
    const char* phase;
    unsigned long long unixMicroseconds;
};

Mark marks[16];
int markCount = 0;

// FILETIME counts 100 ns from 1601; the script's own clock counts from 1970.
unsigned long long unixMicroseconds(const FILETIME& time)
{
    constexpr unsigned long long from1601To1970 = 116444736000000000ULL;
    const unsigned long long ticks
        = (static_cast<unsigned long long>(time.dwHighDateTime) << 32) | time.dwLowDateTime;
    return (ticks - from1601To1970) / 10;
}

void writeMarksAndEnd()
{
    FILETIME creation, ended, kernel, user;
    GetProcessTimes(GetCurrentProcess(), &creation, &ended, &kernel, &user);
    if (FILE* out = std::fopen("startup-marks.txt", "ab")) {
        std::fprintf(out, "created %llu\n", unixMicroseconds(creation));
        for (int i = 0; i < markCount; ++i)
            std::fprintf(out, "%s %llu\n", marks[i].phase, marks[i].unixMicroseconds);
        std::fclose(out);
    }
    ExitProcess(0);
}

// Lets the first expose of a window run to its end (painting and flushing) inside the filter,
// so that the mark comes after the frame has reached the screen's buffer.
class FirstFrameFilter : public QObject {
public:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (m_delivering || event->type() != QEvent::Expose || !watched->isWindowType()
            || !static_cast<QWindow*>(watched)->isExposed())
            return false;
        m_delivering = true;
        watched->event(event);
        startupMark("frame");
        writeMarksAndEnd();
        return true;
    }

private:
    bool m_delivering = false;
};

} // namespace

void startupMark(const char* phase)
{
    FILETIME now;
    GetSystemTimePreciseAsFileTime(&now);
    if (markCount < 16)
        marks[markCount++] = {phase, unixMicroseconds(now)};
}

void markFirstFrame()
{
    QCoreApplication::instance()->installEventFilter(new FirstFrameFilter);
}

} // namespace tavesko::bench
