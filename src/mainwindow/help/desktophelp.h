#pragma once

#include "helpcontents.h"

#include <QString>

namespace tavesko {

// Shows the help file with the platform's viewer, or the program's own help where that cannot
// be done: the command never silently does nothing.
class DesktopHelp final : public HelpContents {
public:
    explicit DesktopHelp(QString helpFile);
    void showContents(QWidget* window, int LanguageFlag) override;

private:
    QString m_helpFile;
};

} // namespace tavesko
