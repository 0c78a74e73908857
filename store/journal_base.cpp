#include "journal_base.h"

#include "core/catalogue.h"

namespace vorel {

namespace {

constexpr char sql_supprimer[] = R"(DROP TABLE IF EXISTS "journal")";
constexpr char sql_creer[] = R"(CREATE TABLE "journal" (
  "numero" INTEGER, "heure" TEXT, "proposition" TEXT, "lettres_revelees" TEXT,
  "soluce" TEXT, "lettres_trouvees" INTEGER, "lettres_restantes" INTEGER, "joueur" TEXT))";
constexpr char sql_inserer[] = R"(INSERT INTO "journal" ("numero", "heure", "proposition",
  "lettres_revelees", "soluce", "lettres_trouvees", "lettres_restantes", "joueur")
  VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8))";
constexpr char sql_lire[] = R"(SELECT "numero", "heure", "proposition", "lettres_revelees",
  "soluce", "lettres_trouvees", "lettres_restantes", "joueur" FROM "journal" ORDER BY rowid)";

// A NULL reads as an empty text or 0, as SQLite turns it.
int en_entier(const valeur_lue& v) { return static_cast<int>(v.entier); }

}  // namespace

std::optional<erreur_base> ecrire_journal(base_partie& base, const journal& j) {
    base_sqlite& sqlite = base.sqlite();
    for (const char* sql : {sql_supprimer, sql_creer}) {
        if (auto erreur = sqlite.executer(sql, {}, table_journal)) return erreur;
    }
    std::vector<std::vector<valeur_ecrite>> lignes;
    lignes.reserve(j.size());
    for (const entree_journal& e : j) {
        lignes.push_back({std::int64_t{e.numero}, e.heure, e.proposition, e.lettres_revelees, e.soluce,
                          std::int64_t{e.lettres_trouvees}, std::int64_t{e.lettres_restantes}, e.joueur});
    }
    return sqlite.executer_pour_chaque(sql_inserer, lignes, table_journal);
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
    const auto lu = base.sqlite().lire_lignes(sql_lire, table_journal, octets_champ_maximum);
    // Half a journal would put the recap at odds with the game: all or nothing.
    const auto* lignes = std::get_if<std::vector<std::vector<valeur_lue>>>(&lu);
    if (lignes == nullptr) return {};
    journal j;
    j.reserve(lignes->size());
    for (const std::vector<valeur_lue>& l : *lignes) {
        j.push_back({en_entier(l[0]), l[1].texte, l[2].texte, l[3].texte, l[4].texte, en_entier(l[5]),
                     en_entier(l[6]), l[7].texte});
    }
    return j;
}

}  // namespace vorel
