#include "../termination.h"

#include "mainwindow/form1.h"

#include <QGuiApplication>
#include <QSocketNotifier>

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <sys/socket.h>
#include <unistd.h>

namespace tavesko {

namespace {

// The handler may only write to a descriptor; the window thread reads the other end.
int g_requests[2] = {-1, -1};

void noteRequest(int)
{
    // The interrupted code may be about to read errno. A full pipe drops the request instead of
    // blocking: the requests in it already end the program, and nothing reads them before the
    // window exists or once it has closed.
    const int interruptedErrno = errno;
    const char request = 1;
    [[maybe_unused]] const auto written = write(g_requests[1], &request, 1);
    errno = interruptedErrno;
}

} // namespace

void catchTerminationRequests()
{
    if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, g_requests) != 0)
        return;
    fcntl(g_requests[1], F_SETFL, fcntl(g_requests[1], F_GETFL) | O_NONBLOCK);
    struct sigaction action {};
    action.sa_handler = &noteRequest;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (const int request : {SIGTERM, SIGHUP, SIGINT})
        sigaction(request, &action, nullptr);
}

void closeOnTerminationRequest(Form1& window)
{
    QObject::connect(qGuiApp, &QGuiApplication::commitDataRequest, &window,
                     [&window] { window.sessionEnding(); });
    if (g_requests[0] < 0)
        return;
    auto* notifier = new QSocketNotifier(g_requests[0], QSocketNotifier::Read, &window);
    QObject::connect(notifier, &QSocketNotifier::activated, &window, [&window] {
        char request = 0;
        [[maybe_unused]] const auto read = ::read(g_requests[0], &request, 1);
        window.close();
    });
}

} // namespace tavesko
