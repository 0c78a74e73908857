#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "base_sqlite.h"

namespace vorel {

// A stored text or blob longer than this, in bytes, counts as unreadable: far
// above what the game can use (its checks stop at 600 characters), and it
// keeps a file edited by other means from holding up start-up.
inline constexpr std::size_t octets_champ_maximum = 100'000;

using champs_ecrits = std::vector<std::pair<std::string, valeur_ecrite>>;

// The open game database "vorel.mdb" with its three tables. Opened once at
// start-up, never created; closed when the object goes. Each table is read
// and written on its first row (lowest rowid) only.
class base_partie {
public:
    // Opens the file and checks that its three tables are there.
    static std::variant<base_partie, erreur_base> ouvrir(const std::filesystem::path& fichier);

    const std::filesystem::path& fichier() const { return base_.fichier(); }

    // One field of the first row; a field without a value reads as genre::nul.
    // Nothing when it cannot be read: no row, no such field, a store error,
    // or a text or blob over octets_champ_maximum.
    std::optional<valeur_lue> lire_champ(std::string_view table, std::string_view champ) const;

    // Sets fields of the first row in one UPDATE, every value bound, and
    // checks that exactly that row changed.
    std::optional<erreur_base> ecrire_premiere_ligne(std::string_view table, const champs_ecrits& champs);

    // The connection itself, for what goes beyond first rows (the journal's table).
    base_sqlite& sqlite() { return base_; }
    const base_sqlite& sqlite() const { return base_; }

    // The writes made while it lives land together or not at all.
    transaction_sqlite commencer_transaction() { return transaction_sqlite(base_); }

private:
    explicit base_partie(base_sqlite base) : base_(std::move(base)) {}
    base_sqlite base_;
};

}  // namespace vorel
