#pragma once

#include <functional>

#include "etat_partie.h"
#include "texte.h"

namespace vorel {

// The proposal as the word check and the reveal pass expect it, when its area
// loses the focus: glued question marks removed, upper-cased, trimmed, line
// breaks and runs of spaces reduced to single spaces, backslashes made "?".
texte normaliser_proposition(const texte& propal);

// A mouse press in the proposal area: a right-button press on an empty area
// takes the clipboard's plain text (read only then); every press turns
// backslashes into "?".
texte coller_proposition(const texte& propal, bool bouton_droit,
                         const std::function<texte()>& lire_presse_papiers);

// The one way the logic changes the proposal: a text that differs from the
// one held is a change of it (emptying included), the same one is not.
void remplacer_proposition(etat_partie& etat, texte nouvelle);

}  // namespace vorel
