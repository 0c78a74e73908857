/*
 * Keeps a second database in step with the game and reads it back. The first write fills a new
 * file under a temporary name, renames it into place and opens it as base_; later writes go
 * through that connection, whole or, when the journal is unchanged, as texts and count alone.
 * Reading uses base_ when it is open, otherwise a connection for that one call. Deleting drops
 * base_, so a later write builds the file anew.
 */
#include "copie_recuperation.h"

#include <fstream>
#include <system_error>

#include "core/refus_enregistrer.h"
#include "enregistrer_partie.h"
#include "journal_base.h"
#include "noms_base.h"

namespace vorel {

namespace {

namespace fs = std::filesystem;

// A copy being made, until it is whole.
constexpr char suffixe_en_cours[] = ".nouvelle";

// A file with the game's three tables and the one row of "données" and of
// "compteurs" that the save writes; the save makes the journal's table.
std::optional<base_partie> creer_base(const fs::path& fichier) {
    std::error_code erreur;
    // A failed removal goes unchecked: the truncation below empties what a run cut short left
    // here, or fails itself.
    fs::remove(fichier, erreur);
    // SQLite takes an empty file for an empty database.
    if (!std::ofstream(fichier, std::ios::binary | std::ios::trunc)) return std::nullopt;
    {
        auto ouverte = base_sqlite::ouvrir(fichier);
        auto* sqlite = std::get_if<base_sqlite>(&ouverte);
        if (!sqlite) return std::nullopt;
        const std::string donnees = identifiant_sql(table_donnees);
        const std::string compteurs = identifiant_sql(table_compteurs);
        const std::string sql[] = {
            "CREATE TABLE " + donnees + " (" + identifiant_sql(champ_ref) + " TEXT, " +
                identifiant_sql(champ_soluce) + " TEXT, " + identifiant_sql(champ_propal) + " TEXT, " +
                identifiant_sql(champ_lettres) + " TEXT)",
            "INSERT INTO " + donnees + " DEFAULT VALUES",
            "CREATE TABLE " + compteurs + " (" + identifiant_sql(champ_nb_lettres) + " INTEGER)",
            "INSERT INTO " + compteurs + " DEFAULT VALUES",
            // No settings are kept here; the table is there as in every game file.
            "CREATE TABLE " + identifiant_sql(table_couleurs) + " (" +
                identifiant_sql(champ_couleur(zone_texte::ref, genre_couleur::fond)) + " INTEGER)",
        };
        // A true result is an error. The half-made file stays on disk here; ecrire removes it.
        for (const std::string& s : sql)
            if (sqlite->executer(s)) return std::nullopt;
    }
    auto ouverte = base_partie::ouvrir(fichier);
    if (auto* base = std::get_if<base_partie>(&ouverte)) return std::move(*base);
    return std::nullopt;
}

// The texts and the count alone, in one transaction, as the save writes
// them and with its refusals.
bool ecrire_textes(base_partie& base, const etat_partie& etat) {
    // This path passes through neither refus_enregistrer nor enregistrer_partie, so it tests the
    // empty reference and the field bound itself, before the transaction begins.
    if (etat.ref.empty()) return false;
    const std::pair<std::string_view, const texte*> textes[] = {{champ_ref, &etat.ref},
                                                                 {champ_soluce, &etat.soluce},
                                                                 {champ_propal, &etat.propal},
                                                                 {champ_lettres, &etat.lettres}};
    champs_ecrits champs;
    for (const auto& [champ, t] : textes) {
        if (!tient_dans_un_champ(*t)) return false;
        champs.emplace_back(std::string(champ), std::u32string_view(*t));
    }
    transaction_sqlite transaction = base.commencer_transaction();
    const champs_ecrits compte{{std::string(champ_nb_lettres), std::int64_t{etat.lettres_restantes}}};
    // The first error ends the chain, and leaving without valider commits neither row.
    if (transaction.erreur_debut() || base.ecrire_premiere_ligne(table_donnees, champs) ||
        base.ecrire_premiere_ligne(table_compteurs, compte))
        return false;
    return !transaction.valider();
}

// A null or a number counts as unreadable, while an empty text is a value. The row creer_base
// inserts holds nulls, so a copy no save has filled reads as no game.
std::optional<texte> texte_lu(const ligne_lue& ligne, std::string_view champ) {
    const auto lu = ligne.champ(champ);
    if (!lu || lu->genre_valeur != valeur_lue::genre::texte) return std::nullopt;
    return lu->texte;
}

std::optional<partie_gardee> lire_base(const base_partie& base) {
    const ligne_lue donnees = base.lire_premiere_ligne(table_donnees);
    const auto nombre = base.lire_premiere_ligne(table_compteurs).champ(champ_nb_lettres);
    partie_gardee gardee;
    textes_partie& t = gardee.textes;
    for (const auto& [champ, lu] : {std::pair{champ_ref, &t.ref}, std::pair{champ_soluce, &t.soluce},
                                    std::pair{champ_propal, &t.propal}, std::pair{champ_lettres, &t.lettres}}) {
        auto valeur = texte_lu(donnees, champ);
        // One unreadable text gives up the whole copy: three good texts and a null fourth are
        // never returned in part.
        if (!valeur) return std::nullopt;
        *lu = std::move(*valeur);
    }
    if (!nombre || nombre->genre_valeur != valeur_lue::genre::entier) return std::nullopt;
    t.lettres_restantes = static_cast<int>(nombre->entier);
    gardee.journal = lire_journal(base);
    return gardee;
}

}  // namespace

copie_recuperation::copie_recuperation(const fs::path& fichier_partie) : fichier_(fichier_partie) {
    fichier_ += ".recuperation";
}

bool copie_recuperation::existe() const {
    std::error_code erreur;
    return fs::exists(fichier_, erreur);
}

// Without an open base_, journal_garde has no effect and the journal is written too, since the new
// file starts without one.
bool copie_recuperation::ecrire(const etat_partie& etat, const journal& j, bool journal_garde) {
    if (base_ && journal_garde) return ecrire_textes(*base_, etat);
    // What "Enregistrer" would refuse to write is not kept either.
    if (refus_enregistrer(etat)) return false;
    // The save marks the game it wrote saved: not this one.
    etat_partie ecrit = etat;
    if (base_) return !enregistrer_partie(*base_, ecrit, j);
    fs::path en_cours = fichier_;
    en_cours += suffixe_en_cours;
    std::error_code erreur;
    {
        // This block closes the connection before the rename: Windows does not rename or remove a
        // file SQLite holds open. On failure, reset() comes before remove for the same reason.
        std::optional<base_partie> nouvelle = creer_base(en_cours);
        if (!nouvelle || enregistrer_partie(*nouvelle, ecrit, j)) {
            nouvelle.reset();
            fs::remove(en_cours, erreur);
            return false;
        }
    }
    // Replaces the copy an earlier run left; until this succeeds, that one stays whole under its
    // own name.
    fs::rename(en_cours, fichier_, erreur);
    if (erreur) {
        fs::remove(en_cours, erreur);
        return false;
    }
    // The copy is already in place, so a failed opening still returns true; base_ stays empty and
    // the next call builds the file again.
    auto ouverte = base_partie::ouvrir(fichier_);
    if (auto* base = std::get_if<base_partie>(&ouverte)) base_ = std::move(*base);
    return true;
}

void copie_recuperation::supprimer() {
    base_.reset();
    std::error_code erreur;
    fs::remove(fichier_, erreur);
}

std::optional<partie_gardee> copie_recuperation::lire() const {
    if (base_) return lire_base(*base_);
    if (!existe()) return std::nullopt;
    auto ouverte = base_partie::ouvrir(fichier_);
    // This connection closes on return and base_ stays empty, so a first write after a read still
    // builds and renames.
    if (const auto* base = std::get_if<base_partie>(&ouverte)) return lire_base(*base);
    return std::nullopt;
}

}  // namespace vorel
