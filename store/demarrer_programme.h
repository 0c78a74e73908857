#pragma once

#include <filesystem>
#include <variant>

#include "core/apparence.h"
#include "base_partie.h"
#include "core/etat_partie.h"
#include "erreur_base.h"
#include "journal_base.h"

namespace vorel {

// A start-up that succeeded: the open store, the saved settings that could
// be read and the saved journal.
struct demarrage {
    base_partie base;
    vorel::apparence apparence;
    journal_lu journal_restaure;
};

// Opens "vorel.mdb" in `dossier_partie`, restores the saved game into
// `etat` (texts, remaining count, found count 0, first snapshot, erreur_mots
// false) and reads the appearance settings. When the file or a table cannot
// be opened, or stays held by another program for the whole wait, gives
// only why and leaves `etat` as it was. The game, the
// settings and the journal are read in one read transaction: they are one
// saved state, never half of one save and half of another.
std::variant<demarrage, erreur_base> demarrer_programme(const std::filesystem::path& dossier_partie,
                                                       etat_partie& etat);

}  // namespace vorel
