#include "bilan_forum.h"

#include <algorithm>
#include <string>

namespace vorel {

namespace {

// The recap's own words, together.
constexpr char32_t titre_bilan[] = U"[b]Bilan des vérifications[/b]";
constexpr char32_t titre_totaux[] = U"[b]Lettres trouvées par joueur[/b]";
constexpr char32_t joueur_sans_nom[] = U"(sans nom)";
constexpr char32_t fin_ligne[] = U"\r\n";

texte en_chiffres(long long nombre) {
    const std::string chiffres = std::to_string(nombre);
    return texte(chiffres.begin(), chiffres.end());
}

texte compte_rouge(long long nombre) {
    return U"[b][color=#FF0000]" + en_chiffres(nombre) + U"[/color][/b]";
}

struct total_joueur {
    texte joueur;
    long long lettres = 0;
};

}  // namespace

texte bilan_forum(const journal& j) {
    texte bilan = texte(titre_bilan) + fin_ligne;
    std::vector<total_joueur> totaux;
    for (const entree_journal& e : j) {
        const long long nombre = static_cast<long long>(e.lettres_revelees.size());
        bilan += en_chiffres(e.numero) + U". " + (e.joueur.empty() ? texte(joueur_sans_nom) : e.joueur) +
                 U" : " + compte_rouge(nombre) + U" lettre(s)";
        if (nombre > 0) bilan += U" [font=Courier New]" + e.lettres_revelees + U"[/font]";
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
    bilan += texte(titre_totaux) + fin_ligne;
    for (const total_joueur& t : totaux) bilan += t.joueur + U" : " + compte_rouge(t.lettres) + fin_ligne;
    return bilan;
}

}  // namespace vorel
