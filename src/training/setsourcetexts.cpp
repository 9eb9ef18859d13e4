/*
 * Words the refusal of a set's source in English or Spanish, as LanguageFlag selects. A table
 * holds both sentences for each fault; the fault's row is looked up, the limit it broke is filled
 * in where there is one, and the line number is put in front when the fault lies in a line. Checks
 * at compile time hold the table and the list of faults together.
 */
#include "setsourcetexts.h"

#include "setlimits.h"

#include "language/texttable.h"

#include <QLocale>
#include <array>

namespace tavesko {

namespace {

using FaultRow = TextRow<SetSourceFault>;

// "%1" stands for the limit the fault broke, written as the language writes numbers.
constexpr std::array FaultTable{
    FaultRow{SetSourceFault::NoProblems, u"There is no problem in it.", u"No hay ningún problema."},
    FaultRow{SetSourceFault::NotText, u"This is not text: it holds a control character.",
             u"No es texto: contiene un carácter de control."},
    FaultRow{SetSourceFault::TooManyProblems, u"A set holds at most %1 problems.",
             u"Una serie tiene como máximo %1 problemas."},
    FaultRow{SetSourceFault::LabelTooLong, u"A problem's label is at most %1 characters long.",
             u"La etiqueta de un problema tiene como máximo %1 caracteres."},
    FaultRow{SetSourceFault::EmptyLabel, u"The problem has no label.",
             u"El problema no tiene etiqueta."},
    FaultRow{SetSourceFault::RangeNotUnderstood,
             u"Type a range as “1–300”, or with a text before it, as “Set A 1–300”.",
             u"Escriba un intervalo como «1–300», o con un texto delante, como «Serie A 1–300»."},
    FaultRow{SetSourceFault::RangeReversed, u"The range ends before it begins.",
             u"El intervalo termina antes de empezar."},
    FaultRow{SetSourceFault::NoLabelColumn,
             u"The first row names no column of labels: head it “label” or “problem”.",
             u"La primera fila no nombra ninguna columna de etiquetas: titúlela «etiqueta» o "
             u"«problema»."},
    FaultRow{SetSourceFault::UnknownGenre, u"The genre is not one Tavesko knows.",
             u"Tavesko no conoce ese género."},
    FaultRow{SetSourceFault::UnclosedQuote, u"A field in quotes is never closed.",
             u"Un campo entre comillas no se cierra nunca."},
    FaultRow{SetSourceFault::TextAfterQuote, u"A field in quotes goes on after its closing quote.",
             u"Un campo entre comillas sigue tras la comilla de cierre."},
    FaultRow{SetSourceFault::BadHeader, u"A header is not of the form [Name \"value\"].",
             u"Una cabecera no tiene la forma [Nombre \"valor\"]."},
    FaultRow{SetSourceFault::UnclosedComment, u"A comment in braces is never closed.",
             u"Un comentario entre llaves no se cierra nunca."},
};

static_assert(everyRowTranslated(FaultTable), "each fault is told in both languages");
// With no fault told twice, the count below proves that none is left out: 13 rows for the values 0
// to 12. That count names the last fault, so it must be changed when another is added after it.
static_assert(everyTargetOnce(FaultTable), "each fault is told once");
// The faults run from 0 to the last one, UnclosedComment.
static_assert(FaultTable.size() == std::size_t(SetSourceFault::UnclosedComment) + 1,
              "each fault is told");

// The row is found by its target, not by its position, so rows may stand in any order. Every flag
// other than EnglishFlag gives Spanish, here as in localeOf(), so that a sentence and the number
// in it are in the same language.
QStringView textOf(SetSourceFault fault, int LanguageFlag)
{
    for (const FaultRow& row : FaultTable)
        if (row.target == fault)
            return LanguageFlag == EnglishFlag ? row.english : row.spanish;
    return {};
}

QLocale localeOf(int LanguageFlag)
{
    return QLocale(LanguageFlag == EnglishFlag ? QLocale::English : QLocale::Spanish);
}

} // namespace

QString setSourceFaultText(SetSourceFault fault, int LanguageFlag)
{
    const QString text = textOf(fault, LanguageFlag).toString();
    // Only these two sentences hold a "%1"; the others are returned as they stand, since arg()
    // warns when it finds no place to fill. In English the first reads "A set holds at most
    // 100,000 problems."
    switch (fault) {
    case SetSourceFault::TooManyProblems:
        return text.arg(localeOf(LanguageFlag).toString(qlonglong(MaxSetProblems)));
    case SetSourceFault::LabelTooLong:
        return text.arg(localeOf(LanguageFlag).toString(qlonglong(MaxLabelLength)));
    default:
        return text;
    }
}

QString setSourceErrorText(const SetSourceError& error, int LanguageFlag)
{
    const QString fault = setSourceFaultText(error.fault, LanguageFlag);
    if (error.line <= 0)
        return fault;
    const QString line = LanguageFlag == EnglishFlag ? QStringLiteral("Line %1: %2")
                                                     : QStringLiteral("Línea %1: %2");
    // Both values go in with one call, so a "%1" inside the fault's text would not be taken for a
    // place to fill. The line number is written without group separators, unlike the limits.
    return line.arg(QString::number(error.line), fault);
}

} // namespace tavesko
