#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>

namespace vorel {

// Why a step of the store failed, as the store sees it; the game words it.
enum class cause_base {
    introuvable,               // the file cannot be opened
    pas_une_base,
    endommage,
    lecture_seule,
    verrouille,                // another program holds it for a moment
    illisible,                 // an input or output error
    dossier_non_inscriptible,  // SQLite's rollback file cannot be made beside it
    disque_plein,
    acces_refuse,
    memoire,
    trop_long,
    deja_ouvert,               // another copy of the program has it open
    plusieurs_noms,            // the file has more than one hard link
    monte,                     // the name is a mount of another file over it
    deplace,                   // no longer the file at its name: removed, renamed or replaced while open
    table_absente,             // `table` is missing
    champ_absent,              // `champ` is missing from `table`
    sans_ligne,                // `table` has no row
    valeur_trop_longue,        // `valeur` is `octets` bytes, over what a field keeps: nothing written
    autre,                     // only SQLite's code and error text say it
};

// The value a refused write would have stored.
enum class valeur_longue { ref, soluce, propal, lettres, nom_police, case_journal };
// The text columns of a journal entry, in the order the journal window shows them.
enum class colonne_journal { heure, proposition, revelees, soluce, joueur };

struct erreur_base {
    cause_base cause = cause_base::autre;
    int code = 0;                // SQLite's extended result code
    std::string texte_sqlite;  // sqlite3_errmsg when it failed
    std::filesystem::path fichier;
    std::string table;           // the table of the failed step, or the one missing
    std::string champ;           // the field missing
    valeur_longue valeur = valeur_longue::ref;
    colonne_journal colonne = colonne_journal::heure;  // when valeur is case_journal
    std::int64_t numero = 0;                           // the check of that cell
    std::size_t octets = 0;                            // the value's size in UTF-8
};

}  // namespace vorel
