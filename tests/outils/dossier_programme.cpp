/*
 * Gives tests a disposable copy of the database and ways to change, dump and lock it. The SQL
 * helpers each open a connection of their own and close it on return, so no lock outlasts the
 * call. Both dumps come from one routine that writes rows as text, which lets two states of a file
 * be compared as strings. The exclusive lock instead keeps its connection and transaction open as
 * long as the object lives.
 */
#include "dossier_programme.h"

#include <sqlite3.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <utility>
#include <vector>

#include "store/chemin_utf8.h"

namespace vorel::essai {

namespace {

struct connexion {
    sqlite3* db = nullptr;
    explicit connexion(const std::filesystem::path& fichier) {
        // Without SQLITE_OPEN_CREATE a missing file is an error, not a new empty database.
        if (sqlite3_open_v2(chemin_utf8(fichier).c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) {
            throw std::runtime_error("ouverture : " + std::string(sqlite3_errmsg(db)));
        }
        // Another connection's lock is waited out for up to 5 seconds before a call fails with
        // SQLITE_BUSY.
        sqlite3_busy_timeout(db, 5000);
    }
    ~connexion() { sqlite3_close_v2(db); }
};

// Declared after its connexion wherever it is used, so destruction in reverse order finalizes the
// statement before the connection closes. Only the first statement in `sql` is compiled.
struct instruction {
    sqlite3_stmt* s = nullptr;
    instruction(sqlite3* db, const std::string& sql) {
        if (sqlite3_prepare_v2(db, sql.c_str(), -1, &s, nullptr) != SQLITE_OK) {
            throw std::runtime_error(sql + " : " + sqlite3_errmsg(db));
        }
    }
    ~instruction() { sqlite3_finalize(s); }
};

// The prefix keeps storage classes apart: the integer 1 gives "i:1", the text 1 gives "t:1". Blobs
// take the text branch too.
std::string colonne(sqlite3_stmt* s, int i) {
    switch (sqlite3_column_type(s, i)) {
        case SQLITE_NULL: return "NULL";
        case SQLITE_INTEGER: return "i:" + std::to_string(sqlite3_column_int64(s, i));
        case SQLITE_FLOAT: return "r:" + std::to_string(sqlite3_column_double(s, i));
        default:
            return "t:" + std::string(reinterpret_cast<const char*>(sqlite3_column_text(s, i)),
                                      static_cast<std::size_t>(sqlite3_column_bytes(s, i)));
    }
}

std::string contenu(const std::filesystem::path& fichier, bool sans_premieres) {
    connexion c(fichier);
    std::vector<std::string> tables;
    {
        instruction t(c.db, "SELECT name FROM sqlite_schema WHERE type = 'table' ORDER BY name");
        while (sqlite3_step(t.s) == SQLITE_ROW) {
            tables.emplace_back(reinterpret_cast<const char*>(sqlite3_column_text(t.s, 0)));
        }
    }
    std::ostringstream o;
    for (const auto& table : tables) {
        const std::string q = "\"" + table + "\"";
        // With rowids 3, 5 and 9, the filter keeps 5 and 9. On an empty table min(rowid) is NULL,
        // the comparison is never true and only the "[table]" heading comes out. Sorting by rowid
        // makes the dump repeatable; a WITHOUT ROWID table would make the prepare throw.
        instruction lignes(c.db, "SELECT rowid, * FROM " + q +
                                     (sans_premieres ? " WHERE rowid > (SELECT min(rowid) FROM " + q + ")"
                                                     : std::string()) +
                                     " ORDER BY rowid");
        o << "[" << table << "]\n";
        int code;
        while ((code = sqlite3_step(lignes.s)) == SQLITE_ROW) {
            for (int i = 0; i < sqlite3_column_count(lignes.s); ++i) o << colonne(lignes.s, i) << '|';
            o << '\n';
        }
        // The loop also stops on an error, which must not pass for a shorter table.
        if (code != SQLITE_DONE) throw std::runtime_error(sqlite3_errmsg(c.db));
    }
    return o.str();
}

}  // namespace

dossier_programme::dossier_programme() {
    dossier_ = creer_dossier_temporaire("vorel-store-");
    std::filesystem::copy_file(VOREL_MODELE, fichier());
    // copy_file carries the source's permissions over, so a read-only model would otherwise give a
    // copy that SQLite cannot write.
    std::filesystem::permissions(fichier(), std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
}

dossier_programme::~dossier_programme() {
    std::error_code ignore;
    // The folder comes first: while it is immutable, nothing in it can be removed. Only its direct
    // entries are unlocked after it, not those of subfolders.
    rendre_immuable(dossier_, false);
    for (const auto& entree : std::filesystem::directory_iterator(dossier_, ignore)) {
        rendre_immuable(entree.path(), false);
    }
    std::filesystem::remove_all(dossier_, ignore);
}

void executer_sql(const std::filesystem::path& fichier, const std::string& sql) {
    connexion c(fichier);
    char* erreur = nullptr;
    if (sqlite3_exec(c.db, sql.c_str(), nullptr, nullptr, &erreur) != SQLITE_OK) {
        // Copied before sqlite3_free releases the message it comes from.
        const std::string texte = erreur ? erreur : "?";
        sqlite3_free(erreur);
        throw std::runtime_error(sql + " : " + texte);
    }
}

void ecrire_texte_sql(const std::filesystem::path& fichier, const std::string& table, const std::string& champ,
                      const std::string& valeur) {
    connexion c(fichier);
    const std::string sql = "UPDATE \"" + table + "\" SET \"" + champ + "\" = ?1";
    instruction q(c.db, sql);
    // SQLITE_STATIC makes SQLite read the caller's bytes in place, so `valeur` has to stay
    // unchanged until the step is done. A table without rows still ends in SQLITE_DONE.
    if (sqlite3_bind_text64(q.s, 1, valeur.data(), valeur.size(), SQLITE_STATIC, SQLITE_UTF8) != SQLITE_OK ||
        sqlite3_step(q.s) != SQLITE_DONE)
        throw std::runtime_error(sql + " : " + sqlite3_errmsg(c.db));
}

std::string valeur_sql(const std::filesystem::path& fichier, const std::string& sql) {
    connexion c(fichier);
    instruction q(c.db, sql);
    if (sqlite3_step(q.s) != SQLITE_ROW) throw std::runtime_error(sql + " : pas de ligne");
    if (sqlite3_column_type(q.s, 0) == SQLITE_NULL) return "NULL";
    // Braces evaluate left to right: a number is converted to text first, then the bytes of that
    // text are counted.
    return {reinterpret_cast<const char*>(sqlite3_column_text(q.s, 0)),
            static_cast<std::size_t>(sqlite3_column_bytes(q.s, 0))};
}

std::string contenu_base(const std::filesystem::path& fichier) { return contenu(fichier, false); }

std::string contenu_hors_premieres_lignes(const std::filesystem::path& fichier) {
    return contenu(fichier, true);
}

std::string octets_fichier(const std::filesystem::path& fichier) {
    std::ifstream f(fichier, std::ios::binary);
    return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
}

verrou_exclusif::verrou_exclusif(const std::filesystem::path& fichier) {
    sqlite3_open_v2(chemin_utf8(fichier).c_str(), &db_, SQLITE_OPEN_READWRITE, nullptr);
    if (sqlite3_exec(db_, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr) != SQLITE_OK) {
        // The destructor does not run when the constructor throws, so the handle is closed here.
        sqlite3_close_v2(db_);
        throw std::runtime_error("BEGIN EXCLUSIVE");
    }
}

verrou_exclusif::~verrou_exclusif() {
    sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close_v2(db_);
}

}  // namespace vorel::essai
