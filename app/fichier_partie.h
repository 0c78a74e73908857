#pragma once

#include <filesystem>
#include <variant>

#include "core/message.h"

namespace vorel {

// The game file of this run (trouver_fichier_partie), from the running
// program's folder, the user's data folder and the templates the build ships.
// Needs the application, named.
std::variant<std::filesystem::path, message> fichier_partie();

}  // namespace vorel
