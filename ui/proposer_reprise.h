#pragma once

#include <optional>

#include "core/etat_partie.h"
#include "core/journal.h"
#include "store/base_partie.h"
#include "store/copie_recuperation.h"

namespace vorel {

// At start-up, with the game restored from `base` into `etat` and its
// journal `journal_enregistre`: a recovery copy that holds something else
// than the game file is offered in a box; Yes gives what it holds, for the
// game to take back; No removes the copy and the saved game opens.
std::optional<partie_gardee> proposer_reprise(const base_partie& base, const journal& journal_enregistre,
                                              const etat_partie& etat);

}  // namespace vorel
