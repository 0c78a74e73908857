#include "lire_champ.h"

#include <sqlite3.h>

#include "noms_base.h"
#include "requete.h"

namespace vorel {

champ_lu lire_champ(const base_partie& base, std::string_view table, std::string_view champ) {
    std::string sql = "SELECT ";
    sql += identifiant_sql(champ);
    sql += " FROM ";
    sql += identifiant_sql(table);
    sql += " ORDER BY rowid LIMIT 1";
    requete q(base.connexion(), sql);
    champ_lu lu;
    if (q.executer() != SQLITE_ROW) return lu;
    sqlite3_stmt* s = q.instruction();
    lu.type = sqlite3_column_type(s, 0);
    if (lu.type == SQLITE_NULL) {
        lu.etat_champ = champ_lu::etat::nul;
        return lu;
    }
    // Measured before any conversion, so that a huge value is never copied.
    if ((lu.type == SQLITE_TEXT || lu.type == SQLITE_BLOB) && sqlite3_column_bytes(s, 0) > octets_champ_maximum)
        return champ_lu{};
    lu.etat_champ = champ_lu::etat::valeur;
    lu.entier = sqlite3_column_int64(s, 0);
    lu.reel = sqlite3_column_double(s, 0);
    // Asked last: turning a number into text may change the column's representation.
    const auto* octets = reinterpret_cast<const char*>(sqlite3_column_text(s, 0));
    if (octets == nullptr) return champ_lu{};  // out of memory
    lu.utf8.assign(octets, static_cast<std::size_t>(sqlite3_column_bytes(s, 0)));
    return lu;
}

}  // namespace vorel
