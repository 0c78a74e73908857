#pragma once

#include <optional>

#include "etat_partie.h"
#include "message.h"

namespace vorel {

// Turns etat.ref into a new puzzle: collapses its spaces, masks its playable
// letters in soluce, lists them in lettres, counts them, empties the proposal
// and takes a snapshot. Returns the refusal to show, with nothing changed,
// when ref is empty or longer than 600 characters.
std::optional<message> initialiser_partie(etat_partie& etat);

}  // namespace vorel
