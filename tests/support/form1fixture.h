#pragma once

#include "attemptlog/attemptlog.h"
#include "desktop/beeper.h"
#include "desktop/screenawake.h"
#include "fakeclock.h"
#include "help/helpcontents.h"
#include "mainwindow/form1.h"
#include "recordingnotifier.h"

#include <QAction>
#include <QCoreApplication>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QTimerEvent>
#include <memory>

class RecordingScreenAwake final : public tavesko::ScreenAwake {
public:
    QStringList log;
    void hold() override { log << QStringLiteral("hold"); }
    void release() override { log << QStringLiteral("release"); }
};

class CountingBeeper final : public tavesko::Beeper {
public:
    int plays = 0;
    void play() override { ++plays; }
};

class RecordingHelp final : public tavesko::HelpContents {
public:
    QList<int> requests;
    void showContents(QWidget*, int LanguageFlag) override { requests << LanguageFlag; }
};

// A main window on a fake clock, with recorded message boxes, help and attention requests and
// its settings file in a fresh temporary directory.
class Form1Fixture {
public:
    explicit Form1Fixture(const QByteArray* settings = nullptr)
    {
        if (settings)
            writeSettings(*settings);
    }

    tavesko::Form1& window()
    {
        if (!m_window)
            m_window = std::make_unique<tavesko::Form1>(services());
        return *m_window;
    }

    tavesko::Form1Services services()
    {
        return {.clock = clock,
                .notifier = notifier,
                .help = help,
                .settingsPath = settingsPath(),
                .createAboutBox =
                    [this](QWidget* owner) {
                        ++aboutBoxesCreated;
                        auto* box = new QWidget(owner, Qt::Dialog);
                        box->setObjectName(QStringLiteral("frmAbout"));
                        return box;
                    },
                .requestAttention = [this](QWidget*) { ++attentionRequests; },
                .toolkitLanguage = toolkitLanguage,
                .screenAwake = &screenAwake,
                .expiryNotice = expiryNotice,
                .taskbarProgress = taskbarProgress,
                .attemptLog = attemptLog,
                .warningTone = &warningTone,
                .optionsStore = optionsStore,
                .canStayOnTop = canStayOnTop,
                .roundDialogs = roundDialogs,
                .chooseSetFile = chooseSetFile};
    }

    QString settingsPath() const { return dir.filePath(QStringLiteral("pelmo.ini")); }
    void writeSettings(const QByteArray& content)
    {
        QFile file(settingsPath());
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(content);
    }
    QByteArray settings() const
    {
        QFile file(settingsPath());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
    }

    template <typename T = QWidget>
    T* find(const QString& name)
    {
        return window().findChild<T*>(name);
    }
    QLineEdit* entry() { return find<QLineEdit>(QStringLiteral("Text1")); }
    QPushButton* button(const char* name) { return find<QPushButton>(QLatin1String(name)); }
    QTimer* timer() { return window().findChild<QTimer*>(QStringLiteral("Timer1")); }
    QString figures()
    {
        return find<QLabel>(QStringLiteral("Label3"))->text() + QLatin1Char(' ')
               + find<QLabel>(QStringLiteral("Label4"))->text();
    }

    // Fires Timer1 once, after the clock has moved on by the given seconds.
    void tick(double seconds = 0.1) { fire(timer(), seconds); }

    // Fires a running timer of the window once, after the clock has moved on by the given seconds.
    void fire(QTimer* running, double seconds)
    {
        clock.advance(seconds);
        QVERIFY(running->isActive());
        QTimerEvent event(running->timerId());
        QCoreApplication::sendEvent(running, &event);
    }

    // Runs a script of steps parted by semicolons, such as
    // "spanish; type 10; start; tick 0.5; stop; wait 30; resume; ticks 10x0.1; exit":
    //   type TEXT           sets the entry's text
    //   start, stop, resume clicks Start, Stop or Resume
    //   tick SECONDS        moves the clock on and fires Timer1 once
    //   ticks COUNTxSECONDS that many ticks, each after that many seconds
    //   wait SECONDS        moves the clock on without a tick
    //   spanish, english    chooses the language in the menu
    //   exit                closes the window
    // An unknown step fails the test; so does a step whose check fails, and the rest is skipped.
    void run(const QString& script)
    {
        for (const QString& step : script.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
            runStep(step.trimmed());
            if (QTest::currentTestFailed())
                return;
        }
    }

    QTemporaryDir dir;
    FakeClock clock;
    RecordingNotifier notifier;
    RecordingHelp help;
    RecordingScreenAwake screenAwake;
    CountingBeeper warningTone;
    QSettings* optionsStore = nullptr;
    bool canStayOnTop = true;
    tavesko::ExpiryNotice* expiryNotice = nullptr;
    tavesko::TaskbarProgress* taskbarProgress = nullptr;
    std::function<void(int LanguageFlag)> toolkitLanguage;
    tavesko::AttemptLog* attemptLog = nullptr;
    tavesko::RoundDialogs* roundDialogs = nullptr;
    std::function<QString(QWidget*, const QString&, const QString&)> chooseSetFile;
    int aboutBoxesCreated = 0;
    int attentionRequests = 0;

private:
    void runStep(const QString& step)
    {
        const QString verb = step.section(QLatin1Char(' '), 0, 0);
        const QString argument = step.section(QLatin1Char(' '), 1);
        if (verb == QLatin1String("type")) {
            entry()->setText(argument);
        } else if (verb == QLatin1String("start")) {
            button("Command1")->click();
        } else if (verb == QLatin1String("stop")) {
            button("Command2")->click();
        } else if (verb == QLatin1String("resume")) {
            button("Command4")->click();
        } else if (verb == QLatin1String("tick")) {
            tick(argument.toDouble());
        } else if (verb == QLatin1String("ticks")) {
            const int count = argument.section(QLatin1Char('x'), 0, 0).toInt();
            for (int i = 0; i < count && !QTest::currentTestFailed(); ++i)
                tick(argument.section(QLatin1Char('x'), 1).toDouble());
        } else if (verb == QLatin1String("wait")) {
            clock.advance(argument.toDouble());
        } else if (verb == QLatin1String("spanish")) {
            window().findChild<QAction*>(QStringLiteral("mnuEspañolItem"))->trigger();
        } else if (verb == QLatin1String("english")) {
            window().findChild<QAction*>(QStringLiteral("mnuEnglishItem"))->trigger();
        } else if (verb == QLatin1String("exit")) {
            window().close();
        } else {
            QFAIL(qPrintable(QStringLiteral("unknown step ") + step));
        }
    }

    std::unique_ptr<tavesko::Form1> m_window;
};
