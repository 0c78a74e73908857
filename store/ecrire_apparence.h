#pragma once

#include <optional>

#include "core/apparence.h"
#include "base_partie.h"
#include "core/message.h"

namespace vorel {

// Writes one colour field ("fond_<zone>" or "police_<zone>") of the first row
// of "couleurs". Returns the message to show when the store refused it.
std::optional<message> ecrire_couleur(base_partie& base, zone_texte zone, genre_couleur genre,
                                      couleur_colorref couleur);

// Writes the four font fields of one area in one statement.
std::optional<message> ecrire_police(base_partie& base, zone_texte zone,
                                     const police_choisie& police);

}  // namespace vorel
