#include "base_partie.h"

#include <QFile>
#include <QLockFile>
#include <QThread>

#include "chemin_utf8.h"
#include "noms_base.h"

namespace vorel {

namespace {

// SQLite's code for "not found", kept for a write that found no row.
constexpr int code_sans_ligne = 12;
// SQLite's code for a file that another connection holds, kept for a file that another copy holds.
constexpr int code_occupe = 5;
// Far longer than a starting copy takes between making its lock file and writing in it.
constexpr unsigned long attente_verrou_vide_ms = 200;

// Takes the lock at once, or tells that a running copy holds it.
bool prendre_verrou(QLockFile& verrou) {
    // A copy may run for days: only a lock whose process is gone is stale.
    verrou.setStaleLockTime(0);
    if (verrou.tryLock(0) || verrou.error() != QLockFile::LockFailedError) return verrou.isLocked();
    qint64 pid = 0;
    QString hote, programme;
    if (verrou.getLockInfo(&pid, &hote, &programme)) return false;
    // A lock file that names no process: its copy died between making it and
    // writing in it (a kill, a power cut), or is writing in it right now.
    QThread::msleep(attente_verrou_vide_ms);
    if (verrou.getLockInfo(&pid, &hote, &programme)) return false;
    verrou.removeStaleLockFile();
    return verrou.tryLock(0);
}

}  // namespace

void base_partie::liberer::operator()(QLockFile* verrou) const { delete verrou; }

std::variant<base_partie, erreur_base> base_partie::ouvrir(const std::filesystem::path& fichier) {
    verrou_fichier verrou(new QLockFile(QString::fromStdString(chemin_utf8(fichier) + suffixe_verrou)));
    if (!prendre_verrou(*verrou)) {
        if (verrou->error() == QLockFile::LockFailedError) {
            return erreur_base{cause_base::deja_ouvert, code_occupe, {}, fichier, {}, {}};
        }
        // A folder where no lock can be made (read-only): no copy can write
        // the game there either, so there is nothing to keep apart.
        verrou.reset();
    }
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
        return base_.erreur(code_sans_ligne, cause_base::sans_ligne, table);
    }
    return std::nullopt;
}

}  // namespace vorel
