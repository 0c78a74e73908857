/*
 * Builds the post from its arguments alone, choosing between a game in progress and a finished
 * one.
 */
#include "message_forum.h"

#include "bbcode.h"
#include "core/catalogue.h"

namespace vorel {

texte message_forum(const texte& soluce, int lettres_trouvees, int lettres_restantes,
                    const texte& lettres) {
    using namespace bbcode;
    texte message = chasse_fixe(U"[size=5]" + soluce + U"[/size]") + fin_ligne;
    // The hidden count alone decides: at 0, neither lettres_trouvees nor lettres is used.
    if (lettres_restantes != 0) {
        message += remplir(textes_forum::lettres_trouvees, {compte_rouge(lettres_trouvees)}) + fin_ligne;
        message += remplir(textes_forum::lettres_a_placer, {compte_rouge(lettres_restantes)}) + fin_ligne;
        message += chasse_fixe(U"[size=5][color=#4132F5]" + lettres + U"[/color][/size]") + fin_ligne;
    } else {
        // This empty line separates the found text from the congratulation.
        message += fin_ligne;
        message += rouge_gras(textes_forum::bravo);
        message += fin_ligne;
    }
    return message;
}

}  // namespace vorel
