#pragma once

#include <vector>

#include "journal.h"
#include "texte.h"

namespace vorel {

// A player's name as the game keeps it: without the white space (any
// Unicode space, tab or line break) at either end.
texte nom_joueur(const texte& nom);

// What two spellings of one player share: the name trimmed, each run of
// white space inside it made one space, every letter in capitals. Accents
// are kept: "Zoe" and "Zoé" are two players.
texte cle_joueur(const texte& nom);

// The players named in `j`, one spelling each (the first), in the order of
// their first check.
std::vector<texte> noms_joueurs(const journal& j);

}  // namespace vorel
