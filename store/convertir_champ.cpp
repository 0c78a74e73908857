/*
 * Turns a field already read from the database into the text, number, colour, font size or yes/no
 * a setting takes, giving nothing instead of an error when it does not fit; whole numbers and
 * colours share one range check.
 */
#include "convertir_champ.h"

#include <sqlite3.h>

#include <cmath>
#include <limits>

#include "texte_utf8.h"

namespace vorel {

namespace {

bool est_nombre(const champ_lu& champ) {
    return champ.etat_champ == champ_lu::etat::valeur &&
           (champ.type == SQLITE_INTEGER || champ.type == SQLITE_FLOAT);
}

// A whole number within [bas, haut]; a real counts when it has no fraction.
std::optional<std::int64_t> entier_entre(const champ_lu& champ, std::int64_t bas, std::int64_t haut) {
    if (!est_nombre(champ)) return std::nullopt;
    if (champ.type == SQLITE_FLOAT) {
        // Written as a negation so that NaN, which fails both comparisons, is refused; the range
        // is tested before the cast, which is undefined for a real that does not fit. 12.0 gives
        // 12, 12.5 nothing.
        if (!(champ.reel >= static_cast<double>(bas) && champ.reel <= static_cast<double>(haut)) ||
            std::trunc(champ.reel) != champ.reel) {
            return std::nullopt;
        }
        return static_cast<std::int64_t>(champ.reel);
    }
    if (champ.entier < bas || champ.entier > haut) return std::nullopt;
    return champ.entier;
}

}  // namespace

std::optional<texte> en_texte(const champ_lu& champ) {
    // The type is not tested, so a number passes too, as the text held in utf8.
    if (champ.etat_champ != champ_lu::etat::valeur) return std::nullopt;
    return depuis_utf8(champ.utf8);
}

std::optional<int> en_entier(const champ_lu& champ) {
    const auto n = entier_entre(champ, std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
    if (!n) return std::nullopt;
    return static_cast<int>(*n);
}

std::optional<couleur_colorref> en_couleur(const champ_lu& champ) {
    const auto n = entier_entre(champ, std::numeric_limits<std::int32_t>::min(),
                                std::numeric_limits<std::int32_t>::max());
    if (!n) return std::nullopt;
    return static_cast<couleur_colorref>(static_cast<std::int32_t>(*n));
}

std::optional<float> en_taille_police(const champ_lu& champ) {
    if (!est_nombre(champ)) return std::nullopt;
    const auto points = static_cast<float>(champ.reel);
    // Tested after narrowing: 1e-60 is above 0 as a double but becomes 0 as a float, and is
    // refused.
    if (!std::isfinite(points) || points <= 0) return std::nullopt;
    return points;
}

std::optional<bool> en_oui_non(const champ_lu& champ) {
    if (!est_nombre(champ)) return std::nullopt;
    // Any non-zero number is yes, so -1 and 1 read alike; reel must be filled for integers too.
    return champ.reel != 0;
}

}  // namespace vorel
