#include "recompter_lettres.h"

namespace vorel {

void recompter_lettres(etat_partie& etat) {
    remettre_compteurs(etat.compteurs);
    for (const char32_t c : etat.ref) {
        if (const auto indice = indice_lettre(c)) ++etat.compteurs[*indice];
    }
    int caches = 0;
    for (const char32_t c : etat.soluce) {
        if (c == U'*') {
            ++caches;
        } else if (const auto indice = indice_lettre(c)) {
            --etat.compteurs[*indice];
        }
    }
    etat.lettres = lister_lettres(etat.compteurs, ordre_recompte);
    // From the "*" alone: a "*" of the reference's own counts without a group.
    etat.lettres_restantes = caches;
}

}  // namespace vorel
