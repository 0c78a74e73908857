/*
 * Builds one UPDATE with numbered parameters from the field list, binds the values in the same
 * order, runs it, and turns a failed step or a missing row into an erreur_base.
 */
#include "ecrire_premiere_ligne.h"

#include <sqlite3.h>

#include <type_traits>

#include "noms_base.h"
#include "raison_erreur.h"
#include "requete.h"

namespace vorel {

std::optional<erreur_base> ecrire_premiere_ligne(base_partie& base, std::string_view table,
                                                 const champs_ecrits& champs) {
    const std::string t = identifiant_sql(table);
    std::string sql = "UPDATE ";
    sql += t;
    sql += " SET ";
    for (std::size_t i = 0; i < champs.size(); ++i) {
        if (i) sql += ", ";
        sql += identifiant_sql(champs[i].first);
        sql += " = ?";
        sql += std::to_string(i + 1);
    }
    // On an empty table min(rowid) is NULL, which equals no rowid: the UPDATE then succeeds and
    // changes nothing.
    sql += " WHERE rowid = (SELECT min(rowid) FROM ";
    sql += t;
    sql += ")";

    requete q(base.connexion(), sql);
    for (std::size_t i = 0; i < champs.size(); ++i) {
        const int rang = static_cast<int>(i + 1);
        std::visit(
            [&](const auto& v) {
                using V = std::decay_t<decltype(v)>;
                if constexpr (std::is_same_v<V, std::int64_t>) q.lier_entier(rang, v);
                else q.lier_texte(rang, v);
            },
            champs[i].second);
    }
    if (const int code = q.executer(); code != SQLITE_DONE) {
        return erreur_sqlite(code, base.fichier(), table);
    }
    // SQLite counts a matched row even when its values stay the same, so saving identical values
    // still gives 1.
    if (sqlite3_changes(base.connexion()) != 1) return erreur_sans_ligne(table, base.fichier());
    return std::nullopt;
}

}  // namespace vorel
