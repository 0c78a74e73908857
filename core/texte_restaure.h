#pragma once

#include <optional>

#include "texte.h"

namespace vorel {

// What a text area shows of a saved text: the text, or a placeholder when
// it cannot be read or has no value.
texte texte_restaure(std::optional<texte> lu);

}  // namespace vorel
