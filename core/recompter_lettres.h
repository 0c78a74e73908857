#pragma once

#include "etat_partie.h"

namespace vorel {

// Rebuilds the counters, lettres (in ordre_recompte) and the remaining count
// from ref and soluce alone.
void recompter_lettres(etat_partie& etat);

}  // namespace vorel
