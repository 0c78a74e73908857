#pragma once

#include <cstdint>
#include <optional>

#include "apparence.h"
#include "core/texte.h"
#include "lire_champ.h"

namespace vorel {

// A field turned into the kind its control takes; empty when it has no value,
// cannot be read, or cannot be turned into that kind (a text in a colour field).
std::optional<texte> en_texte(const champ_lu& champ);
std::optional<int> en_entier(const champ_lu& champ);
std::optional<couleur_colorref> en_couleur(const champ_lu& champ);  // a 32-bit signed integer
std::optional<float> en_taille_police(const champ_lu& champ);       // points, above 0
std::optional<bool> en_oui_non(const champ_lu& champ);

}  // namespace vorel
