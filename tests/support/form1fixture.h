#pragma once

#include "attemptlog/attemptlog.h"
#include "desktop/screenawake.h"
#include "fakeclock.h"
#include "help/helpcontents.h"
#include "mainwindow/form1.h"
#include "recordingnotifier.h"

#include <QCoreApplication>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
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
                .attemptLog = attemptLog};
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
    void tick(double seconds = 0.1)
    {
        clock.advance(seconds);
        QVERIFY(timer()->isActive());
        QTimerEvent event(timer()->timerId());
        QCoreApplication::sendEvent(timer(), &event);
    }

    QTemporaryDir dir;
    FakeClock clock;
    RecordingNotifier notifier;
    RecordingHelp help;
    RecordingScreenAwake screenAwake;
    tavesko::ExpiryNotice* expiryNotice = nullptr;
    tavesko::TaskbarProgress* taskbarProgress = nullptr;
    std::function<void(int LanguageFlag)> toolkitLanguage;
    tavesko::AttemptLog* attemptLog = nullptr;
    int aboutBoxesCreated = 0;
    int attentionRequests = 0;

private:
    std::unique_ptr<tavesko::Form1> m_window;
};
