#include "ecrire_apparence.h"

#include "noms_base.h"

namespace vorel {

namespace {

// One UPDATE is its own transaction: the fields of a setting change together or not at all.
std::optional<erreur_base> ecrire_reglage(base_partie& base, const champs_ecrits& champs) {
    return base.ecrire_premiere_ligne(table_couleurs, champs);
}

}  // namespace

std::optional<erreur_base> ecrire_couleur(base_partie& base, zone_texte zone, genre_couleur genre,
                                      couleur_colorref couleur) {
    // Stored as a 32-bit signed integer, the kind the start-up reads back.
    return ecrire_reglage(base, {{champ_couleur(zone, genre), std::int64_t{static_cast<std::int32_t>(couleur)}}});
}

std::optional<erreur_base> ecrire_police(base_partie& base, zone_texte zone, const police_choisie& police) {
    if (!tient_dans_un_champ(police.nom)) {
        erreur_base e;
        e.cause = cause_base::valeur_trop_longue;
        e.fichier = base.fichier();
        e.valeur = valeur_longue::nom_police;
        e.octets = octets_utf8(police.nom);
        return e;
    }
    auto champs = champs_police_zone(zone);
    return ecrire_reglage(base, {{std::move(champs.nom), police.nom},
                                 {std::move(champs.taille), std::int64_t{police.taille}},
                                 {std::move(champs.gras), std::int64_t{police.gras}},
                                 {std::move(champs.italique), std::int64_t{police.italique}}});
}

}  // namespace vorel
