#include "desktop/screenawake.h"

#include <windows.h>

namespace tavesko {

namespace {

// The thread's execution state: kept while the flags stay set with ES_CONTINUOUS, dropped by
// setting ES_CONTINUOUS alone. It belongs to the calling thread, hence the window thread only.
class WindowsScreenAwake final : public ScreenAwake {
public:
    WindowsScreenAwake() = default;
    WindowsScreenAwake(const WindowsScreenAwake&) = delete;
    WindowsScreenAwake& operator=(const WindowsScreenAwake&) = delete;
    ~WindowsScreenAwake() override { release(); }

    void hold() override
    {
        if (m_held)
            return;
        m_held = true;
        // The display alone is not enough: a machine that goes to sleep takes the screen along.
        SetThreadExecutionState(ES_CONTINUOUS | ES_DISPLAY_REQUIRED | ES_SYSTEM_REQUIRED);
    }

    void release() override
    {
        if (!m_held)
            return;
        m_held = false;
        SetThreadExecutionState(ES_CONTINUOUS);
    }

private:
    bool m_held = false;
};

} // namespace

// Windows asks for neither a name nor a reason.
std::unique_ptr<ScreenAwake> makeScreenAwake(const QString&, const QString&)
{
    return std::make_unique<WindowsScreenAwake>();
}

} // namespace tavesko
