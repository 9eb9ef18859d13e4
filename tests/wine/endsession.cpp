// Tells the top-level window with the given title that the session is ending, as Windows does at
// logoff: WM_QUERYENDSESSION, then WM_ENDSESSION. Both are sent, so the window has handled them
// when this returns. Exits 0 once sent, 1 if there is no such window, 2 on a usage error.
//   endsession TITLE
#include <windows.h>

#include <cstdio>

int wmain(int argc, wchar_t** argv)
{
    if (argc != 2) {
        std::fputs("usage: endsession TITLE\n", stderr);
        return 2;
    }
    const HWND window = FindWindowW(nullptr, argv[1]);
    if (!window) {
        std::fputs("endsession: no such window\n", stderr);
        return 1;
    }
    const LRESULT mayEnd = SendMessageW(window, WM_QUERYENDSESSION, 0, ENDSESSION_LOGOFF);
    SendMessageW(window, WM_ENDSESSION, mayEnd != 0, ENDSESSION_LOGOFF);
    return 0;
}
