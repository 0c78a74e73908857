#pragma once

#include <filesystem>
#include <variant>

#include "store/emplacement_partie.h"

namespace vorel {

// The user's data folder for the program, as the desktop's rules place it.
// Needs the application, named.
std::filesystem::path dossier_donnees();

// The game file of this run (trouver_fichier_partie), from the running
// program's folder, the user's data folder and the templates the build ships.
// Needs the application, named.
std::variant<fichier_trouve, refus_emplacement> fichier_partie();

}  // namespace vorel
