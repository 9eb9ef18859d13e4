/*
 * Keeps the dialog's wording in one compile-time table, a row per text with its English and
 * Spanish, and returns one language's texts as a list. NextProblemDialog applies that list entry
 * by entry, so a text reaches its widget only through a row here.
 */
#include "problemdialogtexts.h"

#include <array>

namespace tavesko {

namespace {

// The letter after & is a shortcut to the field beside the caption, so the two must differ within
// a language: S and G, or F and G.
constexpr std::array ProblemDialogTextTable{
    ProblemDialogTextRow{ProblemDialogText::WindowTitle, u"Next problem", u"Siguiente problema"},
    ProblemDialogTextRow{ProblemDialogText::Label, u"&Source and number:", u"&Fuente y número:"},
    ProblemDialogTextRow{ProblemDialogText::Genre, u"&Genre:", u"&Género:"},
    ProblemDialogTextRow{ProblemDialogText::Explanation,
                         u"The next Start times it, and the number at the end of its label counts"
                         u" on for the Start after. Left empty, the countdowns time no problem.",
                         u"El próximo Inicio lo cronometra, y el número al final de su nombre"
                         u" avanza para el Inicio siguiente. Si se deja vacío, las cuentas atrás"
                         u" no cronometran ningún problema."},
};

static_assert(everyRowTranslated(ProblemDialogTextTable),
              "every text of the dialog needs its English and Spanish");
static_assert(everyTargetOnce(ProblemDialogTextTable), "each text of the dialog has one row");

} // namespace

QList<TextOf<ProblemDialogText>> problemDialogTexts(int LanguageFlag)
{
    return textsOf(ProblemDialogTextTable, LanguageFlag);
}

} // namespace tavesko
