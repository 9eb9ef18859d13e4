/*
 * Holds the English and Spanish wording of the trends page and of the figures of speed, and hands
 * it out one language at a time. The table is fixed at compile time and two checks beside it run
 * during the build, so a mistake they catch stops the build instead of reaching a window. Callers
 * go through trendTexts, which picks the column for their language flag.
 */
#include "trendtexts.h"

#include <array>

namespace tavesko {

namespace {

// The letter after & is the keyboard shortcut, and within one language no two rows share a letter:
// a new one must avoid those taken. Markers are numbered, so a text may use them in its own order:
// ChartSummary shows %2 and %3 before %1. In Percent the last sign has no digit after it, so
// QString::arg leaves it alone and 45 becomes "45 %".
constexpr std::array TrendTextTable{
    TrendTextRow{TrendText::Page, u"&Trends", u"&Tendencias"},
    TrendTextRow{TrendText::Genre, u"&Genre:", u"&Género:"},
    TrendTextRow{TrendText::AllGenres, u"All genres", u"Todos los géneros"},
    TrendTextRow{TrendText::Set, u"S&et:", u"S&erie:"},
    TrendTextRow{TrendText::AllSets, u"All attempts", u"Todos los intentos"},
    TrendTextRow{TrendText::NoSet, u"Outside any set", u"Fuera de toda serie"},
    TrendTextRow{TrendText::SetNumber, u"Set %1", u"Serie %1"},
    TrendTextRow{TrendText::Length, u"&Length:", u"&Duración:"},
    TrendTextRow{TrendText::AllLengths, u"All lengths", u"Todas las duraciones"},
    TrendTextRow{TrendText::DayStart, u"Day &starts at:", u"El día empie&za a las:"},
    TrendTextRow{TrendText::RollingOver, u"R&olling median over", u"Mediana mó&vil de"},
    TrendTextRow{TrendText::RollingDays, u" days", u" días"},
    TrendTextRow{TrendText::FigureAttempts, u"Atte&mpts", u"I&ntentos"},
    TrendTextRow{TrendText::FigureMedian, u"Me&dian", u"&Mediana"},
    TrendTextRow{TrendText::FigureShare, u"S&hare solved in time", u"&Parte resuelta a tiempo"},
    TrendTextRow{TrendText::FigureBests, u"&Best times", u"Me&jores tiempos"},
    TrendTextRow{TrendText::Chart,
                 u"Per day: the median time, the attempts and the share solved in time",
                 u"Por día: la mediana del tiempo, los intentos y la parte resuelta a tiempo"},
    TrendTextRow{TrendText::TimeAxis, u"Time used", u"Tiempo usado"},
    TrendTextRow{TrendText::AttemptsAxis, u"Attempts", u"Intentos"},
    TrendTextRow{TrendText::ShareAxis, u"In time", u"A tiempo"},
    TrendTextRow{TrendText::LegendRolling, u"Median over %1 days", u"Mediana de %1 días"},
    TrendTextRow{TrendText::ChartSummary,
                 u"From %2 to %3 (days: %1); attempts: %4; median of the last days: %5; best"
                 u" time: %6",
                 u"Del %2 al %3 (días: %1); intentos: %4; mediana de los últimos días: %5; mejor"
                 u" tiempo: %6"},
    TrendTextRow{TrendText::ChartEmpty, u"No attempts to show", u"Ningún intento que mostrar"},
    TrendTextRow{TrendText::Percent, u"%1 %", u"%1 %"},
    TrendTextRow{TrendText::WithinLimit, u"Solved &within:", u"Resueltos en &un máximo de:"},
    TrendTextRow{TrendText::SolvedWithin, u"%1 of %2 attempts of all days (%3)",
                 u"%1 de %2 intentos de todos los días (%3)"},
    TrendTextRow{TrendText::ByGenre, u"By genre, failures as endless: %1",
                 u"Por género, los fallos como infinitos: %1"},
    TrendTextRow{TrendText::GenreFigures, u"%1: median %2, %3 in time",
                 u"%1: mediana %2, %3 a tiempo"},
};

// Can only be checked here because the table is constexpr.
static_assert(everyRowTranslated(TrendTextTable), "every trend text needs its English and Spanish");
// Catches a row copied for a new text whose target was left unchanged.
static_assert(everyTargetOnce(TrendTextTable), "each trend text has one row");

} // namespace

QList<TextOf<TrendText>> trendTexts(int LanguageFlag)
{
    // The flag is passed on as it comes; textsOf decides what it selects.
    return textsOf(TrendTextTable, LanguageFlag);
}

} // namespace tavesko
