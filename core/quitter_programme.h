#pragma once

#include "etat_partie.h"
#include "message.h"

namespace vorel {

enum class suite_quitter {
    fermer_et_quitter, // the game is saved: close the store and end at once
    demander,          // show `message` (Yes/No); Yes ends at once, No goes on
};

struct decision_quitter {
    suite_quitter suite;
    message message_a_montrer;  // empty for fermer_et_quitter
};

// `enregistree`: the saved marker, set by a save of this run and emptied by
// any change since.
decision_quitter quitter_programme(const etat_partie& etat, bool enregistree);

}  // namespace vorel
