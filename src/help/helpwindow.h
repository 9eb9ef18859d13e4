#pragma once

#include <QDialog>

namespace tavesko {

// The program's own short help, for where no viewer can show the help file.
class HelpWindow final : public QDialog {
    Q_OBJECT

public:
    HelpWindow(int LanguageFlag, QWidget* parent);

    // Shows the window owned by parent, reusing one already open.
    static HelpWindow* showFor(QWidget* parent, int LanguageFlag);
};

} // namespace tavesko
