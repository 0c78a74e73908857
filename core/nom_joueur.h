#pragma once

#include <vector>

#include "journal.h"
#include "texte.h"

namespace vorel {

// A name on one line, in the order it was typed: each control character
// (line breaks, tabs), line or paragraph separator and bidirectional
// embedding, override or isolate control (U+202A to U+202E, U+2066 to
// U+2069) becomes a space. Such a name can neither break a line of the
// recap nor turn the lines after it around.
texte nom_sur_une_ligne(texte nom);

// A player's name as the game keeps and shows it, whatever the file holds:
// on one line, as above, without the white space (any Unicode space) at
// either end.
texte nom_joueur(const texte& nom);

// What two spellings of one player share: the name trimmed, each run of
// white space inside it made one space, every letter in capitals. Accents
// are kept: "Zoe" and "Zoé" are two players.
texte cle_joueur(const texte& nom);

// The players named in `j`, one spelling each (the first), in the order of
// their first check.
std::vector<texte> noms_joueurs(const journal& j);

}  // namespace vorel
