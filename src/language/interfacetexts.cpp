/*
 * Pairs the main window's English and Spanish texts at build time and hands out one language's set
 * on request. The table is a compile-time constant, so the two checks below it run in the compiler
 * and cost nothing at run time. A request walks the rows once and copies the chosen column into a
 * new list, each text tagged with its target. An & in a menu text marks the shortcut letter, which
 * each language picks for itself: X in "E&xit", S in "&Salir".
 */
#include "interfacetexts.h"

#include <array>

namespace tavesko {

namespace {

// Each text once, beside its translation, so that no language can lack one.
constexpr std::array InterfaceTextTable{
    InterfaceTextRow{TextTarget::AboutMenu, u"&About...", u"Ace&rca de..."},
    InterfaceTextRow{TextTarget::HelpMenu, u"&Help", u"&Ayuda"},
    InterfaceTextRow{TextTarget::ContentsMenu, u"&Contents", u"&Contenido"},
    InterfaceTextRow{TextTarget::LanguageMenu, u"&Language", u"&Idioma"},
    InterfaceTextRow{TextTarget::ExitMenu, u"E&xit", u"&Salir"},
    InterfaceTextRow{TextTarget::EntryTooltip, u"Enter time in seconds",
                     u"Introduzca el tiempo deseado en segundos"},
    InterfaceTextRow{TextTarget::StartTooltip, u"Begin", u"Iniciar"},
    InterfaceTextRow{TextTarget::StopTooltip, u"Stop", u"Parar"},
    InterfaceTextRow{TextTarget::ExitTooltip, u"Exit", u"Salir"},
    InterfaceTextRow{TextTarget::ResumeTooltip, u"Resume", u"Reanudar"},
    InterfaceTextRow{TextTarget::WindowTitle, u"Dorvane", u"Tavesko"},
    InterfaceTextRow{TextTarget::EntryCaption, u"Total time in seconds", u"Tiempo en segundos:"},
    InterfaceTextRow{TextTarget::MsgNeedNumber, u"Please enter a number",
                     u"Debe introducir un número"},
    InterfaceTextRow{TextTarget::TitleError, u"Dorvane error", u"Error de Tavesko"},
    InterfaceTextRow{TextTarget::MsgExpired, u"            Time expired         ",
                     u"         Tiempo agotado         "},
    InterfaceTextRow{TextTarget::TitleWarning, u"Dorvane warning", u"Aviso de Tavesko"},
    InterfaceTextRow{TextTarget::OptionsMenu, u"&Options", u"&Opciones"},
    InterfaceTextRow{TextTarget::AlwaysOnTopMenu, u"Always on &top", u"Siempre &visible"},
    InterfaceTextRow{TextTarget::WarnBeforeEndMenu, u"&Warn 10 seconds before the end",
                     u"&Aviso a 10 segundos del final"},
    InterfaceTextRow{TextTarget::RepeatAlarmMenu, u"&Repeat the alarm", u"Re&petir la alarma"},
    InterfaceTextRow{TextTarget::CountPastZeroMenu, u"Count on past &zero",
                     u"Contar &después del final"},
    InterfaceTextRow{TextTarget::AttemptLogMenu, u"Attempt &log...", u"&Registro de intentos..."},
    InterfaceTextRow{TextTarget::LargeDisplayMenu, u"Lar&ge display", u"Pantalla &grande"},
    InterfaceTextRow{TextTarget::RoundMenu, u"Solving ro&und...", u"Ronda de &concurso..."},
    InterfaceTextRow{TextTarget::ProblemDoneMenu, u"Problem &done", u"Problema &terminado"},
    // "Re&petir la alarma" has the P: the Spanish next problem takes the S.
    InterfaceTextRow{TextTarget::NextProblemMenu, u"Next &problem...", u"&Siguiente problema..."},
    InterfaceTextRow{TextTarget::SolvedMenu, u"&Solved", u"Res&uelto"},
    InterfaceTextRow{TextTarget::NotSolvedMenu, u"&Not solved", u"&No resuelto"},
    InterfaceTextRow{TextTarget::WorkThroughSetMenu, u"Work through a s&et...",
                     u"Trabajar una s&erie..."},
};

// Only a text of length zero in either column stops the build; one made of blanks alone would
// pass.
static_assert(everyRowTranslated(InterfaceTextTable),
              "every interface text needs its English and Spanish");
// Each row is compared with the rows after it, so a repeated target stops the build. Only existing
// rows are looked at: a new TextTarget needs its row added by hand.
static_assert(everyTargetOnce(InterfaceTextTable), "each interface text has one row");

} // namespace

// Only flag 1 gives English: for HelpMenu, 1 yields "&Help", while 0 or 2 yields "&Ayuda".
QList<InterfaceText> interfaceTexts(int LanguageFlag)
{
    // The order comes from the rows' places in the table, not from the enumerators' values, so
    // moving a row moves its text in the list.
    return textsOf(InterfaceTextTable, LanguageFlag);
}

} // namespace tavesko
