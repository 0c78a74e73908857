/*
 * Runs one SQLite statement from preparation through binds to steps. code_ links the stages: once
 * it holds a failure, binds are skipped and executer() returns it without stepping.
 */
#include "requete.h"

#include <sqlite3.h>

namespace vorel {

// stmt_ is declared before code_, so its nullptr is set before the preparation writes the handle;
// the reverse order would wipe it.
requete::requete(sqlite3* db, std::string_view sql)
    : code_(sqlite3_prepare_v2(db, sql.data(), static_cast<int>(sql.size()), &stmt_, nullptr)) {}

requete::~requete() { sqlite3_finalize(stmt_); }

void requete::garder(int code) {
    if (code_ == SQLITE_OK) code_ = code;
}

void requete::lier_entier(int rang, std::int64_t valeur) {
    if (code_ == SQLITE_OK) garder(sqlite3_bind_int64(stmt_, rang, valeur));
}

void requete::lier_texte(int rang, const std::string& utf8) {
    if (code_ == SQLITE_OK) {
        // SQLITE_TRANSIENT makes SQLite copy the bytes during the call, so `utf8` may be gone
        // before executer().
        garder(sqlite3_bind_text64(stmt_, rang, utf8.data(), utf8.size(), SQLITE_TRANSIENT,
                                   SQLITE_UTF8));
    }
}

int requete::executer() {
    if (code_ != SQLITE_OK) return code_;
    const int resultat = sqlite3_step(stmt_);
    if (resultat != SQLITE_ROW && resultat != SQLITE_DONE) code_ = resultat;
    return resultat;
}

}  // namespace vorel
