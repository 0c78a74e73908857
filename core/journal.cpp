#include "journal.h"

#include <algorithm>

namespace vorel {

void journal_modifie(etat_partie& etat) { etat.marque_enregistre = false; }

etat_verification lire_verification(const etat_partie& etat) {
    return {etat.soluce,           etat.propal,     etat.lettres,     etat.lettres_trouvees,
            etat.lettres_restantes, etat.instantane, etat.erreur_mots, etat.compteurs};
}

void remettre_verification(etat_partie& etat, const etat_verification& v) {
    etat.soluce = v.soluce;
    etat.propal = v.propal;
    etat.lettres = v.lettres;
    etat.lettres_trouvees = v.lettres_trouvees;
    etat.lettres_restantes = v.lettres_restantes;
    etat.instantane = v.instantane;
    etat.erreur_mots = v.erreur_mots;
    etat.compteurs = v.compteurs;
    journal_modifie(etat);
}

texte lettres_revelees(const texte& soluce_avant, const texte& soluce_apres) {
    texte revelees;
    const std::size_t n = std::min(soluce_avant.size(), soluce_apres.size());
    for (std::size_t i = 0; i < n; ++i)
        if (soluce_avant[i] == U'*' && soluce_apres[i] != U'*') revelees += soluce_apres[i];
    return revelees;
}

entree_journal noter_verification(const journal& j, const etat_verification& avant,
                                  const etat_partie& apres, texte heure) {
    return {j.empty() ? 1 : j.back().numero + 1,
            std::move(heure),
            apres.propal,
            lettres_revelees(avant.soluce, apres.soluce),
            apres.soluce,
            apres.lettres_trouvees,
            apres.lettres_restantes,
            {}};
}

}  // namespace vorel
