#pragma once

#include <vector>

#include "texte.h"
#include "texte_utf8.h"
#include "verification_faite.h"

namespace vorel {

// One accepted check of the game. Its texts are held as UTF-8: a long game
// keeps thousands of checks, each with two texts of up to 600 characters.
struct entree_journal {
    int numero = 0;              // from 1 in the game
    texte_utf8 heure;            // local time, ISO 8601: "2024-05-01T14:03:22"
    texte_utf8 proposition;      // as the word check left it
    texte_utf8 lettres_revelees; // the revealed letters, in the order of their positions
    texte_utf8 soluce;           // the found text after the check
    int lettres_trouvees = 0;    // both counts after the check
    int lettres_restantes = 0;
    texte_utf8 joueur;           // who proposed, trimmed; empty until the game master names them

    friend bool operator==(const entree_journal&, const entree_journal&) = default;
};

// Oldest first.
using journal = std::vector<entree_journal>;

// The letters that a check revealed: the positions hidden before it and
// shown after it.
texte lettres_revelees(const texte& soluce_avant, const texte& soluce_apres);

// The entry of an accepted check, numbered after the journal's last entry.
entree_journal noter_verification(const journal& j, const verification_faite& v, texte heure);

}  // namespace vorel
