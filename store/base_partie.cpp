#include "base_partie.h"

#include <algorithm>
#include <array>

#include "noms_base.h"

namespace vorel {

namespace {

// SQLite's code for "not found", kept for a write that found no row.
constexpr int code_sans_ligne = 12;
// SQLite's code for a file that another connection holds, kept for a file that another copy holds.
constexpr int code_occupe = 5;
// SQLite's code for a file it cannot open, kept for a file with several names.
constexpr int code_refuse = 14;

}  // namespace

std::variant<base_partie, erreur_base> base_partie::ouvrir(const std::filesystem::path& fichier) {
    std::optional<systeme::verrou_fichier> verrou;
    auto pris = systeme::verrou_fichier::prendre(fichier);
    if (auto* tenu = std::get_if<systeme::verrou_fichier>(&pris)) {
        verrou.emplace(std::move(*tenu));
    } else if (std::get<systeme::verrou_fichier::echec>(pris) == systeme::verrou_fichier::echec::deja_pris) {
        return erreur_base{cause_base::deja_ouvert, code_occupe, {}, fichier, {}, {}};
    }
    // Otherwise the file cannot be written (read-only, on a read-only medium,
    // missing: SQLite tells below), so no copy can change it and there is
    // nothing to keep apart; or its file system knows no such locks.
    //
    // Under another name, a copy killed during a save leaves SQLite's
    // rollback file beside that name, where this one never looks: the
    // half-written file would then be read as it is.
    if (verrou && verrou->liens() > 1) return erreur_base{cause_base::plusieurs_noms, code_refuse, {}, fichier, {}, {}};
    // Mounted over this name, it keeps its own name, where the other copy's
    // rollback file goes; here it is refused, there it opens.
    if (verrou && verrou->monte_sur_son_nom()) return erreur_base{cause_base::monte, code_refuse, {}, fichier, {}, {}};
    auto ouverte = base_sqlite::ouvrir(fichier);
    if (auto* erreur = std::get_if<erreur_base>(&ouverte)) return std::move(*erreur);
    base_partie base(std::move(verrou), std::move(std::get<base_sqlite>(ouverte)));
    // The three in one statement, as a sound file has them; one by one only
    // when that fails, so that the reason names the table at fault.
    std::string toutes;
    for (const std::string_view table : tables_base) toutes += (toutes.empty() ? "" : ", ") + identifiant_sql(table);
    if (!std::holds_alternative<erreur_base>(base.base_.lire_valeur("SELECT * FROM " + toutes + " LIMIT 0"))) {
        return base;
    }
    for (const std::string_view table : tables_base) {
        const auto lu = base.base_.lire_valeur("SELECT * FROM " + identifiant_sql(table) + " LIMIT 0", table);
        if (auto* erreur = std::get_if<erreur_base>(&lu)) return std::move(*erreur);
    }
    return base;
}

ligne_lue base_partie::lire_premiere_ligne(std::string_view table) const {
    auto lu = base_.lire_ligne("SELECT * FROM " + identifiant_sql(table) + " ORDER BY rowid LIMIT 1", table,
                               octets_champ_maximum);
    if (auto* ligne = std::get_if<std::optional<ligne_lue>>(&lu); ligne && *ligne) return std::move(**ligne);
    return {};
}

ecriture_premiere_ligne::ecriture_premiere_ligne(std::string_view table, std::span<const std::string_view> champs)
    : table_(table) {
    const std::string t = identifiant_sql(table);
    std::string update = "UPDATE " + t + " SET ";
    for (std::size_t i = 0; i < champs.size(); ++i) {
        if (i) update += ", ";
        update += identifiant_sql(champs[i]) + " = ?" + std::to_string(i + 1);
    }
    sql_premiere_ = update + " WHERE rowid = (SELECT min(rowid) FROM " + t + ")";
    sql_ligne_ = update + " WHERE rowid = ?" + std::to_string(champs.size() + 1);
    sql_trouver_ = "SELECT min(rowid) FROM " + t;
}

std::variant<std::int64_t, erreur_base> base_partie::version_fichier() const {
    return base_.lire_entier("PRAGMA data_version");
}

std::optional<erreur_base> base_partie::ecrire_premiere_ligne(std::string_view table,
                                                              const champs_ecrits& champs) {
    std::vector<std::string_view> noms;
    std::vector<valeur_ecrite> valeurs;
    for (const auto& [nom, valeur] : champs) {
        noms.push_back(nom);
        valeurs.push_back(valeur);
    }
    return ecrire_premiere(ecriture_premiere_ligne(table, noms), valeurs);
}

std::optional<erreur_base> base_partie::ecrire_premiere(const ecriture_premiere_ligne& ecriture,
                                                        std::span<const valeur_ecrite> valeurs) {
    if (auto erreur = base_.executer_pour_chaque(ecriture.sql_premiere_, 1, valeurs, ecriture.table_)) return erreur;
    if (base_.lignes_changees() != 1) {
        return base_.erreur(code_sans_ligne, cause_base::sans_ligne, ecriture.table_);
    }
    return std::nullopt;
}

std::optional<erreur_base> base_partie::ecrire_premiere_ligne(const ecriture_premiere_ligne& ecriture,
                                                              std::span<const valeur_ecrite> valeurs,
                                                              std::int64_t version) {
    auto connue = std::find_if(premieres_lignes_.begin(), premieres_lignes_.end(),
                               [&](const premiere_ligne_connue& c) { return c.table == ecriture.table_; });
    if (connue != premieres_lignes_.end() && connue->version == version) {
        // The values, then the row's rowid: on the stack for the few fields a game table has.
        std::array<valeur_ecrite, 8> sur_la_pile;
        std::vector<valeur_ecrite> au_tas;
        std::span<valeur_ecrite> avec_ligne(sur_la_pile.data(), valeurs.size() + 1);
        if (valeurs.size() + 1 > sur_la_pile.size()) {
            au_tas.resize(valeurs.size() + 1);
            avec_ligne = au_tas;
        }
        std::copy(valeurs.begin(), valeurs.end(), avec_ligne.begin());
        avec_ligne.back() = connue->rowid;
        if (auto erreur = base_.executer_pour_chaque(ecriture.sql_ligne_, 1, avec_ligne, ecriture.table_)) {
            return erreur;
        }
        if (base_.lignes_changees() == 1) return std::nullopt;
    }
    if (connue != premieres_lignes_.end()) premieres_lignes_.erase(connue);
    if (auto erreur = ecrire_premiere(ecriture, valeurs)) return erreur;
    // Found once, and again only after another connection's write.
    auto trouvee = base_.lire_entier(ecriture.sql_trouver_, ecriture.table_);
    if (auto* erreur = std::get_if<erreur_base>(&trouvee)) return std::move(*erreur);
    premieres_lignes_.push_back({ecriture.table_, version, std::get<std::int64_t>(trouvee)});
    return std::nullopt;
}

}  // namespace vorel
