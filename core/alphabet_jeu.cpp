#include "alphabet_jeu.h"

namespace vorel {

pointage_lettres compter_lettres(const texte& t) {
    pointage_lettres pointage{};
    for (const char32_t c : t) ++pointage[case_pointage(c)];
    return pointage;
}

texte lister_lettres(const compteurs_lettres& compteurs, const ordre_lettres& ordre) {
    texte liste;
    for (const char32_t lettre : ordre) {
        // A negative counter (a reference edited after initialisation) lists nothing.
        const int nombre = compteurs[*indice_lettre(lettre)];
        if (nombre <= 0) continue;
        liste.append(static_cast<std::size_t>(nombre), lettre);
        liste.push_back(U' ');
    }
    return liste;
}

}  // namespace vorel
