#pragma once

#include <optional>

#include "base_partie.h"
#include "core/etat_partie.h"
#include "core/journal.h"
#include "core/message.h"

namespace vorel {

// Writes ref, soluce, propal, lettres and the remaining count to the first
// rows of "données" and "compteurs", and rewrites the table "journal" with
// `j`, in one transaction, then marks the game saved. Returns the message to
// show when nothing was written: an empty reference text, a text or journal
// cell over the store's bound (then nothing is written), or a store error
// (then neither the file nor the marker changed).
std::optional<message> enregistrer_partie(base_partie& base, etat_partie& etat, const journal& j);

}  // namespace vorel
