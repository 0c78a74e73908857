#pragma once

#include <optional>

#include "etat_partie.h"
#include "verifier_proposition.h"
#include "texte.h"

namespace vorel {

// One accepted check, as its undo and its redo need it, each value once.
// After an accepted check the shown values are the snapshot and the word
// flag is down: `apres` and `compteurs_apres` say all of it.
struct verification_faite {
    etat_verification avant;
    vorel::instantane apres;
    compteurs_lettres compteurs_apres{};
    // As checked (the apostrophe rule applied): undone, the box holds it
    // again, ready to be corrected; redone, it is the proposal that was checked.
    texte proposition;
};

struct verification_jouee {
    resultat_verification resultat;
    // Only a check that was neither refused nor stopped by a word mismatch
    // is undone.
    std::optional<verification_faite> faite;
};

// The "Générer" operation (verifier_proposition) with its record.
verification_jouee jouer_verification(etat_partie& etat);

// Puts the game back as it stood before the check, the proposal as checked;
// ref is left as it is. The game no longer counts as saved.
void defaire_verification(etat_partie& etat, const verification_faite& v);

// Brings the check back; ref is left as it is. The game no longer counts as saved.
void refaire_verification(etat_partie& etat, const verification_faite& v);

}  // namespace vorel
