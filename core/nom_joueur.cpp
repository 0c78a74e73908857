#include "nom_joueur.h"

#include <unordered_set>

#include <QChar>

#include "outils_texte.h"

namespace vorel {

namespace {

bool est_blanc(char32_t c) { return QChar::isSpace(c); }

bool coupe_ou_retourne(char32_t c) {
    if ((c >= U'\u202A' && c <= U'\u202E') || (c >= U'\u2066' && c <= U'\u2069')) return true;
    const QChar::Category genre = QChar::category(c);
    return genre == QChar::Other_Control || genre == QChar::Separator_Line || genre == QChar::Separator_Paragraph;
}

}  // namespace

texte nom_sur_une_ligne(texte nom) {
    for (char32_t& c : nom)
        if (coupe_ou_retourne(c)) c = U' ';
    return nom;
}

texte nom_joueur(const texte& brut) {
    const texte nom = nom_sur_une_ligne(brut);
    std::size_t debut = 0;
    std::size_t fin = nom.size();
    while (debut < fin && est_blanc(nom[debut])) ++debut;
    while (fin > debut && est_blanc(nom[fin - 1])) --fin;
    return nom.substr(debut, fin - debut);
}

texte cle_joueur(const texte& nom) {
    texte cle;
    bool blanc = false;
    for (const char32_t c : nom_joueur(nom)) {
        // White space is only remembered here and written before the next other character, so a
        // tab and two spaces give one space.
        if (est_blanc(c)) {
            blanc = true;
            continue;
        }
        if (blanc) cle += U' ';
        blanc = false;
        cle += majuscule(c);
    }
    return cle;
}

std::vector<texte> noms_joueurs(const journal& j) {
    std::vector<texte> noms;
    std::unordered_set<texte> vus;
    for (const entree_journal& e : j) {
        texte nom = nom_joueur(e.joueur);
        // Entries without a name are skipped; insert reports false for a key already seen, so the
        // first spelling stays.
        if (!nom.empty() && vus.insert(cle_joueur(nom)).second) noms.push_back(std::move(nom));
    }
    return noms;
}

}  // namespace vorel
