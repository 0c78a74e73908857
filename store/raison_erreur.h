#pragma once

#include <filesystem>
#include <string_view>

#include "base_partie.h"

namespace vorel {

// SQLite's result code told in French, about the file `fichier` and, for a
// field missing in a write, its table.
erreur_base erreur_sqlite(int code, const std::filesystem::path& fichier, std::string_view table);

erreur_base erreur_table_absente(std::string_view table, const std::filesystem::path& fichier);

// A write that found no row to change.
erreur_base erreur_sans_ligne(std::string_view table, const std::filesystem::path& fichier);

}  // namespace vorel
