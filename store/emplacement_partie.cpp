#include "emplacement_partie.h"

#include <optional>
#include <string>
#include <system_error>

#include "core/catalogue.h"
#include "base_sqlite.h"
#include "chemin_utf8.h"
#include "noms_base.h"
#include "systeme_fichiers.h"

namespace vorel {

namespace fs = std::filesystem;

namespace {

texte nom_texte(const fs::path& chemin) { return depuis_utf8(chemin_utf8(chemin)); }

message erreur(const texte& raison) { return message_erreur_base(demarrage_impossible, raison); }

// The system's refusal, said of the folder it concerns.
texte cause_systeme(std::error_code erreur, const fs::path& dossier) {
    namespace r = raison_base;
    const texte d = nom_texte(dossier);
    switch (systeme::classer(erreur)) {
        case systeme::genre_erreur::disque_plein: return remplir(r::systeme_disque_plein, {d});
        case systeme::genre_erreur::acces_refuse: return remplir(r::systeme_acces_refuse, {d});
        case systeme::genre_erreur::lecture_seule: return remplir(r::systeme_lecture_seule, {d});
        case systeme::genre_erreur::entree_sortie: return remplir(r::systeme_entree_sortie, {d});
        case systeme::genre_erreur::autre: break;
    }
    return remplir(r::systeme_autre, {d, depuis_utf8(std::to_string(erreur.value()))});
}

// Copied under a name of its own, then renamed to its place only where no
// file is: a half-made copy is never taken for a game, and a file another
// start put there meanwhile is never replaced.
std::optional<message> copier_modele(const fs::path& modele, const fs::path& fichier) {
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
    return erreur(
        remplir(raison_base::copie_impossible, {nom_texte(fichier), nom_texte(modele), cause_systeme(ec, en_cause)}));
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

std::variant<fichier_trouve, message> trouver_fichier_partie(const fs::path& dossier_programme,
                                                             const fs::path& dossier_donnees,
                                                             const std::vector<fs::path>& modeles) {
    const fs::path a_cote = dossier_programme / nom_fichier_base;
    const bool a_cote_existe = systeme::genre(a_cote) != systeme::genre_chemin::absent;
    if (a_cote_existe) {
        if (systeme::dossier_inscriptible(dossier_programme)) return fichier_trouve{a_cote, std::nullopt};
        if (tient_une_partie(a_cote)) {
            return fichier_trouve{a_cote, message{icone_message::avertissement,
                                                  remplir(partie_non_enregistrable,
                                                          {nom_texte(dossier_programme), nom_texte(a_cote)})}};
        }
    }

    if (dossier_donnees.empty()) return erreur(raison_base::sans_dossier_donnees);
    const fs::path gardee = dossier_donnees / nom_fichier_base;
    // Whatever is there is the user's: the store tells if it cannot be played.
    if (systeme::genre(gardee, true) != systeme::genre_chemin::absent) return fichier_trouve{gardee, std::nullopt};

    for (const fs::path& modele : modeles) {
        if (systeme::genre(modele) != systeme::genre_chemin::fichier) continue;
        if (auto refus = copier_modele(modele, gardee)) return std::move(*refus);
        // Said once, when the game's place is made: from now on the game
        // beside the program is not the one played.
        if (!a_cote_existe) return fichier_trouve{gardee, std::nullopt};
        return fichier_trouve{gardee, message{icone_message::aucune,
                                              remplir(partie_dans_donnees, {nom_texte(dossier_programme),
                                                                            nom_texte(gardee), nom_texte(modele)})}};
    }
    texte noms;
    for (const fs::path& modele : modeles)
        noms += (noms.empty() ? U"" : U", ") + remplir(raison_base::nom_cite, {nom_texte(modele)});
    return erreur(remplir(raison_base::modele_introuvable, {noms}));
}

}  // namespace vorel
