#include "recompter_lettres.h"

namespace vorel {

void recompter_lettres(etat_partie& etat) {
    pointage_lettres pointage = compter_lettres(etat.ref);
    int caches = 0;
    for (const char32_t c : etat.soluce) {
        if (c == U'*') {
            ++caches;
        } else {
            --pointage[case_pointage(c)];
        }
    }
    etat.compteurs = sans_case_hors_alphabet(pointage);
    etat.lettres = lister_lettres(etat.compteurs, ordre_recompte);
    // From the "*" alone: a "*" of the reference's own counts without a group.
    etat.lettres_restantes = caches;
}

}  // namespace vorel
