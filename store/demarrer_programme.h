#pragma once

#include <filesystem>
#include <memory>
#include <optional>

#include "base_partie.h"
#include "apparence.h"
#include "core/etat_partie.h"
#include "core/message.h"

namespace vorel {

// Placeholder shown in a text area whose saved text cannot be read or is NULL.
inline constexpr char32_t texte_vide[] = U"Vide";

struct demarrage {
    std::unique_ptr<base_partie> base;  // null when start-up failed
    std::optional<message> erreur;      // why it failed: show it, then end with a non-zero code
    vorel::apparence apparence;         // the saved settings that could be read
};

// Opens "vorel.mdb" in `dossier_programme` and restores the saved game into
// `etat` (texts, remaining count, found count 0, first snapshot, erreur_mots
// false) and reads the appearance settings. When the file or a table cannot
// be opened, returns the error message and leaves `etat` as it was.
demarrage demarrer_programme(const std::filesystem::path& dossier_programme, etat_partie& etat);

}  // namespace vorel
