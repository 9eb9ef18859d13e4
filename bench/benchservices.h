#pragma once

#include "help/helpcontents.h"
#include "mainwindow/form1.h"
#include "toolkit/notifier.h"

#include <QDir>

namespace tavesko::bench {

// A benchmark needs neither sound nor a box that waits for a click: the countdowns it runs are
// long enough never to reach their alarm.
class SilentNotifier final : public Notifier {
public:
    void messageBox(QWidget*, const QString&, const QString&) override {}
    bool confirm(QWidget*, const QString&, const QString&) override { return false; }
    void beep() override {}
};

class NoHelp final : public HelpContents {
public:
    void showContents(QWidget*, int) override {}
};

// What a benchmark's main window is built from: no boxes, no help, no About box, and its
// settings file in the temporary directory.
class BenchServices {
public:
    Form1Services forClock(const Clock& clock)
    {
        return {.clock = clock,
                .notifier = m_notifier,
                .help = m_help,
                .settingsPath = QDir::temp().filePath(QStringLiteral("tavesko-bench.ini")),
                .createAboutBox = {},
                .requestAttention = {}};
    }

private:
    SilentNotifier m_notifier;
    NoHelp m_help;
};

} // namespace tavesko::bench
