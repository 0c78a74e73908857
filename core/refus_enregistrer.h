#pragma once

#include <optional>

#include "etat_partie.h"
#include "message.h"

namespace vorel {

// Whether "Enregistrer" may write the game: not without a reference text,
// which the next start would restore as an empty puzzle. The refusal to show.
std::optional<message> refus_enregistrer(const etat_partie& etat);

}  // namespace vorel
