#include "bilan_forum.h"

#include <algorithm>

#include "bbcode.h"
#include "core/catalogue.h"

namespace vorel {

namespace {

struct total_joueur {
    texte joueur;
    long long lettres = 0;
};

}  // namespace

texte bilan_forum(const journal& j) {
    using namespace bbcode;
    texte bilan = gras(textes_forum::titre_bilan) + fin_ligne;
    std::vector<total_joueur> totaux;
    for (const entree_journal& e : j) {
        const long long nombre = static_cast<long long>(e.lettres_revelees.size());
        bilan += en_chiffres(e.numero) + U". " + (e.joueur.empty() ? texte(textes_forum::joueur_sans_nom) : e.joueur) +
                 U" : " + compte_rouge(nombre) + textes_forum::lettres_joueur;
        if (nombre > 0) {
            // Appended in two steps: g++ 12 at -O3 takes U" " + text for an overlapping copy (-Wrestrict).
            bilan += U' ';
            bilan += chasse_fixe(e.lettres_revelees);
        }
        bilan += fin_ligne;
        if (e.joueur.empty()) continue;
        auto t = std::find_if(totaux.begin(), totaux.end(),
                              [&](const total_joueur& x) { return x.joueur == e.joueur; });
        if (t == totaux.end()) totaux.push_back({e.joueur, nombre});
        else t->lettres += nombre;
    }
    if (totaux.empty()) return bilan;

    std::stable_sort(totaux.begin(), totaux.end(),
                     [](const total_joueur& a, const total_joueur& b) { return a.lettres > b.lettres; });
    bilan += fin_ligne;
    bilan += gras(textes_forum::titre_totaux) + fin_ligne;
    for (const total_joueur& t : totaux) bilan += t.joueur + U" : " + compte_rouge(t.lettres) + fin_ligne;
    return bilan;
}

}  // namespace vorel
