#include "base_partie.h"

#include "core/catalogue.h"
#include "noms_base.h"

namespace vorel {

namespace {

// SQLite's code for "not found", kept for a write that found no row.
constexpr int code_sans_ligne = 12;

}  // namespace

std::variant<base_partie, erreur_base> base_partie::ouvrir(const std::filesystem::path& fichier) {
    auto ouverte = base_sqlite::ouvrir(fichier);
    if (auto* erreur = std::get_if<erreur_base>(&ouverte)) return std::move(*erreur);
    base_partie base(std::move(std::get<base_sqlite>(ouverte)));
    for (const std::string_view table : tables_base) {
        const auto lu = base.base_.lire_valeur("SELECT * FROM " + identifiant_sql(table) + " LIMIT 0", table);
        if (auto* erreur = std::get_if<erreur_base>(&lu)) return std::move(*erreur);
    }
    return base;
}

std::optional<valeur_lue> base_partie::lire_champ(std::string_view table, std::string_view champ) const {
    auto lu = base_.lire_valeur("SELECT " + identifiant_sql(champ) + " FROM " + identifiant_sql(table) +
                                    " ORDER BY rowid LIMIT 1",
                                table, octets_champ_maximum);
    if (auto* valeur = std::get_if<std::optional<valeur_lue>>(&lu)) return std::move(*valeur);
    return std::nullopt;
}

std::optional<erreur_base> base_partie::ecrire_premiere_ligne(std::string_view table,
                                                              const champs_ecrits& champs) {
    const std::string t = identifiant_sql(table);
    std::string sql = "UPDATE " + t + " SET ";
    std::vector<valeur_ecrite> valeurs;
    for (std::size_t i = 0; i < champs.size(); ++i) {
        if (i) sql += ", ";
        sql += identifiant_sql(champs[i].first) + " = ?" + std::to_string(i + 1);
        valeurs.push_back(champs[i].second);
    }
    sql += " WHERE rowid = (SELECT min(rowid) FROM " + t + ")";
    if (auto erreur = base_.executer(sql, valeurs, table)) return erreur;
    if (base_.lignes_changees() != 1) {
        return base_.erreur(code_sans_ligne,
                            raison_base::sans_ligne(depuis_utf8(table), depuis_utf8(fichier().string())));
    }
    return std::nullopt;
}

}  // namespace vorel
