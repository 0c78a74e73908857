#pragma once

#include <optional>

#include "core/etat_partie.h"
#include "erreur_base.h"
#include "journal_base.h"

namespace vorel {

// Writes ref, soluce, propal, lettres and the remaining count to the first
// rows of "données" and "compteurs", and writes the table "journal" whole
// with `j`, in one transaction. Returns why nothing was written: a text or
// journal cell over the store's bound (then nothing is written), or a store
// error (then the file did not change). Whether the game may be saved at all
// is the game's rule (refus_enregistrer), asked before; the saved marker is
// the game's too.
std::optional<erreur_base> enregistrer_partie(base_partie& base, const etat_partie& etat, const journal& j);

// The same, the journal written as ecrire_journal() writes what changed:
// `fichier` follows the file once the save has succeeded, and is left as it
// was otherwise.
std::optional<erreur_base> enregistrer_partie(base_partie& base, const etat_partie& etat, const journal& j,
                                              const changements_journal& changements, journal_en_fichier& fichier);

}  // namespace vorel
