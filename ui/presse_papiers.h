#pragma once

#include "core/texte.h"

namespace vorel {

// Empties the clipboard, then puts `t` on it as plain text, exactly: the
// forum wants its CR LF line ends.
void copier_texte(const texte& t);

}  // namespace vorel
