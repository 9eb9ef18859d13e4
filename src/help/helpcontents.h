#pragma once

class QWidget;

namespace tavesko {

// The Help > Contents command.
class HelpContents {
public:
    virtual ~HelpContents() = default;
    virtual void showContents(QWidget* window, int LanguageFlag) = 0;
};

} // namespace tavesko
