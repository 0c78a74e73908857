/*
 * Runs a check of the proposal: refusals first, then the word comparison, the reveal and the
 * recount, ending in a new snapshot or a return to the old one.
 */
#include "verifier_proposition.h"

#include <algorithm>

#include "catalogue.h"
#include "recompter_lettres.h"
#include "verifier_mots.h"

namespace vorel {

namespace {

void revenir_a_l_instantane(etat_partie& etat) {
    etat.soluce = etat.instantane.soluce;
    etat.lettres_restantes = etat.instantane.lettres_restantes;
    etat.lettres_trouvees = etat.instantane.lettres_trouvees;
    etat.lettres = etat.instantane.lettres;
    etat.erreur_mots = false;
}

}  // namespace

resultat_verification verifier_proposition(etat_partie& etat) {
    if (etat.soluce.empty()) return {message_partie_non_initialisee};
    if (etat.propal.empty()) return {message_proposition_absente};
    if (etat.propal.size() > taille_maximale) return {message_taille_depassee};

    // May shorten etat.propal by removing spaces after apostrophes, so it has to run before the
    // lengths and characters are compared.
    const bool ecart = verifier_mots(etat);

    // Where a reference edited after initialisation has no character left,
    // nothing is revealed and the found text keeps its character.
    const std::size_t comparables = std::min({etat.soluce.size(), etat.ref.size(), etat.propal.size()});
    int trouvees = 0;
    for (std::size_t i = 0; i < comparables; ++i) {
        if (etat.soluce[i] == U'*' && etat.propal[i] == etat.ref[i]) {
            etat.soluce[i] = etat.ref[i];
            ++trouvees;
        }
    }
    etat.lettres_trouvees = trouvees;
    recompter_lettres(etat);

    // After a mismatch the letters revealed above are hidden again, and the roll-back also clears
    // the flag, because verifier_mots sets it but does not reset it.
    if (etat.erreur_mots) {
        revenir_a_l_instantane(etat);
    } else {
        prendre_instantane(etat);
    }
    return {std::nullopt, ecart};
}

}  // namespace vorel
