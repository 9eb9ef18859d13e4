#pragma once

#include <QList>
#include <QString>

namespace tavesko {

// Every text of the main window that follows the language, in the order they are applied.
enum class TextTarget {
    AboutMenu,
    HelpMenu,
    ContentsMenu,
    LanguageMenu,
    ExitMenu,
    EntryTooltip,
    StartTooltip,
    StopTooltip,
    ExitTooltip,
    ResumeTooltip,
    WindowTitle,
    EntryCaption,
    MsgNeedNumber,
    TitleError,
    MsgExpired,
    TitleWarning,
};

struct InterfaceText {
    TextTarget target;
    QString text;
};

// 1 selects English; any other value selects Spanish.
constexpr int EnglishFlag = 1;
constexpr int SpanishFlag = 0;

QList<InterfaceText> interfaceTexts(int LanguageFlag);

} // namespace tavesko
