/*
 * Writes the post in a single pass over the journal, one line a check, while adding up the letters
 * of each named player; the sorted totals follow. The map holds positions in the list of totals
 * rather than pointers, so they stay good as the list grows.
 */
#include "bilan_forum.h"

#include <algorithm>
#include <unordered_map>

#include "bbcode.h"
#include "core/alphabet_jeu.h"
#include "core/catalogue.h"
#include "core/nom_joueur.h"

namespace vorel {

namespace {

struct total_joueur {
    texte nom;  // the first spelling
    long long lettres = 0;
};

texte compte_lettres(long long nombre) { return remplir(compte_de_lettres(nombre), {bbcode::compte_rouge(nombre)}); }

}  // namespace

texte bilan_forum(const journal& j) {
    using namespace bbcode;
    texte bilan = gras(textes_forum::titre_bilan) + fin_ligne;
    // In the order of each player's first check, found by key.
    std::vector<total_joueur> totaux;
    std::unordered_map<texte, std::size_t> rang_par_cle;
    for (const entree_journal& e : j) {
        const long long nombre = static_cast<long long>(e.lettres_revelees.longueur());
        const texte nom = nom_joueur(e.joueur);
        bilan += en_chiffres(e.numero) + U". " + (nom.empty() ? texte(textes_forum::joueur_sans_nom) : sans_balise(nom)) +
                 U" : " + compte_lettres(nombre);
        // A check that revealed nothing ends at its count, without an empty font tag.
        if (nombre > 0) {
            // Appended in two steps: g++ 12 at -O3 takes U" " + text for an overlapping copy (-Wrestrict).
            bilan += U' ';
            bilan += chasse_fixe(grouper_lettres(e.lettres_revelees));
        }
        bilan += fin_ligne;
        // A check without a name keeps its line but enters no total.
        if (nom.empty()) continue;
        // The size is the position a new total will take. Ana 3, Bob 5, then "ana" 2 give Ana
        // position 0 and Bob 1, and the third check adds to 0: 5 each.
        const auto [rang, nouveau] = rang_par_cle.try_emplace(cle_joueur(nom), totaux.size());
        if (nouveau) totaux.push_back({nom, nombre});
        else totaux[rang->second].lettres += nombre;
    }
    if (totaux.empty()) return bilan;

    // Stable, so that in this tie Ana, checked first, stays ahead of Bob.
    std::stable_sort(totaux.begin(), totaux.end(),
                     [](const total_joueur& a, const total_joueur& b) { return a.lettres > b.lettres; });
    bilan += fin_ligne;
    bilan += gras(textes_forum::titre_totaux) + fin_ligne;
    for (const total_joueur& t : totaux) bilan += sans_balise(t.nom) + U" : " + compte_lettres(t.lettres) + fin_ligne;
    return bilan;
}

}  // namespace vorel
