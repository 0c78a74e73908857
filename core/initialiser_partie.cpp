#include "initialiser_partie.h"

#include <numeric>

#include "catalogue.h"
#include "outils_texte.h"

namespace vorel {

std::optional<message> initialiser_partie(etat_partie& etat) {
    if (etat.ref.empty()) return message_reference_absente;
    // Counted before the spaces are collapsed: 601 characters are refused
    // even when collapsing would bring them under the limit.
    if (etat.ref.size() > taille_maximale) return message_taille_depassee;

    vider_partie(etat);
    etat.ref = reduire_espaces(std::move(etat.ref));

    // Each playable letter hidden behind "*"; every other character copied.
    for (const char32_t c : etat.ref) etat.soluce.push_back(est_lettre_jouable(c) ? U'*' : c);
    etat.compteurs = compter_lettres(etat.ref);
    etat.lettres = lister_lettres(etat.compteurs, ordre_initialisation);
    etat.lettres_restantes = std::accumulate(etat.compteurs.begin(), etat.compteurs.end(), 0);

    prendre_instantane(etat);
    return std::nullopt;
}

}  // namespace vorel
