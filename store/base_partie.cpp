#include "base_partie.h"

#include <sqlite3.h>

#include <string>

#include "noms_base.h"
#include "raison_erreur.h"
#include "requete.h"

namespace vorel {

std::variant<std::unique_ptr<base_partie>, erreur_base> base_partie::ouvrir(
    const std::filesystem::path& fichier) {
    sqlite3* db = nullptr;
    // READWRITE without CREATE: a missing file is an error, never a new empty base.
    const int code = sqlite3_open_v2(fichier.string().c_str(), &db, SQLITE_OPEN_READWRITE, nullptr);
    std::unique_ptr<base_partie> base(new base_partie(db, fichier));  // closes db on every return
    if (code != SQLITE_OK) return erreur_sqlite(code, fichier, {});

    sqlite3_extended_result_codes(db, 1);
    sqlite3_busy_timeout(db, attente_verrou_ms);
    // Otherwise a missing field named in double quotes reads as a string literal.
    sqlite3_db_config(db, SQLITE_DBCONFIG_DQS_DML, 0, nullptr);
    sqlite3_db_config(db, SQLITE_DBCONFIG_DQS_DDL, 0, nullptr);

    for (const std::string_view table : tables_base) {
        std::string sql = "SELECT * FROM ";
        sql += identifiant_sql(table);
        sql += " LIMIT 0";
        requete q(db, sql);
        if (q.code() == SQLITE_ERROR) return erreur_table_absente(table, fichier);
        if (q.code() != SQLITE_OK) return erreur_sqlite(q.code(), fichier, table);
    }
    return base;
}

base_partie::~base_partie() { sqlite3_close_v2(db_); }

}  // namespace vorel
