#include "demarrer_programme.h"

#include <cmath>
#include <limits>

#include "core/etat_partie.h"
#include "core/texte_restaure.h"
#include "noms_base.h"

namespace vorel {

namespace {

// A field turned into the kind its control takes: nothing when it has no
// value, cannot be read, or cannot be turned into that kind (a text in a
// colour field).

bool est_nombre(const std::optional<valeur_lue>& lu) {
    return lu && (lu->genre_valeur == valeur_lue::genre::entier || lu->genre_valeur == valeur_lue::genre::reel);
}

// A whole number within [bas, haut]; a real counts when it has no fraction.
std::optional<std::int64_t> entier_entre(const std::optional<valeur_lue>& lu, std::int64_t bas,
                                         std::int64_t haut) {
    if (!est_nombre(lu)) return std::nullopt;
    if (lu->genre_valeur == valeur_lue::genre::reel) {
        if (!(lu->reel >= static_cast<double>(bas) && lu->reel <= static_cast<double>(haut)) ||
            std::trunc(lu->reel) != lu->reel) {
            return std::nullopt;
        }
        return static_cast<std::int64_t>(lu->reel);
    }
    if (lu->entier < bas || lu->entier > haut) return std::nullopt;
    return lu->entier;
}

std::optional<texte> en_texte(const std::optional<valeur_lue>& lu) {
    if (!lu || lu->genre_valeur == valeur_lue::genre::nul) return std::nullopt;
    return lu->texte;
}

std::optional<int> en_entier(const std::optional<valeur_lue>& lu) {
    const auto n = entier_entre(lu, std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
    if (!n) return std::nullopt;
    return static_cast<int>(*n);
}

// Stored as a 32-bit signed integer.
std::optional<couleur_colorref> en_couleur(const std::optional<valeur_lue>& lu) {
    const auto n = entier_entre(lu, std::numeric_limits<std::int32_t>::min(),
                                std::numeric_limits<std::int32_t>::max());
    if (!n) return std::nullopt;
    return static_cast<couleur_colorref>(static_cast<std::int32_t>(*n));
}

// Points, above 0.
std::optional<float> en_taille_police(const std::optional<valeur_lue>& lu) {
    if (!est_nombre(lu)) return std::nullopt;
    const auto points = static_cast<float>(lu->reel);
    if (!std::isfinite(points) || points <= 0) return std::nullopt;
    return points;
}

std::optional<bool> en_oui_non(const std::optional<valeur_lue>& lu) {
    if (!est_nombre(lu)) return std::nullopt;
    return lu->reel != 0;
}

// A field that fails leaves only its own setting as designed.
reglages_zone lire_reglages(const ligne_lue& couleurs, zone_texte zone) {
    const auto lire = [&](const std::string& champ) { return couleurs.champ(champ); };
    const champs_police police = champs_police_zone(zone);
    return {en_couleur(lire(champ_couleur(zone, genre_couleur::fond))),
            en_couleur(lire(champ_couleur(zone, genre_couleur::texte))),
            {en_texte(lire(police.nom)), en_taille_police(lire(police.taille)), en_oui_non(lire(police.gras)),
             en_oui_non(lire(police.italique))}};
}

texte lire_texte(const ligne_lue& donnees, std::string_view champ) {
    return texte_restaure(en_texte(donnees.champ(champ)));
}

void restaurer_partie(const base_partie& base, etat_partie& etat) {
    const ligne_lue donnees = base.lire_premiere_ligne(table_donnees);
    etat.lettres = lire_texte(donnees, champ_lettres);
    etat.ref = lire_texte(donnees, champ_ref);
    // Giving the area its saved text is a change of the proposal, even the same text.
    etat.propal = lire_texte(donnees, champ_propal);
    partie_modifiee(etat);
    etat.soluce = lire_texte(donnees, champ_soluce);
    // Unreadable, without a value or 0: all three show "0".
    etat.lettres_restantes =
        en_entier(base.lire_premiere_ligne(table_compteurs).champ(champ_nb_lettres)).value_or(0);
}

// Another program (a backup, a synchronisation) holding the file for a
// moment: waited for, attente_verrou_ms each time, rather than reading
// nothing and letting the next save write over the game.
constexpr int essais_si_occupe = 5;

bool occupe(const erreur_base& e) { return e.cause == cause_base::verrouille; }

}  // namespace

std::variant<demarrage, erreur_base> demarrer_programme(const std::filesystem::path& dossier_partie,
                                                       etat_partie& etat) {
    for (int essai = 1;; ++essai) {
        auto ouverte = base_partie::ouvrir(dossier_partie / nom_fichier_base);
        if (const auto* erreur = std::get_if<erreur_base>(&ouverte)) {
            if (occupe(*erreur) && essai < essais_si_occupe) continue;
            return *erreur;
        }
        demarrage d{std::move(std::get<base_partie>(ouverte)), {}, {}};
        {
            transaction_sqlite lecture(d.base.sqlite(), transaction_sqlite::genre::lecture);
            if (const auto& erreur = lecture.erreur_debut()) {
                if (occupe(*erreur) && essai < essais_si_occupe) continue;
                return *erreur;
            }
            // Held from here to the end of the reads: each of them succeeds.
            etat.lettres_trouvees = 0;
            restaurer_partie(d.base, etat);
            const ligne_lue couleurs = d.base.lire_premiere_ligne(table_couleurs);
            for (const zone_texte zone : zones_texte) d.apparence[zone] = lire_reglages(couleurs, zone);
            d.journal_restaure = lire_journal_complet(d.base);
        }
        prendre_instantane(etat);
        etat.erreur_mots = false;
        return d;
    }
}

}  // namespace vorel
