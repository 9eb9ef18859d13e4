#include "../helpfile.h"

#include <QWidget>
#include <windows.h>

namespace tavesko {

void openHelpFile(QWidget* window, const QString& fileName, std::chrono::milliseconds,
                  std::function<void(bool opened)> done)
{
    // Windows Help on the file's table of contents; it starts the viewer and returns at once.
    constexpr UINT helpFinder = 0x000B;
    const auto owner = reinterpret_cast<HWND>(window->winId());
    done(WinHelpW(owner, reinterpret_cast<LPCWSTR>(fileName.utf16()), helpFinder, 0) != FALSE);
}

} // namespace tavesko
