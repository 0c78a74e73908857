#pragma once

#include "texte.h"

namespace vorel {

// The reference text as the game expects it when its area loses the focus:
// upper-cased, trimmed of spaces, line breaks turned into spaces.
texte nettoyer_reference(const texte& ref);

}  // namespace vorel
