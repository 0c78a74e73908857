#pragma once

#include <cstdint>
#include <filesystem>
#include <limits>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include <functional>

#include "core/texte.h"
#include "core/texte_utf8.h"
#include "erreur_base.h"

struct sqlite3;

namespace vorel {

struct instructions_gardees;

// One value of a row as SQLite holds it. A BLOB is read as text.
struct valeur_lue {
    enum class genre { nul, entier, reel, texte };

    genre genre_valeur = genre::nul;
    std::int64_t entier = 0;  // the value as SQLite turns it into each kind
    double reel = 0;
    vorel::texte texte;
};

// A text is read where it lies, not copied: it outlives the call it is given to.
// A std::string_view holds UTF-8 already, bound as it is.
using valeur_ecrite = std::variant<std::int64_t, std::u32string_view, std::string_view>;

// The current row of a query being stepped through, each cell read in the
// one kind its caller wants: SQLite turns a text into a number only when
// asked for one.
class ligne_parcourue {
public:
    // A NULL reads as 0, a text as SQLite turns it.
    std::int64_t entier(int rang) const;
    // A text's or blob's bytes as stored, valid until the next row; a NULL reads as empty.
    std::string_view octets(int rang) const;

private:
    friend class base_sqlite;
    explicit ligne_parcourue(void* stmt) : stmt_(stmt) {}
    void* stmt_;
};

// One row with its columns' names; a column that could not be read holds nothing.
struct ligne_lue {
    std::vector<std::string> noms;
    std::vector<std::optional<valeur_lue>> valeurs;

    // The column named `nom`, found as SQLite finds a name (ASCII letters
    // match either case); nothing when there is none or it could not be read.
    std::optional<valeur_lue> champ(std::string_view nom) const;
};

// The connection to one existing database file, closed when it goes. The
// only code that speaks to SQLite: callers give SQL text and bound values,
// and get values or an erreur_base back.
class base_sqlite {
public:
    // Reading and writing, never creating: a missing file is an error.
    static std::variant<base_sqlite, erreur_base> ouvrir(const std::filesystem::path& fichier);

    const std::filesystem::path& fichier() const { return fichier_; }

    // Runs `sql` to its end with `valeurs` bound to ?1, ?2, ... `table` is
    // the table it works on, named in the reason of a failure.
    std::optional<erreur_base> executer(std::string_view sql, const std::vector<valeur_ecrite>& valeurs = {},
                                        std::string_view table = {});

    // Runs `sql` `lignes` times, each run with the next valeurs.size() / lignes
    // values bound; stops at the first failure. With `inserees`, appends the
    // rowid that each run inserted.
    std::optional<erreur_base> executer_pour_chaque(std::string_view sql, std::size_t lignes,
                                                    std::span<const valeur_ecrite> valeurs,
                                                    std::string_view table = {},
                                                    std::vector<std::int64_t>* inserees = nullptr);

    // The first column of the first row of `sql` as an integer (as SQLite
    // turns a value into one); 0 when it has no row.
    std::variant<std::int64_t, erreur_base> lire_entier(std::string_view sql, std::string_view table = {}) const;

    // The first column of the first row of `sql`; nothing when it has no row.
    // A text or blob over `octets_maximum` bytes is an error (SQLITE_TOOBIG),
    // told before anything of it is copied.
    std::variant<std::optional<valeur_lue>, erreur_base> lire_valeur(
        std::string_view sql, std::string_view table = {},
        std::size_t octets_maximum = std::numeric_limits<std::size_t>::max()) const;

    // The first row of `sql`, its columns named; nothing when it has no row.
    // A column's text or blob over `octets_maximum` bytes is left unread.
    std::variant<std::optional<ligne_lue>, erreur_base> lire_ligne(
        std::string_view sql, std::string_view table = {},
        std::size_t octets_maximum = std::numeric_limits<std::size_t>::max()) const;

    // Every row of `sql`, each with its columns in order; a text or blob over
    // `octets_maximum` bytes anywhere is an error, as for lire_valeur.
    std::variant<std::vector<std::vector<valeur_lue>>, erreur_base> lire_lignes(
        std::string_view sql, std::string_view table = {},
        std::size_t octets_maximum = std::numeric_limits<std::size_t>::max()) const;

    // Runs `sql` and gives each of its rows to `chaque_ligne`, in order,
    // until it returns false.
    std::optional<erreur_base> parcourir(std::string_view sql,
                                         const std::function<bool(const ligne_parcourue&)>& chaque_ligne,
                                         std::string_view table = {}) const;

    // Rows changed by the last INSERT, UPDATE or DELETE.
    int lignes_changees() const;

    // An error of the file that SQLite did not raise itself (a row missing, ...).
    erreur_base erreur(int code, cause_base cause, std::string_view table = {}) const;

private:
    struct fermer {
        void operator()(sqlite3* db) const;
    };

    struct liberer {
        void operator()(instructions_gardees* gardees) const;
    };

    base_sqlite(sqlite3* db, std::filesystem::path fichier);

    std::unique_ptr<sqlite3, fermer> db_;
    // After db_: its statements are finalised before the connection closes.
    std::unique_ptr<instructions_gardees, liberer> gardees_;
    std::filesystem::path fichier_;

    friend class transaction_sqlite;
};

// BEGIN IMMEDIATE on creation, ROLLBACK when it goes without valider():
// every write made meanwhile lands in the file together or not at all. A
// reading one (BEGIN, then a first read that takes the file's shared lock)
// sees the file as one state from its first read to its end.
class transaction_sqlite {
public:
    enum class genre { ecriture, lecture };
    explicit transaction_sqlite(base_sqlite& base, genre g = genre::ecriture);
    ~transaction_sqlite();
    transaction_sqlite(const transaction_sqlite&) = delete;
    transaction_sqlite& operator=(const transaction_sqlite&) = delete;

    // Why the transaction could not begin; nothing else may run then.
    const std::optional<erreur_base>& erreur_debut() const { return erreur_debut_; }
    std::optional<erreur_base> valider();

private:
    base_sqlite& base_;
    std::optional<erreur_base> erreur_debut_;
};

// How long a write waits for another copy of the program to let go of the file.
inline constexpr int attente_verrou_ms = 2000;

}  // namespace vorel
