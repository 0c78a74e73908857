#include "recompter_lettres.h"

namespace vorel {

void recompter_lettres(etat_partie& etat) {
    compteurs_lettres compteurs = compter_lettres(etat.ref);
    int caches = 0;
    for (const char32_t c : etat.soluce) {
        if (c == U'*') {
            ++caches;
        } else if (const auto i = indice_lettre(c)) {
            --compteurs[*i];
        }
    }
    etat.compteurs = compteurs;
    etat.lettres = lister_lettres(etat.compteurs, ordre_recompte);
    // From the "*" alone: a "*" of the reference's own counts without a group.
    etat.lettres_restantes = caches;
}

}  // namespace vorel
