#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "base_sqlite.h"
#include "systeme_fichiers.h"

namespace vorel {

// A stored text or blob longer than this, in bytes, counts as unreadable, and
// the save refuses to write one: far above what the game can use (its checks
// stop at 600 characters), and short enough that four areas holding that much
// of one unbroken word, which the text layout wraps in quadratic time, still
// let the window show well within a second.
inline constexpr std::size_t octets_champ_maximum = 10'000;

// A text that start-up gives back whole: the bound, seen from the save.
// Counted only when it could be too long: a character is at most 4 bytes.
inline bool tient_dans_un_champ(const texte& t) {
    return t.size() <= octets_champ_maximum / 4 || octets_utf8(t) <= octets_champ_maximum;
}

using champs_ecrits = std::vector<std::pair<std::string, valeur_ecrite>>;

// The UPDATE of some fields of a table's first row, its SQL built once for
// the saves that write them again and again.
class ecriture_premiere_ligne {
public:
    ecriture_premiere_ligne(std::string_view table, std::span<const std::string_view> champs);

private:
    friend class base_partie;
    std::string table_;
    std::string sql_premiere_;  // the first row found by a subquery
    std::string sql_ligne_;     // the row of a rowid bound after the values
    std::string sql_trouver_;   // the first row's rowid
};

// The open game database "vorel.mdb" with its three tables. Opened once at
// start-up, never created; closed when the object goes. Each table is read
// and written on its first row (lowest rowid) only. While it is open, no
// other copy of the program can open the same file, by whatever name.
class base_partie {
public:
    // Takes the file's lock, opens the file and checks that its three tables
    // are there. A file that another running copy holds is refused, and so is
    // a file with more than one name on its disk; a copy that was killed held
    // nothing once it was gone.
    static std::variant<base_partie, erreur_base> ouvrir(const std::filesystem::path& fichier);

    const std::filesystem::path& fichier() const { return base_.fichier(); }

    // The first row of `table`, in one query; a field without a value reads
    // as genre::nul. A field reads as nothing when it cannot be read: no row,
    // no such field, a store error, or a text or blob over octets_champ_maximum.
    ligne_lue lire_premiere_ligne(std::string_view table) const;

    // Sets fields of the first row in one UPDATE, every value bound, and
    // checks that exactly that row changed.
    std::optional<erreur_base> ecrire_premiere_ligne(std::string_view table, const champs_ecrits& champs);
    // The same, the values in the order of `ecriture`'s fields. `version`,
    // the file's version_fichier() read in the same transaction, lets it
    // find the first row by the rowid it found there before, while no other
    // connection has written in the file since: this one changes no rows of
    // these tables but their values.
    std::optional<erreur_base> ecrire_premiere_ligne(const ecriture_premiere_ligne& ecriture,
                                                     std::span<const valeur_ecrite> valeurs, std::int64_t version);

    // SQLite's data_version of the file: another connection's commit
    // changes it, this one's do not.
    std::variant<std::int64_t, erreur_base> version_fichier() const;

    // The connection itself, for what goes beyond first rows (the journal's table).
    base_sqlite& sqlite() { return base_; }
    const base_sqlite& sqlite() const { return base_; }

    // The writes made while it lives land together or not at all.
    transaction_sqlite commencer_transaction() { return transaction_sqlite(base_); }

private:
    base_partie(std::optional<systeme::verrou_fichier> verrou, base_sqlite base)
        : verrou_(std::move(verrou)), base_(std::move(base)) {}

    std::optional<erreur_base> ecrire_premiere(const ecriture_premiere_ligne& ecriture,
                                               std::span<const valeur_ecrite> valeurs);

    // Declared first: let go of after SQLite has closed the file. Nothing
    // when the file cannot be written, nor its lock taken.
    std::optional<systeme::verrou_fichier> verrou_;
    base_sqlite base_;

    // A table's first row as this connection last found it, at a version of the file.
    struct premiere_ligne_connue {
        std::string table;
        std::int64_t version = 0;
        std::int64_t rowid = 0;
    };
    std::vector<premiere_ligne_connue> premieres_lignes_;
};

}  // namespace vorel
