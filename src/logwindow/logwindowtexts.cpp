/*
 * Holds the wording of the attempt log window in English and Spanish, and hands out one language
 * of it at a time. Each row ties a LogText to its two texts, so code elsewhere names a text by its
 * target and never by its wording. The table is built at compile time, which lets the two checks
 * below it stop a build instead of leaving a wrong label to be found in the window.
 */
#include "logwindowtexts.h"

#include <array>

namespace tavesko {

namespace {

// Both texts of a row need the same numbered places, though a translation may put them in another
// order, since the caller fills them without knowing the language. Statistics filled with 12, 9,
// 4:07 and 3:30 reads "12 in all, 9 in time, median 4:07, best 3:30". An ampersand marks the
// access key of the letter after it, chosen for each language: ClearAll takes L in English, where
// C belongs to Close, and V in Spanish. Two labels shown together should not share a letter. The
// "(*.csv)" in ExportFileType is the pattern a Qt file dialog reads from a filter, so it must stay
// in both.
constexpr std::array LogTextTable{
    LogTextRow{LogText::WindowTitle, u"Attempt log", u"Registro de intentos"},
    LogTextRow{LogText::Place, u"Kept in %1", u"Guardado en %1"},
    LogTextRow{LogText::Unreadable,
               u"The log could not be read: it was moved aside to %1 and a new log begun.",
               u"No se pudo leer el registro: se apartó como %1 y se empezó uno nuevo."},
    LogTextRow{LogText::UnreadableLeft, u"The log could not be read, and it is left as it is.",
               u"No se pudo leer el registro, y se deja como está."},
    LogTextRow{LogText::Unwritable, u"The log cannot be written: attempts are not being recorded.",
               u"No se puede escribir el registro: los intentos no se están guardando."},
    LogTextRow{LogText::NoWriteAheadLog,
               u"The log's folder cannot keep a write-ahead journal: attempts are kept as safely,"
               u" but copies of Tavesko open at once wait for each other.",
               u"La carpeta del registro no admite un diario de escritura anticipada: los intentos"
               u" se guardan igual de seguros, pero las copias de Tavesko abiertas a la vez se"
               u" esperan entre sí."},
    LogTextRow{LogText::Table, u"Attempts, newest first", u"Intentos, el más reciente primero"},
    LogTextRow{LogText::ColumnBegan, u"Began", u"Inicio"},
    LogTextRow{LogText::ColumnLength, u"Length", u"Duración"},
    LogTextRow{LogText::ColumnUsed, u"Time used", u"Tiempo usado"},
    LogTextRow{LogText::ColumnResult, u"Result", u"Resultado"},
    LogTextRow{LogText::ColumnOvertime, u"Overtime", u"Exceso"},
    LogTextRow{LogText::ColumnProblem, u"Problem", u"Problema"},
    LogTextRow{LogText::ColumnGenre, u"Genre", u"Género"},
    LogTextRow{LogText::ColumnOutcome, u"Outcome", u"Resultado del problema"},
    LogTextRow{LogText::ColumnNote, u"Note", u"Nota"},
    LogTextRow{LogText::ResultOpen, u"open", u"en curso"},
    LogTextRow{LogText::ResultInTime, u"in time", u"a tiempo"},
    LogTextRow{LogText::ResultOverTime, u"over time", u"fuera de tiempo"},
    LogTextRow{LogText::ResultInterrupted, u"interrupted", u"interrumpido"},
    LogTextRow{LogText::DeleteSelected, u"&Delete selected", u"&Borrar los seleccionados"},
    LogTextRow{LogText::ClearAll, u"C&lear all...", u"&Vaciar el registro..."},
    LogTextRow{LogText::Close, u"&Close", u"&Cerrar"},
    LogTextRow{LogText::Export, u"&Export CSV...", u"&Exportar CSV..."},
    LogTextRow{LogText::Day, u"Da&y shown:", u"&Día mostrado:"},
    LogTextRow{LogText::DayStatistics, u"This day: %1", u"Este día: %1"},
    LogTextRow{LogText::AllStatistics, u"All days: %1", u"Todos los días: %1"},
    LogTextRow{LogText::Statistics, u"%1 in all, %2 in time, median %3, best %4",
               u"%1 en total, %2 a tiempo, mediana %3, mejor %4"},
    LogTextRow{LogText::Chart, u"Time used per attempt on the day shown, with the length as a line",
               u"Tiempo usado por intento en el día mostrado, con la duración como línea"},
    LogTextRow{LogText::ChartSummary, u"Attempts: %1; time used from %2 to %3; over time: %4",
               u"Intentos: %1; tiempo usado de %2 a %3; fuera de tiempo: %4"},
    LogTextRow{LogText::ChartEmpty, u"No attempts on the day shown",
               u"Ningún intento en el día mostrado"},
    LogTextRow{LogText::ConfirmClear, u"Delete every attempt in the log? This cannot be undone.",
               u"¿Borrar todos los intentos del registro? No se puede deshacer."},
    LogTextRow{LogText::ConfirmClearTitle, u"Clear the attempt log",
               u"Vaciar el registro de intentos"},
    LogTextRow{LogText::ExportTitle, u"Export the attempt log",
               u"Exportar el registro de intentos"},
    LogTextRow{LogText::ExportFileType, u"CSV, fields apart by commas, decimal point (*.csv)",
               u"CSV, campos separados por punto y coma, coma decimal (*.csv)"},
    LogTextRow{LogText::ExportFailed, u"Could not write %1", u"No se pudo escribir %1"},
    LogTextRow{LogText::PageAttempts, u"&Attempts", u"&Intentos"},
    LogTextRow{LogText::PageRounds, u"&Rounds", u"&Rondas"},
    LogTextRow{LogText::RoundsTable, u"Rounds, ranked within each preset",
               u"Rondas, clasificadas dentro de cada tipo"},
    LogTextRow{LogText::ColumnPlace, u"Place", u"Puesto"},
    LogTextRow{LogText::ColumnRound, u"Round", u"Ronda"},
    LogTextRow{LogText::ColumnPoints, u"Points", u"Puntos"},
    LogTextRow{LogText::ColumnSplits, u"Splits", u"Parciales"},
    LogTextRow{LogText::BestPlace, u"%1, personal best", u"%1, mejor marca"},
    LogTextRow{LogText::Show, u"&Show:", u"&Mostrar:"},
    LogTextRow{LogText::AllRounds, u"All rounds", u"Todas las rondas"},
    LogTextRow{LogText::OwnRounds, u"Own rounds", u"Rondas propias"},
    LogTextRow{LogText::DeleteRounds, u"&Delete selected...", u"&Borrar las seleccionadas..."},
    LogTextRow{LogText::ConfirmDeleteRounds, u"Delete the selected rounds? This cannot be undone.",
               u"¿Borrar las rondas seleccionadas? No se puede deshacer."},
    LogTextRow{LogText::ConfirmDeleteRoundsTitle, u"Delete rounds", u"Borrar rondas"},
    LogTextRow{LogText::ExportRoundsTitle, u"Export the rounds", u"Exportar las rondas"},
    LogTextRow{
        LogText::SplitsChart,
        u"Time of each problem of the round selected, against the round's length",
        u"Tiempo de cada problema de la ronda seleccionada, frente a la duración de la ronda"},
    LogTextRow{LogText::SplitsAxis, u"Round's time", u"Tiempo de la ronda"},
    LogTextRow{LogText::SplitsSummary, u"%1, length %2: %3", u"%1, duración %2: %3"},
    LogTextRow{LogText::SplitsNone, u"No round selected", u"Ninguna ronda seleccionada"},
};

// Checked over the whole table while compiling, which is why the table has to stay constexpr. A
// new row needs both its texts at once; one cannot be left blank to be filled in later.
static_assert(everyRowTranslated(LogTextTable),
              "every log window text needs its English and Spanish");
// A target is looked up by its value and not by its position, so rows may be moved freely, but a
// second row for the same target would leave two wordings for one text. Change the row there is
// instead of adding another.
static_assert(everyTargetOnce(LogTextTable), "each log window text has one row");

} // namespace

// The list holds the texts of the one language asked for, so a change of language needs a new
// call; texts already handed out do not follow it. The places such as %1 are still unfilled in it,
// and the ampersands still in the labels, which is why a caller that wants a plain name has to
// take them out.
QList<TextOf<LogText>> logTexts(int LanguageFlag)
{
    return textsOf(LogTextTable, LanguageFlag);
}

} // namespace tavesko
