#pragma once

#include "texte.h"

namespace vorel {

char32_t majuscule_hors_ascii(char32_t c);

// A character's capital by the one-to-one Unicode mapping; a character whose
// capital is not a single character stays as it is.
inline char32_t majuscule(char32_t c) {
    // Most characters are ASCII: spare them the call into Qt's tables.
    if (c >= 0x80) return majuscule_hors_ascii(c);
    return c - U'a' < 26u ? c - (U'a' - U'A') : c;
}

texte mettre_en_majuscules(texte t);

// Removes the spaces (U+0020 only) at the end, then at the start.
texte rogner_espaces(texte t);

// Every CR and LF becomes "µ", then each pair "µµ" from the left becomes
// one space: CR LF gives one space, a lone CR or LF stays as "µ". Hands each
// character of the result to `ecrire`, so that later steps can follow in the same pass.
template <typename Ecrire>
void remplacer_sauts_de_ligne(const texte& t, Ecrire&& ecrire) {
    constexpr char32_t marqueur = U'µ';
    const auto est_marqueur = [](char32_t c) { return c == U'\r' || c == U'\n' || c == marqueur; };
    for (std::size_t i = 0; i < t.size(); ++i) {
        if (!est_marqueur(t[i])) {
            ecrire(t[i]);
        } else if (i + 1 < t.size() && est_marqueur(t[i + 1])) {
            ecrire(U' ');
            ++i;
        } else {
            ecrire(marqueur);
        }
    }
}

texte remplacer_sauts_de_ligne(const texte& t);

// Every run of two or more spaces becomes one space.
texte reduire_espaces(texte t);

// Every backslash becomes "?".
texte remplacer_barres_obliques(texte t);

}  // namespace vorel
