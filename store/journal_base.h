#pragma once

#include <optional>

#include "base_partie.h"
#include "core/journal.h"

namespace vorel {

// Rewrites the table "journal" with `j`: emptied when the file holds it as
// the save makes it, made afresh from its one definition otherwise (missing
// in a file of an earlier version, or damaged, or with an index or a trigger
// of its own); the template's empty table is made the same way.
// Runs inside the save's transaction: a failure here rolls the whole save back.
std::optional<erreur_base> ecrire_journal(base_partie& base, const journal& j);

// The first cell of `j` that start-up could not give back whole, told; nothing when all fit.
std::optional<texte> case_trop_longue(const journal& j);

// The saved journal, oldest first; empty when the table is missing or
// cannot be read, as every restore step stands alone.
journal lire_journal(const base_partie& base);

}  // namespace vorel
