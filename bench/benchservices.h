#pragma once

#include "mainwindow/help/helpcontents.h"
#include "mainwindow/toolkit/notifier.h"

namespace tavesko::bench {

// A benchmark needs neither sound nor a box that waits for a click: the countdowns it runs are
// long enough never to reach their alarm.
class SilentNotifier final : public Notifier {
public:
    void messageBox(const QString&, const QString&) override {}
    void beep() override {}
};

class NoHelp final : public HelpContents {
public:
    void showContents(QWidget*, int) override {}
};

} // namespace tavesko::bench
