#include "journal_base.h"

#include <iterator>
#include <string>
#include <variant>
#include <vector>

#include "core/catalogue.h"
#include "noms_base.h"

namespace vorel {

namespace {

struct colonne {
    const char* nom;
    const char* type;
};

// The table's definition, in the order of entree_journal's fields: the
// save makes the table from it, and so does the build for the template.
constexpr colonne colonnes[] = {
    {"numero", "INTEGER"},          {"heure", "TEXT"},   {"proposition", "TEXT"},
    {"lettres_revelees", "TEXT"},   {"soluce", "TEXT"},  {"lettres_trouvees", "INTEGER"},
    {"lettres_restantes", "INTEGER"}, {"joueur", "TEXT"},
};

// `"numero", "heure", ...`, each name followed by its type when `avec_types`.
std::string liste_colonnes(bool avec_types) {
    std::string sql;
    for (const colonne& c : colonnes) {
        if (!sql.empty()) sql += ", ";
        sql += identifiant_sql(c.nom);
        if (avec_types) sql += std::string(" ") + c.type;
    }
    return sql;
}

std::string sql_creer() {
    return "CREATE TABLE " + identifiant_sql(table_journal) + " (" + liste_colonnes(true) + ")";
}

// The file holds the table as the save makes it, and nothing else under its
// name or on it (no index, no trigger).
bool table_telle_que_faite(const base_sqlite& sqlite) {
    // The name is the store's own, not the user's: written in the text.
    // Appended: at -O3, g++ 12 warns of a false overlap in "'" + std::string.
    std::string nom = "'";
    nom += table_journal;
    nom += "' COLLATE NOCASE";
    auto lu = sqlite.lire_lignes("SELECT type, sql FROM sqlite_schema WHERE name = " + nom + " OR tbl_name = " + nom,
                                 table_journal);
    const auto* lignes = std::get_if<std::vector<std::vector<valeur_lue>>>(&lu);
    return lignes != nullptr && lignes->size() == 1 && (*lignes)[0][0].texte == U"table" &&
           (*lignes)[0][1].texte == depuis_utf8(sql_creer());
}

std::string sql_inserer() {
    std::string valeurs;
    for (std::size_t i = 1; i <= std::size(colonnes); ++i) valeurs += (i > 1 ? ", ?" : "?") + std::to_string(i);
    return "INSERT INTO " + identifiant_sql(table_journal) + " (" + liste_colonnes(false) + ") VALUES (" + valeurs +
           ")";
}

// A NULL reads as an empty text or 0, as SQLite turns it.
int en_entier(const valeur_lue& v) { return static_cast<int>(v.entier); }

}  // namespace

std::optional<erreur_base> ecrire_journal(base_partie& base, const journal& j) {
    base_sqlite& sqlite = base.sqlite();
    const std::string table = identifiant_sql(table_journal);
    // Emptied when it can be: made again, it would change the file's
    // definitions at every save, and every connection would read them anew.
    const std::vector<std::string> vider =
        table_telle_que_faite(sqlite) ? std::vector<std::string>{"DELETE FROM " + table}
                                      : std::vector<std::string>{"DROP TABLE IF EXISTS " + table, sql_creer()};
    for (const std::string& sql : vider) {
        if (auto erreur = sqlite.executer(sql, {}, table_journal)) return erreur;
    }
    std::vector<std::vector<valeur_ecrite>> lignes;
    lignes.reserve(j.size());
    for (const entree_journal& e : j) {
        lignes.push_back({std::int64_t{e.numero}, e.heure, e.proposition, e.lettres_revelees, e.soluce,
                          std::int64_t{e.lettres_trouvees}, std::int64_t{e.lettres_restantes}, e.joueur});
    }
    return sqlite.executer_pour_chaque(sql_inserer(), lignes, table_journal);
}

std::optional<texte> case_trop_longue(const journal& j) {
    for (const entree_journal& e : j) {
        const std::pair<const texte*, const char32_t*> cases[] = {
            {&e.heure, textes_journal::colonne_heure},         {&e.proposition, textes_journal::colonne_proposition},
            {&e.lettres_revelees, textes_journal::colonne_revelees}, {&e.soluce, textes_journal::colonne_soluce},
            {&e.joueur, textes_journal::colonne_joueur}};
        for (const auto& [t, colonne] : cases) {
            if (!tient_dans_un_champ(*t)) {
                const texte la_case = remplir(
                    raison_base::case_journal,
                    {colonne, raison_base::nombre_en_chiffres(static_cast<std::size_t>(e.numero))});
                return raison_base::dire_valeur_trop_longue(la_case, octets_utf8(*t), octets_champ_maximum);
            }
        }
    }
    return std::nullopt;
}

journal lire_journal(const base_partie& base) {
    auto lu = base.sqlite().lire_lignes(
        "SELECT " + liste_colonnes(false) + " FROM " + identifiant_sql(table_journal) + " ORDER BY rowid",
        table_journal, octets_champ_maximum);
    // Half a journal would put the recap at odds with the game: all or nothing.
    auto* lignes = std::get_if<std::vector<std::vector<valeur_lue>>>(&lu);
    if (lignes == nullptr) return {};
    journal j;
    j.reserve(lignes->size());
    // Moved, not copied: the read rows and the journal are never both whole in memory.
    for (std::vector<valeur_lue>& l : *lignes) {
        j.push_back({en_entier(l[0]), std::move(l[1].texte), std::move(l[2].texte), std::move(l[3].texte),
                     std::move(l[4].texte), en_entier(l[5]), en_entier(l[6]), std::move(l[7].texte)});
        l = {};
    }
    return j;
}

}  // namespace vorel
