#include "initialiser_partie.h"

#include <numeric>

#include "messages.h"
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
    etat.soluce.resize(etat.ref.size());
    for (std::size_t i = 0; i < etat.ref.size(); ++i) {
        const char32_t c = etat.ref[i];
        // Chosen without a branch: letters and other characters alternate unpredictably.
        const char32_t lettre = 0u - static_cast<char32_t>(est_lettre_jouable(c));
        etat.soluce[i] = (U'*' & lettre) | (c & ~lettre);
    }
    etat.compteurs = sans_case_hors_alphabet(compter_lettres(etat.ref));
    etat.lettres = lister_lettres(etat.compteurs, ordre_initialisation);
    etat.lettres_restantes = std::accumulate(etat.compteurs.begin(), etat.compteurs.end(), 0);

    prendre_instantane(etat);
    return std::nullopt;
}

}  // namespace vorel
