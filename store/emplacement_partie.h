#pragma once

#include <filesystem>
#include <optional>
#include <variant>
#include <vector>

#include "core/message.h"

namespace vorel {

// The game file of this run, and what the user must hear of it before playing.
struct fichier_trouve {
    std::filesystem::path fichier;
    std::optional<message> avis;
};

// The game file "vorel.mdb" that this run plays on. Beside the program when
// that folder can be written and holds it (a build, the portable archive, a
// per-user install). Beside it too when that folder cannot be written but the
// file there holds a game (a read-only medium): the user's game is never
// hidden behind another, and `avis` says that it cannot be saved there.
// Otherwise (a package, a system-wide install, whose file beside the program
// is the template) in the user's `dossier_donnees`, made at the first start
// from the first of `modeles` that exists; a file already there holds a game
// and is never replaced. When no file can be had, the message to show.
std::variant<fichier_trouve, message> trouver_fichier_partie(
    const std::filesystem::path& dossier_programme, const std::filesystem::path& dossier_donnees,
    const std::vector<std::filesystem::path>& modeles);

}  // namespace vorel
