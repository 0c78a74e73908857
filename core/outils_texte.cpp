/*
 * Character and text conversions for the game's clean-up steps; those that take a text by value
 * edit that copy and return it.
 */
#include "outils_texte.h"

#include <QChar>
#include <algorithm>

namespace vorel {

char32_t majuscule_unicode(char32_t c) {
    // QChar's simple mapping is one-to-one: ß and the like stay as they are.
    return QChar::toUpper(c);
}

texte mettre_en_majuscules(texte t) {
    for (char32_t& c : t) c = majuscule(c);
    return t;
}

texte rogner_espaces(texte t) {
    const auto fin = t.find_last_not_of(U' ');
    // A text of spaces alone ends here, so the search for the first other character below always
    // finds one.
    if (fin == texte::npos) return {};
    t.erase(fin + 1);
    t.erase(0, t.find_first_not_of(U' '));
    return t;
}

texte remplacer_sauts_de_ligne(const texte& t) {
    constexpr char32_t marqueur = U'µ';
    // A "µ" already in the text counts as a marker too, so two in a row also become one space.
    const auto est_marqueur = [](char32_t c) { return c == U'\r' || c == U'\n' || c == marqueur; };
    texte resultat;
    for (std::size_t i = 0; i < t.size(); ++i) {
        if (!est_marqueur(t[i])) {
            resultat.push_back(t[i]);
        } else if (i + 1 < t.size() && est_marqueur(t[i + 1])) {
            resultat.push_back(U' ');
            // Skips the second marker of the pair: CR LF LF before a letter gives a space, then
            // "µ".
            ++i;
        } else {
            resultat.push_back(marqueur);
        }
    }
    return resultat;
}

texte reduire_espaces(texte t) {
    const auto deux_espaces = [](char32_t a, char32_t b) { return a == U' ' && b == U' '; };
    t.erase(std::unique(t.begin(), t.end(), deux_espaces), t.end());
    return t;
}

texte remplacer_barres_obliques(texte t) {
    std::replace(t.begin(), t.end(), U'\\', U'?');
    return t;
}

}  // namespace vorel
