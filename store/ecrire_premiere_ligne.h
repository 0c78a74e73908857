#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "base_partie.h"

namespace vorel {

using valeur_ecrite = std::variant<std::int64_t, std::string>;  // std::string: UTF-8 text
using champs_ecrits = std::vector<std::pair<std::string, valeur_ecrite>>;

// Sets the fields of the first row (lowest rowid) of `table` in one UPDATE,
// every value bound, and checks that exactly that row changed.
std::optional<erreur_base> ecrire_premiere_ligne(base_partie& base, std::string_view table,
                                                 const champs_ecrits& champs);

}  // namespace vorel
