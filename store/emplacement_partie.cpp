#include "emplacement_partie.h"

#include <optional>
#include <string>
#include <system_error>

#include "base_sqlite.h"
#include "noms_base.h"
#include "systeme_fichiers.h"

namespace vorel {

namespace fs = std::filesystem;

namespace {

// Copied under a name of its own, then renamed to its place only where no
// file is: a half-made copy is never taken for a game, and a file another
// start put there meanwhile is never replaced.
std::optional<refus_emplacement> copier_modele(const fs::path& modele, const fs::path& fichier) {
    const fs::path dossier = fichier.parent_path();
    fs::path copie = fichier;
    copie += "." + std::to_string(systeme::numero_processus());
    std::error_code ec;
    fs::create_directories(dossier, ec);
    if (!ec) {
        std::error_code ignoree;
        fs::remove(copie, ignoree);
        ec = systeme::copier_fichier(modele, copie);
    }
    if (!ec) {
        ec = systeme::deplacer_sans_remplacer(copie, fichier);
        if (ec && systeme::genre(fichier, true) != systeme::genre_chemin::absent) ec.clear();
    }
    std::error_code ignoree;
    fs::remove(copie, ignoree);
    if (!ec) return std::nullopt;
    // The folder that refused: the nearest one that is there.
    fs::path en_cause = dossier;
    while (systeme::genre(en_cause) == systeme::genre_chemin::absent && en_cause.has_relative_path())
        en_cause = en_cause.parent_path();
    refus_emplacement refus;
    refus.cause = cause_emplacement::copie_impossible;
    refus.fichier = fichier;
    refus.modele = modele;
    refus.erreur = ec;
    refus.dossier_en_cause = en_cause;
    return refus;
}

// Whether a game was ever saved in the file: a reference text. The template
// has none; a file that cannot be read is the user's until shown otherwise.
bool tient_une_partie(const fs::path& fichier) {
    auto ouverte = base_sqlite::ouvrir(fichier);
    const auto* base = std::get_if<base_sqlite>(&ouverte);
    if (!base) return true;
    const auto lu = base->lire_valeur("SELECT " + identifiant_sql(champ_ref) + " FROM " + identifiant_sql(table_donnees) +
                                      " ORDER BY rowid LIMIT 1");
    const auto* valeur = std::get_if<std::optional<valeur_lue>>(&lu);
    if (!valeur) return true;
    return *valeur && (*valeur)->genre_valeur != valeur_lue::genre::nul && !(*valeur)->texte.empty();
}

}  // namespace

std::variant<fichier_trouve, refus_emplacement> trouver_fichier_partie(const fs::path& dossier_programme,
                                                                       const fs::path& dossier_donnees,
                                                                       const std::vector<fs::path>& modeles) {
    const fs::path a_cote = dossier_programme / nom_fichier_base;
    const bool a_cote_existe = systeme::genre(a_cote) != systeme::genre_chemin::absent;
    if (a_cote_existe) {
        if (systeme::dossier_inscriptible(dossier_programme))
            return fichier_trouve{a_cote, std::nullopt, dossier_programme, {}};
        if (tient_une_partie(a_cote))
            return fichier_trouve{a_cote, avis_fichier::non_enregistrable, dossier_programme, {}};
    }

    if (dossier_donnees.empty()) return refus_emplacement{};
    const fs::path gardee = dossier_donnees / nom_fichier_base;
    // Whatever is there is the user's: the store tells if it cannot be played.
    if (systeme::genre(gardee, true) != systeme::genre_chemin::absent)
        return fichier_trouve{gardee, std::nullopt, dossier_programme, {}};

    for (const fs::path& modele : modeles) {
        if (systeme::genre(modele) != systeme::genre_chemin::fichier) continue;
        if (auto refus = copier_modele(modele, gardee)) return std::move(*refus);
        // Said once, when the game's place is made: from now on the game
        // beside the program is not the one played.
        if (!a_cote_existe) return fichier_trouve{gardee, std::nullopt, dossier_programme, {}};
        return fichier_trouve{gardee, avis_fichier::dans_donnees, dossier_programme, modele};
    }
    refus_emplacement refus;
    refus.cause = cause_emplacement::modele_introuvable;
    refus.modeles = modeles;
    return refus;
}

}  // namespace vorel
