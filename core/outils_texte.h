#pragma once

#include "texte.h"

namespace vorel {

// Each character to its capital by the one-to-one Unicode mapping; a
// character whose capital is not a single character stays as it is.
texte mettre_en_majuscules(texte t);

// Removes the spaces (U+0020 only) at the end, then at the start.
texte rogner_espaces(const texte& t);

// Every CR and LF becomes "µ", then each pair "µµ" from the left becomes
// one space: CR LF gives one space, a lone CR or LF stays as "µ".
texte remplacer_sauts_de_ligne(const texte& t);

// Every run of two or more spaces becomes one space.
texte reduire_espaces(const texte& t);

// Every backslash becomes "?".
texte remplacer_barres_obliques(texte t);

}  // namespace vorel
