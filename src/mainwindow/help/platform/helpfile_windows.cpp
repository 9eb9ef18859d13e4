#include "../helpfile.h"

#include <QWidget>
#include <windows.h>

namespace tavesko {

bool openHelpFile(QWidget* window, const QString& fileName)
{
    // Windows Help on the file's table of contents.
    constexpr UINT helpFinder = 0x000B;
    const auto owner = reinterpret_cast<HWND>(window->winId());
    return WinHelpW(owner, reinterpret_cast<LPCWSTR>(fileName.utf16()), helpFinder, 0) != FALSE;
}

} // namespace tavesko
