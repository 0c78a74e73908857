/*
 * Resets the page's fields directly, except the proposal, which remplacer_proposition replaces
 * with empty text.
 */
#include "effacer_page.h"

#include "proposition.h"

namespace vorel {

void effacer_page(etat_partie& etat) {
    etat.ref.clear();
    etat.soluce.clear();
    remplacer_proposition(etat, {});
    etat.lettres.clear();
    etat.lettres_restantes = 0;
}

}  // namespace vorel
