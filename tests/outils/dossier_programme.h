#pragma once

#include <filesystem>
#include <string>

struct sqlite3;

namespace vorel::essai {

// Helpers shared by the store, window and benchmark programs.

// A temporary folder holding a fresh copy of the shipped "vorel.mdb", as the
// folder of the running program; removed with everything in it, even after
// it or its files were made immutable.
class dossier_programme {
public:
    dossier_programme();
    ~dossier_programme();
    dossier_programme(const dossier_programme&) = delete;
    dossier_programme& operator=(const dossier_programme&) = delete;

    const std::filesystem::path& dossier() const { return dossier_; }
    std::filesystem::path fichier() const { return dossier_ / "vorel.mdb"; }

private:
    std::filesystem::path dossier_;
};

// Runs SQL on the file through a connection of its own; throws when SQLite refuses.
void executer_sql(const std::filesystem::path& fichier, const std::string& sql);

// Sets `champ` of every row of `table` to the UTF-8 text `valeur`, bound; throws when SQLite refuses.
void ecrire_texte_sql(const std::filesystem::path& fichier, const std::string& table, const std::string& champ,
                      const std::string& valeur);

// The first column of the first row of a query, as text ("NULL" for no value).
std::string valeur_sql(const std::filesystem::path& fichier, const std::string& sql);

// Every row of every table, value by value with its storage class.
std::string contenu_base(const std::filesystem::path& fichier);

// Every row of every table but the first row (lowest rowid) of each.
std::string contenu_hors_premieres_lignes(const std::filesystem::path& fichier);

std::string octets_fichier(const std::filesystem::path& fichier);

// Another copy of the program in the middle of its own write, for as long as it lives.
class verrou_exclusif {
public:
    explicit verrou_exclusif(const std::filesystem::path& fichier);
    ~verrou_exclusif();
    verrou_exclusif(const verrou_exclusif&) = delete;
    verrou_exclusif& operator=(const verrou_exclusif&) = delete;

private:
    ::sqlite3* db_ = nullptr;
};

// The immutable attribute, the one way to refuse writes to root; false when it cannot be set.
// Windows has none that stops an administrator (and Wine runs as one): false there.
bool rendre_immuable(const std::filesystem::path& fichier, bool immuable);

// A folder its user cannot write: read-only for a user, immutable for root;
// false when it cannot be had (Windows: only an ACL would, not the
// read-only attribute, which it ignores on folders).
bool proteger_dossier(const std::filesystem::path& dossier, bool protege);

// A new empty folder of its own under the system's temporary folder.
std::filesystem::path creer_dossier_temporaire(const std::string& prefixe);

}  // namespace vorel::essai

namespace vorel::essai {

// A mount made for a test, undone when the object goes; fait() is false
// where the test cannot mount (not root, no right to in a container).
class montage {
public:
    // A tmpfs of `octets` bytes on `dossier`: a disk that fills up at once.
    static montage disque(const std::filesystem::path& dossier, std::size_t octets);
    // `source`, a file or a folder, seen at `cible` too (mount --bind).
    static montage lier(const std::filesystem::path& source, const std::filesystem::path& cible);

    montage(montage&& autre) noexcept;
    montage(const montage&) = delete;
    montage& operator=(const montage&) = delete;
    montage& operator=(montage&&) = delete;
    ~montage();

    bool fait() const { return !cible_.empty(); }

private:
    explicit montage(std::filesystem::path cible) : cible_(std::move(cible)) {}
    std::filesystem::path cible_;  // empty when nothing was mounted
};

}  // namespace vorel::essai
