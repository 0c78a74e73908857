#include "alphabet_jeu.h"

#include <algorithm>

namespace vorel {

const ordre_lettres ordre_initialisation{
    U'A', U'B', U'C', U'D', U'E', U'F', U'G', U'H', U'I', U'J', U'K', U'L', U'M', U'N',
    U'O', U'P', U'Q', U'R', U'S', U'T', U'U', U'V', U'W', U'X', U'Y', U'Z', U'À', U'Â',
    U'Ç', U'É', U'È', U'Ê', U'Ù', U'Û', U'Œ', U'Ô', U'Î', U'Ä', U'Ë', U'Ï', U'Ö', U'Ü'};

const ordre_lettres ordre_recompte{
    U'A', U'B', U'C', U'D', U'E', U'F', U'G', U'H', U'I', U'J', U'K', U'L', U'M', U'N',
    U'O', U'P', U'Q', U'R', U'S', U'T', U'U', U'V', U'W', U'X', U'Y', U'Z', U'À', U'Ç',
    U'Ù', U'É', U'Û', U'Â', U'Ê', U'È', U'Œ', U'Ô', U'Î', U'Ä', U'Ë', U'Ï', U'Ö', U'Ü'};

std::optional<std::size_t> indice_lettre(char32_t c) {
    if (c >= U'A' && c <= U'Z') return static_cast<std::size_t>(c - U'A');
    const auto accentuees = std::next(ordre_initialisation.begin(), 26);
    const auto trouvee = std::find(accentuees, ordre_initialisation.end(), c);
    if (trouvee == ordre_initialisation.end()) return std::nullopt;
    return static_cast<std::size_t>(trouvee - ordre_initialisation.begin());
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
