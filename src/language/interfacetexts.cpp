/*
 * Holds the interface texts of both languages in one compile-time table and hands out one
 * language's column as strings of their own. The table is checked while compiling: a row with an
 * empty text, or a second row for the same target, stops the build. Callers can read the rows
 * through a span, or ask for a list of target and text pairs in which the flag has already picked
 * the column. Nothing here changes at run time, so switching the language means asking for a new
 * list.
 */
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
    InterfaceTextRow{TextTarget::OptionsMenu, u"&Options", u"&Opciones"},
    InterfaceTextRow{TextTarget::AlwaysOnTopMenu, u"Always on &top", u"Siempre &visible"},
    InterfaceTextRow{TextTarget::WarnBeforeEndMenu, u"&Warn 10 seconds before the end",
                     u"&Aviso a 10 segundos del final"},
    InterfaceTextRow{TextTarget::RepeatAlarmMenu, u"&Repeat the alarm", u"Re&petir la alarma"},
    InterfaceTextRow{TextTarget::AttemptLogMenu, u"Attempt &log...", u"&Registro de intentos..."},
    InterfaceTextRow{TextTarget::LogWindowTitle, u"Attempt log", u"Registro de intentos"},
    InterfaceTextRow{TextTarget::LogPlace, u"Kept in %1", u"Guardado en %1"},
    InterfaceTextRow{TextTarget::LogUnreadable,
                     u"The log could not be read: it was moved aside to %1 and a new log begun.",
                     u"No se pudo leer el registro: se apartó como %1 y se empezó uno nuevo."},
    InterfaceTextRow{TextTarget::LogUnreadableLeft,
                     u"The log could not be read, and it is left as it is.",
                     u"No se pudo leer el registro, y se deja como está."},
    InterfaceTextRow{TextTarget::LogUnwritable,
                     u"The log cannot be written: attempts are not being recorded.",
                     u"No se puede escribir el registro: los intentos no se están guardando."},
    InterfaceTextRow{TextTarget::LogTable, u"Attempts, newest first",
                     u"Intentos, el más reciente primero"},
    InterfaceTextRow{TextTarget::LogColumnBegan, u"Began", u"Inicio"},
    InterfaceTextRow{TextTarget::LogColumnLength, u"Length", u"Duración"},
    InterfaceTextRow{TextTarget::LogColumnUsed, u"Time used", u"Tiempo usado"},
    InterfaceTextRow{TextTarget::LogColumnResult, u"Result", u"Resultado"},
    InterfaceTextRow{TextTarget::LogColumnOvertime, u"Overtime", u"Exceso"},
    InterfaceTextRow{TextTarget::LogColumnNote, u"Note", u"Nota"},
    InterfaceTextRow{TextTarget::LogResultOpen, u"open", u"en curso"},
    InterfaceTextRow{TextTarget::LogResultInTime, u"in time", u"a tiempo"},
    InterfaceTextRow{TextTarget::LogResultOverTime, u"over time", u"fuera de tiempo"},
    InterfaceTextRow{TextTarget::LogResultInterrupted, u"interrupted", u"interrumpido"},
    InterfaceTextRow{TextTarget::LogDeleteSelected, u"&Delete selected",
                     u"&Borrar los seleccionados"},
    InterfaceTextRow{TextTarget::LogClearAll, u"C&lear all...", u"&Vaciar el registro..."},
    InterfaceTextRow{TextTarget::LogExport, u"&Export CSV...", u"&Exportar CSV..."},
    InterfaceTextRow{TextTarget::LogDay, u"Da&y shown:", u"&Día mostrado:"},
    InterfaceTextRow{TextTarget::LogDayStatistics, u"This day: %1", u"Este día: %1"},
    InterfaceTextRow{TextTarget::LogAllStatistics, u"All days: %1", u"Todos los días: %1"},
    InterfaceTextRow{TextTarget::LogStatistics, u"%1 in all, %2 in time, median %3, best %4",
                     u"%1 en total, %2 a tiempo, mediana %3, mejor %4"},
    InterfaceTextRow{TextTarget::LogChart,
                     u"Time used per attempt on the day shown, with the length as a line",
                     u"Tiempo usado por intento en el día mostrado, con la duración como línea"},
    InterfaceTextRow{TextTarget::LogConfirmClear,
                     u"Delete every attempt in the log? This cannot be undone.",
                     u"¿Borrar todos los intentos del registro? No se puede deshacer."},
    InterfaceTextRow{TextTarget::LogExportTitle, u"Export the attempt log",
                     u"Exportar el registro de intentos"},
    InterfaceTextRow{TextTarget::LogExportFailed, u"Could not write %1", u"No se pudo escribir %1"},
};

// A member left out of a row's braces becomes an empty view, so a row written with its English
// alone fails this check just as one with an empty literal does.
constexpr bool everyRowTranslated()
{
    return std::ranges::none_of(InterfaceTextTable, [](const InterfaceTextRow& row) {
        return row.english.isEmpty() || row.spanish.isEmpty();
    });
}

// Compares each row with the rows after it, which meets every pair once: with the targets A, B, A
// the first row finds the third and the result is false. The check looks only at rows that are
// present, so whoever adds a value to TextTarget must add its row by hand.
constexpr bool everyTargetOnce()
{
    for (auto row = InterfaceTextTable.begin(); row != InterfaceTextTable.end(); ++row) {
        const auto sameTarget = [row](const InterfaceTextRow& other) {
            return other.target == row->target;
        };
        // For the last row the range is empty and any_of gives false, so the loop ends normally.
        if (std::any_of(row + 1, InterfaceTextTable.end(), sameTarget))
            return false;
    }
    return true;
}

// These run in the compiler, which is why the table and both checking functions have to stay
// constexpr. A text computed at run time could not be put in the table.
static_assert(everyRowTranslated(), "every interface text needs its English and Spanish");
static_assert(everyTargetOnce(), "each interface text has one row");

} // namespace

// The span points into the table itself, which has static storage, so it stays valid for the whole
// run and copies nothing.
std::span<const InterfaceTextRow> interfaceTextTable()
{
    return InterfaceTextTable;
}

// Builds a new list at each call, one entry per row, so a caller may keep or change it freely.
// With a flag of 1 the HelpMenu row gives "&Help"; with 0, or a stray value such as 7, it gives
// "&Ayuda".
QList<InterfaceText> interfaceTexts(int LanguageFlag)
{
    QList<InterfaceText> texts;
    // The table's size is unsigned while QList counts in the signed qsizetype, hence the
    // conversion. Reserving the full size spares the list from growing during the loop.
    texts.reserve(qsizetype(InterfaceTextTable.size()));
    // The flag picks a view first and toString then copies its characters, so only the chosen
    // language is copied and the strings do not depend on the table.
    for (const InterfaceTextRow& row : InterfaceTextTable)
        texts.append(
            {row.target, (LanguageFlag == EnglishFlag ? row.english : row.spanish).toString()});
    return texts;
}

} // namespace tavesko
