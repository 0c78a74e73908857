#pragma once

#include "core/texte.h"

namespace vorel {

// At start-up, the box that offers the recovery copy named `nom_copie`,
// which holds something else than the game file: whether the user answered
// Yes, to take it back.
bool proposer_reprise(const texte& nom_copie);

}  // namespace vorel
