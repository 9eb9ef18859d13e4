#pragma once

#include "notifiermessages.h"

#include <QDialog>

class QLabel;
class QPushButton;

namespace tavesko {

class Notifier;
class SystemInfoLauncher;

// The About box: the program's title, version and description, and a button that starts the
// System Information program. Owned by the window that creates it, so it has no task-bar entry
// of its own; created hidden, destroyed when it closes.
class FrmAbout final : public QDialog {
    Q_OBJECT

public:
    FrmAbout(Notifier& notifier, SystemInfoLauncher& launcher, QWidget* parent);

    // Starts the System Information program, or says that it is unavailable.
    void StartSysInfo();

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void createControls();
    void load();

    NotifierMessages m_messages;
    SystemInfoLauncher& m_launcher;

    QLabel* m_Picture1 = nullptr;
    QLabel* m_lblTitle = nullptr;
    QLabel* m_lblVersion = nullptr;
    QPushButton* m_cmdOK = nullptr;
    QPushButton* m_cmdSysInfo = nullptr;
};

} // namespace tavesko
