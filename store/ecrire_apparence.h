#pragma once

#include <optional>

#include "core/apparence.h"
#include "base_partie.h"
#include "erreur_base.h"

namespace vorel {

// Writes one colour field ("fond_<zone>" or "police_<zone>") of the first row
// of "couleurs". Returns why, when the store refused it.
std::optional<erreur_base> ecrire_couleur(base_partie& base, zone_texte zone, genre_couleur genre,
                                      couleur_colorref couleur);

// Writes the four font fields of one area in one statement; a name over
// what a field keeps is refused before anything is written.
std::optional<erreur_base> ecrire_police(base_partie& base, zone_texte zone,
                                         const police_choisie& police);

}  // namespace vorel
