#include "proposition.h"

#include "outils_texte.h"

namespace vorel {

namespace {

// A "?" glued between two non-space characters (or ending the text right after
// one) goes. The character that moves into its place is not examined again,
// so of two glued "?" the second stays; a "?" in first position is never examined.
texte supprimer_points_interrogation_colles(const texte& t) {
    if (t.empty()) return t;
    texte resultat;
    resultat.reserve(t.size());
    resultat.push_back(t[0]);
    for (std::size_t j = 1; j < t.size(); ++j) {
        const bool colle = t[j] == U'?' && resultat.back() != U' ' &&
                           (j + 1 == t.size() || t[j + 1] != U' ');
        if (!colle) {
            resultat.push_back(t[j]);
        } else if (j + 1 < t.size()) {
            resultat.push_back(t[++j]);  // moved into the removed place: not examined
        }
    }
    return resultat;
}

}  // namespace

texte normaliser_proposition(const texte& propal) {
    if (propal.empty()) return propal;
    texte t = rogner_espaces(mettre_en_majuscules(supprimer_points_interrogation_colles(propal)));
    t = reduire_espaces(remplacer_sauts_de_ligne(t));
    // Again after the backslashes, for the markers of lone line breaks.
    return mettre_en_majuscules(remplacer_barres_obliques(std::move(t)));
}

texte coller_proposition(const texte& propal, bool bouton_droit,
                         const std::function<texte()>& lire_presse_papiers) {
    return remplacer_barres_obliques(bouton_droit && propal.empty() ? lire_presse_papiers() : propal);
}

void remplacer_proposition(etat_partie& etat, texte nouvelle) {
    if (nouvelle == etat.propal) return;
    etat.propal = std::move(nouvelle);
}

}  // namespace vorel
