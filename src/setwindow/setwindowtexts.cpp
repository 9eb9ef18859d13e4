/*
 * Holds the texts of the set dialog and of the title's set place in English and Spanish, and looks
 * one up by its target and the language flag. Placeholders such as %1 are returned as they stand,
 * for the caller to fill.
 */
#include "setwindowtexts.h"

#include <algorithm>
#include <array>

namespace tavesko {

namespace {

// The & marks a shortcut letter, chosen for each language; within one language the letters must
// differ, or a key would fit two controls. Both texts of a row need the same placeholders, as
// callers fill them by number whatever the language.
constexpr std::array SetWindowTextTable{
    SetWindowTextRow{SetWindowText::WindowTitle, u"Work through a set", u"Trabajar una serie"},
    SetWindowTextRow{SetWindowText::Sets, u"&Sets:", u"&Series:"},
    SetWindowTextRow{SetWindowText::SetEntry, u"%1 (%2 problems)", u"%1 (%2 problemas)"},
    SetWindowTextRow{SetWindowText::Progress, u"Cycle %1: %2 of %3 done.",
                     u"Ciclo %1: %2 de %3 hechos."},
    SetWindowTextRow{SetWindowText::GoOn, u"&Go on with cycle %1", u"Se&guir con el ciclo %1"},
    SetWindowTextRow{SetWindowText::BeginCycle, u"&Begin cycle %1", u"&Empezar el ciclo %1"},
    SetWindowTextRow{SetWindowText::NoSet, u"&No set", u"&Ninguna serie"},
    SetWindowTextRow{SetWindowText::NewSet, u"New set", u"Serie nueva"},
    SetWindowTextRow{SetWindowText::Name, u"Na&me:", u"No&mbre:"},
    SetWindowTextRow{SetWindowText::Range, u"&Range:", u"&Intervalo:"},
    SetWindowTextRow{SetWindowText::List, u"or a &list, one problem a line:",
                     u"o una &lista, un problema por línea:"},
    SetWindowTextRow{SetWindowText::OpenFile, u"or open a &file...", u"o abrir un &archivo..."},
    SetWindowTextRow{SetWindowText::FileTitle, u"Open a set of problems",
                     u"Abrir una serie de problemas"},
    SetWindowTextRow{SetWindowText::FileType, u"Problems (*.txt *.csv *.pgn);;All files (*)",
                     u"Problemas (*.txt *.csv *.pgn);;Todos los archivos (*)"},
    SetWindowTextRow{SetWindowText::FileRead, u"%1: %2 problems", u"%1: %2 problemas"},
    SetWindowTextRow{SetWindowText::Make, u"Ma&ke the set", u"C&rear la serie"},
    SetWindowTextRow{SetWindowText::NameMissing, u"The set needs a name.",
                     u"La serie necesita un nombre."},
    SetWindowTextRow{SetWindowText::NoSource, u"Type a range, paste a list or open a file.",
                     u"Escriba un intervalo, pegue una lista o abra un archivo."},
    SetWindowTextRow{SetWindowText::NotWritten,
                     u"The attempt log cannot be written: the set was not made.",
                     u"No se puede escribir en el registro de intentos: la serie no se creó."},
    SetWindowTextRow{SetWindowText::TitlePlace, u"%1 · %2/%3 · cycle %4", u"%1 · %2/%3 · ciclo %4"},
};

static_assert(everyRowTranslated(SetWindowTextTable),
              "every text of the set dialog needs its English and Spanish");
// The lookup below leans on this: it takes the first row that matches and does not test for the
// end, so a target without a row would be read past the table.
static_assert(everyTargetOnce(SetWindowTextTable), "each text of the set dialog has one row");

} // namespace

QString setWindowText(SetWindowText target, int LanguageFlag)
{
    const auto row = std::ranges::find(SetWindowTextTable, target, &SetWindowTextRow::target);
    // Every flag other than EnglishFlag gives the Spanish text.
    return (LanguageFlag == EnglishFlag ? row->english : row->spanish).toString();
}

} // namespace tavesko
