#include "desktop/taskbarprogress.h"

#include <QGuiApplication>
#include <QWindow>
#include <shobjidl.h>
#include <windows.h>

namespace tavesko {

namespace {

// The bar's resolution: ITaskbarList3 takes the progress as a whole number out of a total.
constexpr ULONGLONG Steps = 1000;

// The program's main window: the one visible top-level window that belongs to no other (message
// boxes and the About box belong to it).
HWND mainWindow()
{
    for (QWindow* window : QGuiApplication::topLevelWindows()) {
        if (window->isVisible() && !window->transientParent())
            return reinterpret_cast<HWND>(window->winId());
    }
    return nullptr;
}

// The progress of ITaskbarList3 on the main window's task-bar button. Qt has COM initialised on
// the window thread; a task bar that cannot be reached leaves the button as it is.
class WindowsTaskbarProgress final : public TaskbarProgress {
public:
    WindowsTaskbarProgress() = default;
    WindowsTaskbarProgress(const WindowsTaskbarProgress&) = delete;
    WindowsTaskbarProgress& operator=(const WindowsTaskbarProgress&) = delete;
    ~WindowsTaskbarProgress() override
    {
        hide();
        if (m_taskbar)
            m_taskbar->Release();
    }

    void show(double fraction) override
    {
        ITaskbarList3* taskbar = this->taskbar();
        const HWND window = mainWindow();
        if (!taskbar || !window)
            return;
        m_window = window;
        taskbar->SetProgressState(window, TBPF_NORMAL);
        taskbar->SetProgressValue(window, static_cast<ULONGLONG>(fraction * Steps), Steps);
    }

    void hide() override
    {
        if (!m_window || !m_taskbar)
            return;
        m_taskbar->SetProgressState(m_window, TBPF_NOPROGRESS);
        m_window = nullptr;
    }

private:
    ITaskbarList3* taskbar()
    {
        if (m_taskbar || m_failed)
            return m_taskbar;
        void* created = nullptr;
        if (FAILED(CoCreateInstance(CLSID_TaskbarList, nullptr, CLSCTX_INPROC_SERVER,
                                    IID_ITaskbarList3, &created))) {
            m_failed = true;
            return nullptr;
        }
        m_taskbar = static_cast<ITaskbarList3*>(created);
        if (FAILED(m_taskbar->HrInit())) {
            m_taskbar->Release();
            m_taskbar = nullptr;
            m_failed = true;
        }
        return m_taskbar;
    }

    ITaskbarList3* m_taskbar = nullptr;
    bool m_failed = false;
    HWND m_window = nullptr;
};

} // namespace

std::unique_ptr<TaskbarProgress> makeTaskbarProgress(const QString&)
{
    return std::make_unique<WindowsTaskbarProgress>();
}

} // namespace tavesko
