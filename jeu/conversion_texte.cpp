/*
 * Carries text between an area and the game, and finds where game characters lie in the area's
 * document, by walking both counts together.
 */
#include "conversion_texte.h"

namespace vorel {

texte lire_zone(const QString& texte_boite) {
    texte resultat;
    const texte brut = depuis_qstring(texte_boite);
    resultat.reserve(brut.size());
    for (char32_t c : brut) {
        if (c == U'\n') resultat.push_back(U'\r');
        resultat.push_back(c);
    }
    return resultat;
}

QString ecrire_zone(const texte& t) {
    texte resultat;
    resultat.reserve(t.size());
    for (std::size_t i = 0; i < t.size(); ++i) {
        // Only a CR right before an LF is dropped; a lone CR stays.
        if (t[i] == U'\r' && i + 1 < t.size() && t[i + 1] == U'\n') continue;
        resultat.push_back(t[i]);
    }
    return vers_qstring(resultat);
}

plage_document plage_dans_document(const QString& texte_boite, int debut, int longueur) {
    plage_document plage{-1, -1};
    const int premier = debut - 1;  // game positions from 0
    const int dernier = premier + longueur;
    int jeu = 0;
    int doc = 0;
    while (doc < texte_boite.size()) {
        // In "a\nb", debut 2 and longueur 2 give premier 1 and dernier 3: the break takes jeu from
        // 1 to 3, so the range is [1, 2).
        if (jeu >= premier && plage.debut < 0) plage.debut = doc;
        if (jeu >= dernier) break;
        const QChar c = texte_boite.at(doc);
        jeu += c == u'\n' ? 2 : 1;
        doc += c.isHighSurrogate() && doc + 1 < texte_boite.size() ? 2 : 1;
    }
    if (plage.debut < 0) plage.debut = doc;
    plage.fin = doc;
    return plage;
}

}  // namespace vorel
