#pragma once

#include <filesystem>
#include <variant>
#include <vector>

#include "core/message.h"

namespace vorel {

// The game file "vorel.mdb" that this run plays on. Beside the program when
// that folder can be written and holds it (a build, the portable archive, a
// per-user install). Otherwise (a package, a system-wide install) in the
// user's `dossier_donnees`, made at the first start from the first of
// `modeles` that exists; a file already there holds a game and is never
// replaced. When no file can be had, the message to show.
std::variant<std::filesystem::path, message> trouver_fichier_partie(
    const std::filesystem::path& dossier_programme, const std::filesystem::path& dossier_donnees,
    const std::vector<std::filesystem::path>& modeles);

}  // namespace vorel
