#pragma once

#include <cstdint>
#include <optional>
#include <variant>
#include <vector>

#include "base_partie.h"
#include "core/changements_journal.h"
#include "core/journal.h"

namespace vorel {

// The table "journal" of the file as this connection last read or wrote it.
struct journal_en_fichier {
    enum class etat {
        // Missing (a file of an earlier version), not as the save makes it,
        // or not known: the save writes it whole, made afresh if need be.
        a_refaire,
        // Each entry's row is known: the save writes only what changed.
        suivi,
        // Could not be read: every save leaves it as it is until the game's
        // journal replaces it (changements_journal::remplacee).
        illisible,
    };
    etat etat_table = etat::a_refaire;
    std::vector<std::int64_t> lignes;             // the rowid of each entry held, oldest first
    std::vector<std::int64_t> lignes_illisibles;  // rows start-up could not read: kept as they are
    // SQLite's data_version when last read or written: another connection's
    // write changes it, and the file's journal is then no longer known.
    std::int64_t version = 0;
};

struct journal_lu {
    journal entrees;
    journal_en_fichier fichier;
    // Why the table could not be read at all; nothing when it could.
    std::optional<erreur_base> table_illisible;
    // The first cell over the store's bound, when fichier.lignes_illisibles
    // holds the rows left out for one.
    std::optional<erreur_base> premiere_case;
    std::size_t lignes_ecartees = 0;  // how many such rows
};

// The saved journal, oldest first, each row that can be read: a row with a
// cell over the store's bound is left out (and kept in the file), a table
// that cannot be read at all gives an empty journal. Meant to run inside
// start-up's read transaction, with the game.
journal_lu lire_journal_complet(const base_partie& base);
// Its entries alone.
journal lire_journal(const base_partie& base);

// What a write of the journal made of the file's table, for journal_en_fichier
// to follow once the transaction that holds it commits: nothing is copied
// of a long journal's rows.
struct journal_ecrit {
    std::size_t gardees = 0;                   // the entries whose rows stay
    std::vector<std::int64_t> ajoutees;        // the rows added after them
    std::optional<journal_en_fichier> refait;  // the table written whole, or left as it is
    std::int64_t version = 0;

    void appliquer(journal_en_fichier& fichier) &&;
};

// Writes what `changements` says the game did to `j` since the file held
// it as `fichier` tells. Writes `j` whole when the file's table is not what
// this connection last wrote (`version`, the file's version_fichier() read
// in the same transaction, tells whether another connection wrote since);
// writes nothing while `fichier` is illisible and the journal has not been
// replaced. Runs inside the save's transaction: a failure here rolls the
// whole save back.
std::variant<journal_ecrit, erreur_base> ecrire_journal(base_partie& base, const journal& j,
                                                        const changements_journal& changements,
                                                        const journal_en_fichier& fichier, std::int64_t version);
// Writes `j` whole: the table holds it and nothing else.
std::optional<erreur_base> ecrire_journal(base_partie& base, const journal& j);

// The first cell that start-up could not give back whole, among the entries
// that `changements` says the save writes (its `fichier` left for the caller);
// nothing when all fit.
std::optional<erreur_base> case_trop_longue(const journal& j, const changements_journal& changements = {});

}  // namespace vorel
