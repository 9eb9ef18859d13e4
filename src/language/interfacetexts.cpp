#include "interfacetexts.h"

#include <algorithm>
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
};

constexpr bool everyRowTranslated()
{
    return std::ranges::none_of(InterfaceTextTable, [](const InterfaceTextRow& row) {
        return row.english.isEmpty() || row.spanish.isEmpty();
    });
}

constexpr bool everyTargetOnce()
{
    for (auto row = InterfaceTextTable.begin(); row != InterfaceTextTable.end(); ++row) {
        const auto sameTarget = [row](const InterfaceTextRow& other) {
            return other.target == row->target;
        };
        if (std::any_of(row + 1, InterfaceTextTable.end(), sameTarget))
            return false;
    }
    return true;
}

static_assert(everyRowTranslated(), "every interface text needs its English and Spanish");
static_assert(everyTargetOnce(), "each interface text has one row");

} // namespace

std::span<const InterfaceTextRow> interfaceTextTable()
{
    return InterfaceTextTable;
}

QList<InterfaceText> interfaceTexts(int LanguageFlag)
{
    QList<InterfaceText> texts;
    texts.reserve(qsizetype(InterfaceTextTable.size()));
    for (const InterfaceTextRow& row : InterfaceTextTable)
        texts.append(
            {row.target, (LanguageFlag == EnglishFlag ? row.english : row.spanish).toString()});
    return texts;
}

} // namespace tavesko
