#pragma once

#include <vector>

#include "etat_partie.h"
#include "texte.h"

namespace vorel {

// What a check changes in the game, as it stood just before the check or
// just after it: enough to put the game back exactly, or to replay it.
struct etat_verification {
    texte soluce;
    texte propal;
    texte lettres;
    int lettres_trouvees = 0;
    int lettres_restantes = 0;
    vorel::instantane instantane;
    bool erreur_mots = false;
    compteurs_lettres compteurs{};

    friend bool operator==(const etat_verification&, const etat_verification&) = default;
};

etat_verification lire_verification(const etat_partie& etat);

// A change of the journal or of what it put back (a player named, a check
// undone or redone) is a change of the game: it no longer counts as saved.
void journal_modifie(etat_partie& etat);

// Puts the recorded values back; the game no longer counts as saved.
void remettre_verification(etat_partie& etat, const etat_verification& v);

// One accepted check of the game.
struct entree_journal {
    int numero = 0;            // from 1 in the game
    texte heure;               // local time, ISO 8601: "2024-05-01T14:03:22"
    texte proposition;         // as the word check left it
    texte lettres_revelees;    // the revealed letters, in the order of their positions
    texte soluce;              // the found text after the check
    int lettres_trouvees = 0;  // both counts after the check
    int lettres_restantes = 0;
    texte joueur;              // who proposed; empty until the game master types it

    friend bool operator==(const entree_journal&, const entree_journal&) = default;
};

// Oldest first.
using journal = std::vector<entree_journal>;

// The letters that a check revealed: the positions hidden before it and
// shown after it.
texte lettres_revelees(const texte& soluce_avant, const texte& soluce_apres);

// The entry for a check accepted on `avant` that led to `apres`, numbered
// after the journal's last entry.
entree_journal noter_verification(const journal& j, const etat_verification& avant,
                                  const etat_partie& apres, texte heure);

}  // namespace vorel
