#include "../termination.h"

#include "mainwindow/form1.h"

#include <QGuiApplication>

namespace tavesko {

// Windows tells a window program of a logout or shutdown through its windows, which Qt turns
// into the session's last call.
void catchTerminationRequests() {}

void closeOnTerminationRequest(Form1& window)
{
    QObject::connect(qGuiApp, &QGuiApplication::commitDataRequest, &window,
                     [&window] { window.sessionEnding(); });
}

} // namespace tavesko
