#include "../helpfile.h"

#include <QFileInfo>
#include <QOperatingSystemVersion>
#include <QWidget>
#include <windows.h>

namespace tavesko {

namespace {

// Windows 10 and later ship no Windows Help viewer, only a stand-in that says so: asking it
// would show an error instead of help.
bool hasWindowsHelpViewer()
{
    return QOperatingSystemVersion::current() < QOperatingSystemVersion::Windows10;
}

} // namespace

void openHelpFile(QWidget* window, const QString& fileName, std::chrono::milliseconds,
                  std::function<void(bool opened)> done)
{
    if (!QFileInfo(fileName).isFile() || !hasWindowsHelpViewer()) {
        done(false);
        return;
    }
    // Windows Help on the file's table of contents; it starts the viewer and returns at once.
    constexpr UINT helpFinder = 0x000B;
    const auto owner = reinterpret_cast<HWND>(window->winId());
    done(WinHelpW(owner, reinterpret_cast<LPCWSTR>(fileName.utf16()), helpFinder, 0) != FALSE);
}

} // namespace tavesko
