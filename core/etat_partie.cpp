#include "etat_partie.h"

#include "proposition.h"

namespace vorel {

void prendre_instantane(etat_partie& etat) {
    etat.instantane = {etat.soluce, etat.lettres, etat.lettres_trouvees, etat.lettres_restantes};
}

void vider_partie(etat_partie& etat) {
    etat.soluce.clear();
    etat.lettres.clear();
    // Goes through remplacer_proposition so that emptying a non-empty proposal also clears
    // marque_enregistre.
    remplacer_proposition(etat, {});
    etat.lettres_restantes = 0;
    remettre_compteurs(etat.compteurs);
}

void remettre_compteurs(compteurs_lettres& compteurs) { compteurs.fill(0); }

}  // namespace vorel
