#include "journal_base.h"

#include <algorithm>
#include <array>
#include <iterator>
#include <string>
#include <variant>
#include <vector>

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

// The SQL of the journal's statements, built once.
const std::string& sql_creer() {
    static const std::string sql = "CREATE TABLE " + identifiant_sql(table_journal) + " (" + liste_colonnes(true) + ")";
    return sql;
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

const std::string& sql_inserer() {
    static const std::string sql = [] {
        std::string valeurs;
        for (std::size_t i = 1; i <= std::size(colonnes); ++i) valeurs += (i > 1 ? ", ?" : "?") + std::to_string(i);
        return "INSERT INTO " + identifiant_sql(table_journal) + " (" + liste_colonnes(false) + ") VALUES (" +
               valeurs + ")";
    }();
    return sql;
}

const std::string& sql_retirer() {
    static const std::string sql = "DELETE FROM " + identifiant_sql(table_journal) + " WHERE rowid = ?1";
    return sql;
}

const std::string& sql_renommer() {
    static const std::string sql =
        "UPDATE " + identifiant_sql(table_journal) + " SET " + identifiant_sql("joueur") + " = ?1 WHERE rowid = ?2";
    return sql;
}

const std::string& sql_lire() {
    static const std::string sql =
        "SELECT rowid, " + liste_colonnes(false) + " FROM " + identifiant_sql(table_journal) + " ORDER BY rowid";
    return sql;
}

std::string_view octets(const texte_utf8& t) { return t.octets(); }

// Inserts j[debut, fin) and appends each new row's rowid to `lignes`. The
// values are bound a few rows at a time from the stack: a save's row or two
// need no allocation.
std::optional<erreur_base> inserer(base_sqlite& sqlite, const journal& j, std::size_t debut,
                                   std::vector<std::int64_t>& lignes) {
    constexpr std::size_t par_lot = 8;
    std::array<valeur_ecrite, par_lot * std::size(colonnes)> valeurs;
    for (std::size_t lot = debut; lot < j.size(); lot += par_lot) {
        const std::size_t n = std::min(par_lot, j.size() - lot);
        auto v = valeurs.begin();
        for (std::size_t i = lot; i < lot + n; ++i) {
            const entree_journal& e = j[i];
            // In the order of the table's columns.
            *v++ = std::int64_t{e.numero};
            *v++ = octets(e.heure);
            *v++ = octets(e.proposition);
            *v++ = octets(e.lettres_revelees);
            *v++ = octets(e.soluce);
            *v++ = std::int64_t{e.lettres_trouvees};
            *v++ = std::int64_t{e.lettres_restantes};
            *v++ = octets(e.joueur);
        }
        if (auto erreur = sqlite.executer_pour_chaque(sql_inserer(), n, {valeurs.data(), n * std::size(colonnes)},
                                                      table_journal, &lignes))
            return erreur;
    }
    return std::nullopt;
}

// "[1,5,9]": a list of rowids bound as one value, read by json_each.
std::string liste_json(const std::vector<std::int64_t>& lignes) {
    std::string json = "[";
    for (const std::int64_t l : lignes) json += (json.size() > 1 ? "," : "") + std::to_string(l);
    return json + "]";
}

// The table emptied of every row but `gardees`, or made afresh when it is
// not as the save makes it; false when it is not and has rows to keep.
std::variant<bool, erreur_base> vider(base_sqlite& sqlite, const std::vector<std::int64_t>& gardees) {
    const std::string table = identifiant_sql(table_journal);
    std::optional<erreur_base> erreur;
    if (table_telle_que_faite(sqlite)) {
        // Emptied when it can be: made again, it would change the file's
        // definitions at every save, and every connection would read them anew.
        erreur = gardees.empty() ? sqlite.executer("DELETE FROM " + table, {}, table_journal)
                                 : sqlite.executer("DELETE FROM " + table +
                                                       " WHERE rowid NOT IN (SELECT value FROM json_each(?1))",
                                                   {std::string_view(liste_json(gardees))}, table_journal);
    } else if (!gardees.empty()) {
        return false;
    } else {
        erreur = sqlite.executer("DROP TABLE IF EXISTS " + table, {}, table_journal);
        if (!erreur) erreur = sqlite.executer(sql_creer(), {}, table_journal);
    }
    if (erreur) return std::move(*erreur);
    return true;
}

std::variant<journal_ecrit, erreur_base> ecrire_ce_qui_change(base_sqlite& sqlite, const journal& j,
                                                              const changements_journal& changements,
                                                              const journal_en_fichier& fichier, std::int64_t version) {
    journal_ecrit ecrit;
    ecrit.gardees = std::min(changements.gardees(), fichier.lignes.size());
    ecrit.version = version;
    // The undone checks' rows.
    std::vector<valeur_ecrite> retirees;
    for (std::size_t i = ecrit.gardees; i < fichier.lignes.size(); ++i) retirees.emplace_back(fichier.lignes[i]);
    std::optional<erreur_base> erreur =
        sqlite.executer_pour_chaque(sql_retirer(), retirees.size(), retirees, table_journal);
    std::vector<valeur_ecrite> renommees;
    for (const std::size_t rang : changements.renommees()) {
        if (rang >= ecrit.gardees) continue;
        renommees.emplace_back(octets(j[rang].joueur));
        renommees.emplace_back(fichier.lignes[rang]);
    }
    if (!erreur) {
        erreur = sqlite.executer_pour_chaque(sql_renommer(), renommees.size() / 2, renommees, table_journal);
    }
    if (!erreur) erreur = inserer(sqlite, j, ecrit.gardees, ecrit.ajoutees);
    if (erreur) return std::move(*erreur);
    return ecrit;
}

// A number read from a text that holds no number, or a NULL, reads as 0, as SQLite turns it.
int en_entier(const ligne_parcourue& l, int rang) { return static_cast<int>(l.entier(rang)); }

}  // namespace

void journal_ecrit::appliquer(journal_en_fichier& fichier) && {
    if (refait) {
        fichier = std::move(*refait);
        return;
    }
    fichier.lignes.resize(gardees);
    fichier.lignes.insert(fichier.lignes.end(), ajoutees.begin(), ajoutees.end());
    fichier.version = version;
}

std::variant<journal_ecrit, erreur_base> ecrire_journal(base_partie& base, const journal& j,
                                                        const changements_journal& changements,
                                                        const journal_en_fichier& fichier, std::int64_t v) {
    using etat = journal_en_fichier::etat;
    if (fichier.etat_table == etat::illisible && !changements.remplace()) {
        return journal_ecrit{fichier.lignes.size(), {}, std::nullopt, fichier.version};
    }
    base_sqlite& sqlite = base.sqlite();
    if (fichier.etat_table == etat::suivi && !changements.remplace() && v == fichier.version) {
        return ecrire_ce_qui_change(sqlite, j, changements, fichier, v);
    }
    // Written whole; the rows that start-up could not read stay, unless the
    // journal is another game's.
    std::vector<std::int64_t> gardees = changements.remplace() ? std::vector<std::int64_t>{}
                                                                : fichier.lignes_illisibles;
    auto vide = vider(sqlite, gardees);
    if (auto* erreur = std::get_if<erreur_base>(&vide)) return std::move(*erreur);
    journal_ecrit ecrit;
    if (!std::get<bool>(vide)) {
        // A table of another making with rows that could not be read: left whole.
        ecrit.refait = fichier;
        ecrit.refait->etat_table = etat::illisible;
        return ecrit;
    }
    ecrit.refait = journal_en_fichier{etat::suivi, {}, std::move(gardees), v};
    ecrit.refait->lignes.reserve(j.size());
    if (auto erreur = inserer(sqlite, j, 0, ecrit.refait->lignes)) return std::move(*erreur);
    return ecrit;
}

std::optional<erreur_base> ecrire_journal(base_partie& base, const journal& j) {
    changements_journal tout;
    tout.remplacee();
    auto version = base.version_fichier();
    if (auto* erreur = std::get_if<erreur_base>(&version)) return std::move(*erreur);
    auto ecrit = ecrire_journal(base, j, tout, journal_en_fichier{}, std::get<std::int64_t>(version));
    if (auto* erreur = std::get_if<erreur_base>(&ecrit)) return std::move(*erreur);
    return std::nullopt;
}

std::optional<erreur_base> case_trop_longue(const journal& j, const changements_journal& changements) {
    const auto case_de = [&](std::size_t rang) -> std::optional<erreur_base> {
        const entree_journal& e = j[rang];
        const std::pair<const texte_utf8*, colonne_journal> cases[] = {
            {&e.heure, colonne_journal::heure},         {&e.proposition, colonne_journal::proposition},
            {&e.lettres_revelees, colonne_journal::revelees}, {&e.soluce, colonne_journal::soluce},
            {&e.joueur, colonne_journal::joueur}};
        for (const auto& [t, colonne] : cases) {
            if (t->octets().size() > octets_champ_maximum) {
                erreur_base trop;
                trop.cause = cause_base::valeur_trop_longue;
                trop.valeur = valeur_longue::case_journal;
                trop.colonne = colonne;
                trop.numero = e.numero;
                trop.octets = t->octets().size();
                return trop;
            }
        }
        return std::nullopt;
    };
    // Only what the save writes: the rest was checked when it was written or read.
    for (const std::size_t rang : changements.renommees()) {
        if (rang < j.size())
            if (auto trop = case_de(rang)) return trop;
    }
    for (std::size_t rang = changements.gardees(); rang < j.size(); ++rang) {
        if (auto trop = case_de(rang)) return trop;
    }
    return std::nullopt;
}

journal_lu lire_journal_complet(const base_partie& base) {
    using etat = journal_en_fichier::etat;
    const base_sqlite& sqlite = base.sqlite();
    journal_lu lu;
    auto version = base.version_fichier();
    if (auto* v = std::get_if<std::int64_t>(&version)) lu.fichier.version = *v;
    constexpr colonne_journal colonnes[] = {colonne_journal::heure, colonne_journal::proposition,
                                            colonne_journal::revelees, colonne_journal::soluce,
                                            colonne_journal::joueur};
    std::optional<erreur_base> premiere_case;
    const auto erreur = sqlite.parcourir(
        sql_lire(),
        [&](const ligne_parcourue& l) {
            // The text columns, as entree_journal orders them.
            constexpr int textes[] = {2, 3, 4, 5, 8};
            std::string_view cellules[std::size(textes)];
            for (std::size_t k = 0; k < std::size(textes); ++k) {
                // Read where SQLite holds it: the row's bytes are there already, a long one too.
                cellules[k] = l.octets(textes[k]);
                const std::size_t taille = cellules[k].size();
                if (taille <= octets_champ_maximum) continue;
                // Left out, and left in the file: the other rows are no less the game's.
                lu.fichier.lignes_illisibles.push_back(l.entier(0));
                if (!premiere_case) {
                    premiere_case.emplace();
                    premiere_case->cause = cause_base::valeur_trop_longue;
                    premiere_case->fichier = base.fichier();
                    premiere_case->table = std::string(table_journal);
                    premiere_case->valeur = valeur_longue::case_journal;
                    premiere_case->colonne = colonnes[k];
                    premiere_case->numero = en_entier(l, 1);
                    premiere_case->octets = taille;
                }
                return true;
            }
            const auto texte_de = [&](std::size_t k) { return texte_utf8::depuis_octets(cellules[k]); };
            lu.entrees.push_back({en_entier(l, 1), texte_de(0), texte_de(1), texte_de(2), texte_de(3),
                                  en_entier(l, 6), en_entier(l, 7), texte_de(4)});
            lu.fichier.lignes.push_back(l.entier(0));
            return true;
        },
        table_journal);
    if (erreur) {
        // A file of an earlier version has no journal yet: nothing to tell.
        const bool absente = erreur->cause == cause_base::table_absente && erreur->table == table_journal;
        lu = {};
        if (!absente) {
            lu.fichier.etat_table = etat::illisible;
            lu.table_illisible = *erreur;
        }
        return lu;
    }
    lu.premiere_case = std::move(premiere_case);
    lu.lignes_ecartees = lu.fichier.lignes_illisibles.size();
    lu.fichier.etat_table = table_telle_que_faite(sqlite) ? etat::suivi : etat::a_refaire;
    if (lu.fichier.etat_table == etat::a_refaire && !lu.fichier.lignes_illisibles.empty()) {
        lu.fichier.etat_table = etat::illisible;
    }
    return lu;
}

journal lire_journal(const base_partie& base) { return lire_journal_complet(base).entrees; }

}  // namespace vorel
