#pragma once

#include "texte.h"

namespace vorel {

// A character's capital by the one-to-one Unicode mapping; a character whose
// capital is not a single character stays as it is.
char32_t majuscule_unicode(char32_t c);
inline char32_t majuscule(char32_t c) {
    if (c >= U'a' && c <= U'z') return c - U'a' + U'A';
    return c < 0x80 ? c : majuscule_unicode(c);  // Qt's tables for the rest only
}

texte mettre_en_majuscules(texte t);

// Removes the spaces (U+0020 only) at the end, then at the start.
texte rogner_espaces(texte t);

// Every CR and LF becomes "µ", then each pair "µµ" from the left becomes
// one space: CR LF gives one space, a lone CR or LF stays as "µ".
texte remplacer_sauts_de_ligne(const texte& t);

// Every run of two or more spaces becomes one space.
texte reduire_espaces(texte t);

// Every backslash becomes "?".
texte remplacer_barres_obliques(texte t);

}  // namespace vorel
