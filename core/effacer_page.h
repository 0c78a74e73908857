#pragma once

#include "etat_partie.h"

namespace vorel {

// Empties the four texts and sets the remaining count to 0; the store, the
// found count and the snapshot are left alone. Emptying a proposal that held
// text is a change of the proposal. The window then puts the focus in ref.
void effacer_page(etat_partie& etat);

}  // namespace vorel
