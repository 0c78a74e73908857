#include "demarrer_programme.h"

#include "convertir_champ.h"
#include "core/proposition.h"
#include "noms_base.h"

namespace vorel {

namespace {

// Every field is read on its own, so one that fails leaves only its setting as designed.
reglages_zone lire_reglages(const base_partie& base, zone_texte zone) {
    const auto lire = [&](const std::string& champ) { return lire_champ(base, table_couleurs, champ); };
    const champs_police police = champs_police_zone(zone);
    return {en_couleur(lire(champ_couleur(zone, genre_couleur::fond))),
            en_couleur(lire(champ_couleur(zone, genre_couleur::police))),
            en_texte(lire(police.nom)),
            en_taille_police(lire(police.taille)),
            en_oui_non(lire(police.gras)),
            en_oui_non(lire(police.italique))};
}

texte lire_texte(const base_partie& base, std::string_view champ) {
    return en_texte(lire_champ(base, table_donnees, champ)).value_or(texte_vide);
}

void restaurer_partie(const base_partie& base, etat_partie& etat) {
    etat.lettres = lire_texte(base, champ_lettres);
    etat.ref = lire_texte(base, champ_base);
    etat.propal = lire_texte(base, champ_propal);
    proposition_modifiee(etat);
    etat.soluce = lire_texte(base, champ_result);
    // Unreadable, without a value or 0: all three show "0".
    etat.lettres_restantes = en_entier(lire_champ(base, table_compteurs, champ_nb_lettres)).value_or(0);
}

}  // namespace

demarrage demarrer_programme(const std::filesystem::path& dossier_programme, etat_partie& etat) {
    const std::filesystem::path fichier = dossier_programme / nom_fichier_base;
    auto ouverte = base_partie::ouvrir(fichier);
    if (auto* erreur = std::get_if<erreur_base>(&ouverte)) {
        return {nullptr,
                message{icone_message::erreur,
                        U"Le programme ne peut pas démarrer : " + erreur->raison + U"."},
                {}};
    }
    demarrage d{std::move(std::get<std::unique_ptr<base_partie>>(ouverte)), std::nullopt, {}};

    etat.lettres_trouvees = 0;
    restaurer_partie(*d.base, etat);
    for (const zone_texte zone : zones_texte) d.apparence[zone] = lire_reglages(*d.base, zone);
    prendre_instantane(etat);
    etat.erreur_mots = false;
    return d;
}

}  // namespace vorel
