/*
 * Holds the wording of the sets page in English and Spanish, and gives out the texts of one
 * language at a time. Rows pair a SetsText target with its English and then its Spanish, and
 * compile-time checks keep the table whole. A page asks setsPageTexts for the language of a flag,
 * keeps the result by target and fills in the places marked %1 and on itself. The comparison's
 * outcomes take a second path: changeText turns a ProblemChange into a target, whose word is then
 * looked up like the others.
 */
#include "setspagetexts.h"

#include <array>

namespace tavesko {

namespace {

// Both wordings of a row must carry the same place marks, since the caller fills them without
// knowing the language: Running takes position, size, name and cycle as %1 to %4 in each. A single
// & marks the letter that Qt makes a keyboard shortcut, so the letters must differ within a
// language: P, e, h, v and D in English, S, e, l, G and B in Spanish. RunningDone takes the
// finished Running text as its %1.
constexpr std::array SetsTextTable{
    SetsTextRow{SetsText::Page, u"&Problem sets", u"&Series"},
    SetsTextRow{SetsText::Set, u"S&et:", u"S&erie:"},
    SetsTextRow{SetsText::NoSets, u"No sets yet: Options › Work through a set... makes one.",
                u"Aún no hay series: Opciones › Trabajar una serie... crea una."},
    SetsTextRow{SetsText::SetEntry, u"%1 (%2 problems)", u"%1 (%2 problemas)"},
    SetsTextRow{SetsText::Schedule, u"Sc&hedule, days per cycle:", u"Ca&lendario, días por ciclo:"},
    SetsTextRow{SetsText::SaveSchedule, u"Sa&ve", u"&Guardar"},
    SetsTextRow{SetsText::ScheduleRefused,
                u"Type whole days from 1 to 3650, apart by commas: \"28, 14, 7, 4, 2, 1\".",
                u"Escriba días enteros de 1 a 3650, separados por comas: \"28, 14, 7, 4, 2, 1\"."},
    SetsTextRow{SetsText::DeleteSet, u"&Delete set...", u"&Borrar la serie..."},
    SetsTextRow{
        SetsText::ConfirmDeleteSet,
        u"Delete the set \u201c%1\u201d? Its attempts stay in the log, in no set. This cannot "
        u"be undone.",
        u"¿Borrar la serie «%1»? Sus intentos quedan en el registro, sin serie. No se puede "
        u"deshacer."},
    SetsTextRow{SetsText::ConfirmDeleteSetTitle, u"Delete a set", u"Borrar una serie"},
    SetsTextRow{SetsText::Running, u"Running: problem %1 of %2 of %3, cycle %4",
                u"En curso: problema %1 de %2 de %3, ciclo %4"},
    SetsTextRow{SetsText::RunningDone, u"%1: %2 of %3 done", u"%1: %2 de %3 hechos"},
    SetsTextRow{SetsText::CyclesTable, u"Cycles of the set, each against the one before",
                u"Ciclos de la serie, cada uno frente al anterior"},
    SetsTextRow{SetsText::ComparisonTable, u"Each problem of the cycle against the cycle before",
                u"Cada problema del ciclo frente al ciclo anterior"},
    SetsTextRow{SetsText::ColumnCycle, u"Cycle", u"Ciclo"},
    SetsTextRow{SetsText::ColumnBegan, u"Began", u"Inicio"},
    SetsTextRow{SetsText::ColumnDone, u"Done", u"Hechos"},
    SetsTextRow{SetsText::ColumnSolved, u"Solved", u"Resueltos"},
    SetsTextRow{SetsText::ColumnShare, u"Share solved", u"Parte resuelta"},
    SetsTextRow{SetsText::ColumnTotal, u"Total time", u"Tiempo total"},
    SetsTextRow{SetsText::ColumnPerHour, u"Per hour", u"Por hora"},
    SetsTextRow{SetsText::ColumnMedian, u"Median", u"Mediana"},
    SetsTextRow{SetsText::ColumnFinished, u"Finished", u"Terminado"},
    SetsTextRow{SetsText::ColumnNextCycle, u"Next cycle", u"Siguiente ciclo"},
    SetsTextRow{SetsText::ColumnPosition, u"No.", u"N.º"},
    SetsTextRow{SetsText::ColumnProblem, u"Problem", u"Problema"},
    SetsTextRow{SetsText::ColumnGenre, u"Genre", u"Género"},
    SetsTextRow{SetsText::ColumnCycleNumber, u"Cycle %1", u"Ciclo %1"},
    SetsTextRow{SetsText::ColumnCycleBefore, u"Cycle before", u"Ciclo anterior"},
    SetsTextRow{SetsText::ColumnChange, u"Change", u"Cambio"},
    SetsTextRow{SetsText::DoneOf, u"%1 of %2", u"%1 de %2"},
    SetsTextRow{SetsText::ToFinish, u"about %1 to go", u"faltan unos %1"},
    SetsTextRow{SetsText::NotSolvedTime, u"%1, not solved", u"%1, no resuelto"},
    SetsTextRow{SetsText::NotReached, u"not reached", u"no alcanzada"},
    SetsTextRow{SetsText::Faster, u"faster", u"más rápido"},
    SetsTextRow{SetsText::Slower, u"slower", u"más lento"},
    SetsTextRow{SetsText::Same, u"same", u"igual"},
    SetsTextRow{SetsText::NewlySolved, u"newly solved", u"resuelto por primera vez"},
    SetsTextRow{SetsText::NoLongerSolved, u"no longer solved", u"ya no resuelto"},
    SetsTextRow{SetsText::NotYetDone, u"not yet done", u"por hacer"},
    SetsTextRow{SetsText::NoEarlier, u"nothing before", u"sin anterior"},
    SetsTextRow{SetsText::Summary, u"Cycle %1 against cycle %2: %3",
                u"Ciclo %1 frente al ciclo %2: %3"},
    SetsTextRow{SetsText::SummaryFirst, u"Cycle %1, the first: %2", u"Ciclo %1, el primero: %2"},
    SetsTextRow{SetsText::SummaryCount, u"%1: %2", u"%1: %2"},
};

// The table is constexpr so that this check and the next run while compiling: a row left without a
// translation stops the build instead of showing up blank on the page.
static_assert(everyRowTranslated(SetsTextTable),
              "every Sets page text needs its English and Spanish");
// The page finds a text by its target in a hash, where a target without an entry yields an empty
// string and a second entry would replace the first.
static_assert(everyTargetOnce(SetsTextTable), "each Sets page text has one row");

} // namespace

// The list holds one language only, so a change of language means calling this again and replacing
// the texts kept.
QList<TextOf<SetsText>> setsPageTexts(int LanguageFlag)
{
    return textsOf(SetsTextTable, LanguageFlag);
}

SetsText changeText(ProblemChange change)
{
    // There is no default case, so a compiler can warn when a new ProblemChange has no word here.
    switch (change) {
    case ProblemChange::Faster:
        return SetsText::Faster;
    case ProblemChange::Slower:
        return SetsText::Slower;
    case ProblemChange::Same:
        return SetsText::Same;
    case ProblemChange::NewlySolved:
        return SetsText::NewlySolved;
    case ProblemChange::NoLongerSolved:
        return SetsText::NoLongerSolved;
    case ProblemChange::NotYetDone:
        return SetsText::NotYetDone;
    // Leaves the switch for the return below it, which also gives a value on the path the compiler
    // sees past the last case.
    case ProblemChange::NoEarlier:
        break;
    }
    return SetsText::NoEarlier;
}

} // namespace tavesko
