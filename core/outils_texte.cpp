#include "outils_texte.h"

#include <QChar>
#include <algorithm>

namespace vorel {

namespace {
constexpr char32_t marqueur = U'µ';  // stands for each line-break character while pairing
}

texte mettre_en_majuscules(texte t) {
    // QChar's simple mapping is one-to-one: ß and the like stay as they are.
    for (char32_t& c : t) c = QChar::toUpper(c);
    return t;
}

texte rogner_espaces(const texte& t) {
    const auto fin = t.find_last_not_of(U' ');
    if (fin == texte::npos) return {};
    const auto debut = t.find_first_not_of(U' ');
    return t.substr(debut, fin - debut + 1);
}

texte remplacer_sauts_de_ligne(const texte& t) {
    const auto est_marqueur = [](char32_t c) { return c == U'\r' || c == U'\n' || c == marqueur; };
    texte resultat;
    resultat.reserve(t.size());
    for (std::size_t i = 0; i < t.size(); ++i) {
        if (!est_marqueur(t[i])) {
            resultat.push_back(t[i]);
        } else if (i + 1 < t.size() && est_marqueur(t[i + 1])) {
            resultat.push_back(U' ');
            ++i;
        } else {
            resultat.push_back(marqueur);
        }
    }
    return resultat;
}

texte reduire_espaces(const texte& t) {
    texte resultat;
    resultat.reserve(t.size());
    std::unique_copy(t.begin(), t.end(), std::back_inserter(resultat),
                     [](char32_t a, char32_t b) { return a == U' ' && b == U' '; });
    return resultat;
}

texte remplacer_barres_obliques(texte t) {
    std::replace(t.begin(), t.end(), U'\\', U'?');
    return t;
}

}  // namespace vorel
