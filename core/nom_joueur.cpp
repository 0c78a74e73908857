#include "nom_joueur.h"

#include <QChar>

#include "outils_texte.h"

namespace vorel {

namespace {

bool est_blanc(char32_t c) { return QChar::isSpace(c); }

}  // namespace

texte nom_joueur(const texte& nom) {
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

}  // namespace vorel
