/*
 * Counts playable letters and writes them back as grouped runs; the counters stay indexed by
 * indice_lettre, whatever order lists them.
 */
#include "alphabet_jeu.h"


namespace vorel {

compteurs_lettres compter_lettres(const texte& t) {
    compteurs_lettres compteurs{};
    for (const char32_t c : t) {
        if (const auto i = indice_lettre(c)) ++compteurs[*i];
    }
    return compteurs;
}

texte lister_lettres(const compteurs_lettres& compteurs, const ordre_lettres& ordre) {
    texte liste;
    // Each character of `ordre` must be playable, since its rank is dereferenced unchecked.
    for (const char32_t lettre : ordre) {
        // A negative counter (a reference edited after initialisation) lists nothing.
        const int nombre = compteurs[*indice_lettre(lettre)];
        if (nombre <= 0) continue;
        liste.append(static_cast<std::size_t>(nombre), lettre);
        liste.push_back(U' ');
    }
    return liste;
}

// "BAB, É" gives "A BB É", then the joining space, then ", ".
texte grouper_lettres(const texte& t) {
    texte groupees = lister_lettres(compter_lettres(t), ordre_recompte);
    // The last run's space goes; pop_back needs a non-empty text.
    if (!groupees.empty()) groupees.pop_back();
    texte autres;
    for (const char32_t c : t)
        if (!est_lettre_jouable(c)) autres += c;
    if (!autres.empty() && !groupees.empty()) groupees += U' ';
    return groupees + autres;
}

}  // namespace vorel
