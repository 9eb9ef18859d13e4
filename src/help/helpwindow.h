#pragma once

#include "language/settingsplace.h"

#include <QDialog>

namespace tavesko {

// The program's own short help, for where no viewer can show the help file.
class HelpWindow final : public QDialog {
    Q_OBJECT

public:
    HelpWindow(int LanguageFlag, const SettingsLocation& settings, QWidget* parent);

    // Shows the window owned by parent, reusing one already open.
    static HelpWindow* showFor(QWidget* parent, int LanguageFlag, const SettingsLocation& settings);
};

} // namespace tavesko
