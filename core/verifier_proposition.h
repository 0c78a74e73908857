#pragma once

#include <optional>

#include "etat_partie.h"
#include "message.h"

namespace vorel {

struct resultat_verification {
    std::optional<message> refus;  // the pass refused to run; nothing changed
    bool ecart_trouve = false;     // the word check found a mismatch: show etat.ecart_mots
};

// The "Générer" operation: word check, reveal of the well-placed letters,
// recount, then a new snapshot, or the roll-back to the snapshot when the
// words did not line up.
resultat_verification verifier_proposition(etat_partie& etat);

}  // namespace vorel
