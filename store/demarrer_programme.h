#pragma once

#include <filesystem>
#include <variant>

#include "apparence.h"
#include "base_partie.h"
#include "core/etat_partie.h"
#include "core/message.h"

namespace vorel {

// A start-up that succeeded: the open store and the saved settings that could be read.
struct demarrage {
    base_partie base;
    vorel::apparence apparence;
};

// Opens "vorel.mdb" in `dossier_partie`, restores the saved game into
// `etat` (texts, remaining count, found count 0, first snapshot, erreur_mots
// false) and reads the appearance settings. When the file or a table cannot
// be opened, gives only the message to show and leaves `etat` as it was.
// The saved checks are read apart from the open store (lire_journal): no
// first frame shows them.
std::variant<demarrage, message> demarrer_programme(const std::filesystem::path& dossier_partie,
                                                   etat_partie& etat);

}  // namespace vorel
