#include "verification_faite.h"

namespace vorel {

verification_jouee jouer_verification(etat_partie& etat) {
    etat_verification avant = etat;
    verification_jouee jouee{verifier_proposition(etat), std::nullopt};
    if (!jouee.resultat.refus && !jouee.resultat.ecart_trouve)
        jouee.faite = verification_faite{std::move(avant), etat.instantane, etat.compteurs, etat.propal};
    return jouee;
}

void defaire_verification(etat_partie& etat, const verification_faite& v) {
    static_cast<etat_verification&>(etat) = v.avant;
    etat.propal = v.proposition;
    partie_modifiee(etat);
}

void refaire_verification(etat_partie& etat, const verification_faite& v) {
    const instantane& apres = v.apres;
    static_cast<etat_verification&>(etat) = {apres.soluce,           apres.lettres, apres.lettres_trouvees,
                                             apres.lettres_restantes, apres,         false,
                                             v.compteurs_apres};
    etat.propal = v.proposition;
    partie_modifiee(etat);
}

}  // namespace vorel
