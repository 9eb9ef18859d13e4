/*
 * Keeps the wording of the round dialog and the score sheet in one compile-time table and looks up
 * one text at a time by its target. The table is checked during compilation, since roundText
 * relies on finding a row.
 */
#include "roundwindowtexts.h"

#include <algorithm>
#include <array>

namespace tavesko {

namespace {

constexpr std::array RoundTextTable{
    RoundTextRow{RoundText::ChooseTitle, u"Solving round", u"Ronda de concurso"},
    RoundTextRow{RoundText::Round, u"&Round:", u"&Ronda:"},
    RoundTextRow{RoundText::OwnRound, u"One's own round", u"Ronda propia"},
    RoundTextRow{RoundText::OwnRoundName, u"Own round", u"Ronda propia"},
    RoundTextRow{RoundText::Name, u"&Name:", u"&Nombre:"},
    RoundTextRow{RoundText::ProblemCount, u"&Problems:", u"&Problemas:"},
    RoundTextRow{RoundText::LengthMinutes, u"&Length in minutes:", u"&Duración en minutos:"},
    RoundTextRow{RoundText::ProblemGenre, u"Problem %1:", u"Problema %1:"},
    RoundTextRow{RoundText::Start, u"&Start", u"&Iniciar"},
    RoundTextRow{RoundText::Cancel, u"Cancel", u"Cancelar"},
    RoundTextRow{RoundText::SheetTitle, u"Score sheet", u"Hoja de puntuación"},
    RoundTextRow{RoundText::SheetHeading, u"%1 \u2014 %2 used of %3", u"%1 \u2014 %2 usados de %3"},
    RoundTextRow{RoundText::Problem, u"Problem", u"Problema"},
    RoundTextRow{RoundText::Split, u"Done at", u"Terminado a"},
    RoundTextRow{RoundText::NotDone, u"not done", u"sin terminar"},
    RoundTextRow{RoundText::Points, u"Points", u"Puntos"},
    RoundTextRow{RoundText::Outcome, u"Outcome", u"Resultado"},
    RoundTextRow{RoundText::Total, u"Total: %1 points", u"Total: %1 puntos"},
    RoundTextRow{RoundText::PointsTip, u"0 to 5, up to two decimals",
                 u"De 0 a 5, hasta dos decimales"},
    RoundTextRow{RoundText::Save, u"&Save", u"&Guardar"},
};

static_assert(everyRowTranslated(RoundTextTable), "every round text needs its English and Spanish");
static_assert(everyTargetOnce(RoundTextTable), "each round text has one row");

} // namespace

QString roundText(RoundText target, int LanguageFlag)
{
    // The row is used without a check for the end, so each target needs one. A flag other than
    // EnglishFlag gives Spanish.
    const auto row = std::ranges::find(RoundTextTable, target, &RoundTextRow::target);
    return (LanguageFlag == EnglishFlag ? row->english : row->spanish).toString();
}

} // namespace tavesko
