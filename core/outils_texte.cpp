#include "outils_texte.h"

#include <QChar>
#include <algorithm>

namespace vorel {

char32_t majuscule_hors_ascii(char32_t c) {
    // QChar's simple mapping is one-to-one: ß and the like stay as they are.
    return QChar::toUpper(c);
}

texte mettre_en_majuscules(texte t) {
    for (char32_t& c : t) c = majuscule(c);
    return t;
}

texte rogner_espaces(texte t) {
    const auto fin = t.find_last_not_of(U' ');
    if (fin == texte::npos) return {};
    t.erase(fin + 1);
    t.erase(0, t.find_first_not_of(U' '));
    return t;
}

texte remplacer_sauts_de_ligne(const texte& t) {
    texte resultat;
    resultat.reserve(t.size());
    remplacer_sauts_de_ligne(t, [&](char32_t c) { resultat.push_back(c); });
    return resultat;
}

texte reduire_espaces(texte t) {
    // Both tests always made: spaces come too irregularly for a branch to guess.
    const auto deux_espaces = [](char32_t a, char32_t b) { return (a == U' ') & (b == U' '); };
    t.erase(std::unique(t.begin(), t.end(), deux_espaces), t.end());
    return t;
}

texte remplacer_barres_obliques(texte t) {
    std::replace(t.begin(), t.end(), U'\\', U'?');
    return t;
}

}  // namespace vorel
