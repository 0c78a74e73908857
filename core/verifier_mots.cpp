#include "verifier_mots.h"

#include <algorithm>

#include "proposition.h"

namespace vorel {

bool est_caractere_valide(char32_t c) { return caracteres_valides.find(c) != std::u32string_view::npos; }

texte appliquer_regle_apostrophe(const texte& propal) {
    texte resultat;
    resultat.reserve(propal.size());
    for (std::size_t i = 0; i < propal.size(); ++i) {
        resultat.push_back(propal[i]);
        const bool apostrophe = propal[i] == U'\'' || propal[i] == U'’';
        // Only one space goes; the character after it is examined in turn.
        if (apostrophe && i + 1 < propal.size() && propal[i + 1] == U' ') ++i;
    }
    return resultat;
}

namespace {

// The word of `t` that starts at `debut` (from 0), which moves past it; a
// position past the end of the text holds no word character.
texte lire_mot(const texte& t, std::size_t& debut) {
    const std::size_t depart = std::min(debut, t.size());
    while (debut < t.size() && est_caractere_valide(t[debut])) ++debut;
    return t.substr(depart, std::max(debut, depart) - depart);
}

}  // namespace

bool verifier_mots(etat_partie& etat) {
    texte propal = appliquer_regle_apostrophe(etat.propal);
    if (propal.size() != etat.propal.size()) {
        etat.propal = std::move(propal);
        proposition_modifiee(etat);
    }
    const texte& trouve = etat.soluce;
    const texte& propose = etat.propal;
    etat.ecart_mots.mot_trouve.clear();
    etat.ecart_mots.mot_propose.clear();

    // Positions from 0 here; the check ends only when a word would start at the
    // proposal's end exactly, or past the found text's end.
    std::size_t f = 0;
    std::size_t p = 0;
    int numero = 1;
    while (f != propose.size() && f < trouve.size()) {
        texte mot_trouve = lire_mot(trouve, f);
        texte mot_propose = lire_mot(propose, p);
        if (!mot_trouve.empty()) {
            if (mot_propose.size() != mot_trouve.size()) {
                const auto debut = static_cast<int>(p - mot_propose.size()) + 1;
                etat.ecart_mots = {std::move(mot_trouve), std::move(mot_propose), numero, debut};
                etat.erreur_mots = true;
                return true;
            }
            ++numero;
        }
        // Each separator of the found text stands against one character of the proposal.
        ++f;
        ++p;
    }
    return false;
}

}  // namespace vorel
