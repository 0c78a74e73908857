#pragma once

#include <string>
#include <vector>

#include "core/apparence.h"

namespace vorel::essai {

// The store field of each setting left empty, so that the window keeps its designed value.
std::vector<std::string> reglages_absents(const apparence& a);

// Empties the setting read from the store field `champ` ("fond_ref", ...).
void vider_reglage(apparence& a, const std::string& champ);

}  // namespace vorel::essai
