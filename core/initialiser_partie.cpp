#include "initialiser_partie.h"

#include "messages.h"
#include "outils_texte.h"

namespace vorel {

std::optional<message> initialiser_partie(etat_partie& etat) {
    if (etat.ref.empty()) return message_reference_absente;
    // Counted before the spaces are collapsed: 601 characters are refused
    // even when collapsing would bring them under the limit.
    if (etat.ref.size() > taille_maximale) return message_taille_depassee;

    vider_partie(etat);
    etat.ref = reduire_espaces(etat.ref);

    etat.soluce.reserve(etat.ref.size());
    for (const char32_t c : etat.ref) {
        if (const auto indice = indice_lettre(c)) {
            etat.soluce.push_back(U'*');
            ++etat.compteurs[*indice];
            ++etat.lettres_restantes;
        } else {
            etat.soluce.push_back(c);
        }
    }
    etat.lettres = lister_lettres(etat.compteurs, ordre_initialisation);

    prendre_instantane(etat);
    return std::nullopt;
}

}  // namespace vorel
