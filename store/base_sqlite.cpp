#include "base_sqlite.h"

#include <sqlite3.h>

#include <charconv>
#include <cstdint>
#include <cstring>
#include <iterator>
#include <memory>

#include "chemin_utf8.h"

namespace vorel {

namespace {

// What follows `prefixe` in SQLite's error text, or nothing when it does not start so.
std::optional<std::string_view> apres(std::string_view message, std::string_view prefixe) {
    if (message.substr(0, prefixe.size()) != prefixe) return std::nullopt;
    return message.substr(prefixe.size());
}

// The cause of SQLite's answer. `en_ecriture`: the file is already open, so
// a file that cannot be opened now is SQLite's rollback file beside it.
erreur_base erreur_sqlite(sqlite3* db, int code, const std::filesystem::path& fichier, std::string_view table,
                          bool en_ecriture) {
    erreur_base e{cause_base::autre, code, db ? sqlite3_errmsg(db) : sqlite3_errstr(code), fichier,
                  std::string(table), {}};
    if (code == SQLITE_READONLY_DIRECTORY || (en_ecriture && (code & 0xff) == SQLITE_CANTOPEN)) {
        e.cause = cause_base::dossier_non_inscriptible;
        return e;
    }
    // SQLite finds that its name now leads elsewhere, or nowhere, and calls it read-only.
    if (code == SQLITE_READONLY_DBMOVED) {
        e.cause = cause_base::deplace;
        return e;
    }
    switch (code & 0xff) {  // the primary code, unless the extended one was told apart above
        case SQLITE_CANTOPEN: e.cause = cause_base::introuvable; break;
        case SQLITE_NOTADB: e.cause = cause_base::pas_une_base; break;
        case SQLITE_CORRUPT: e.cause = cause_base::endommage; break;
        case SQLITE_READONLY: e.cause = cause_base::lecture_seule; break;
        case SQLITE_BUSY:
        case SQLITE_LOCKED: e.cause = cause_base::verrouille; break;
        case SQLITE_IOERR: e.cause = cause_base::illisible; break;
        case SQLITE_FULL: e.cause = cause_base::disque_plein; break;
        case SQLITE_PERM:
        case SQLITE_AUTH: e.cause = cause_base::acces_refuse; break;
        case SQLITE_NOMEM: e.cause = cause_base::memoire; break;
        case SQLITE_TOOBIG: e.cause = cause_base::trop_long; break;
        case SQLITE_ERROR:
            // SQLite has no code of its own for these two: its error text names them.
            if (const auto nom = apres(e.texte_sqlite, "no such table: ")) {
                e.cause = cause_base::table_absente;
                e.table = *nom;
            } else if (const auto champ = apres(e.texte_sqlite, "no such column: ")) {
                e.cause = cause_base::champ_absent;
                e.champ = *champ;
            }
            break;
        default: break;
    }
    return e;
}

}  // namespace

// Statements kept prepared from one save to the next, by their SQL: preparing
// them was most of what a save cost SQLite (the UPDATE of a game table's
// first row plans a subquery). A few, the least recently used let go first;
// each keeps in place the room its texts' UTF-8 takes, so that a save
// allocates nothing for them.
struct instructions_gardees {
    static constexpr std::size_t nombre_maximum = 16;
    // Room for the UTF-8 of one parameter's text, grown when a text needs more.
    struct tampon {
        std::unique_ptr<char[]> octets;
        std::size_t place = 0;

        char* au_moins(std::size_t n) {
            if (n > place) {
                // Not filled: a fill cost as much as the conversion.
                octets = std::make_unique_for_overwrite<char[]>(n);
                place = n;
            }
            return octets.get();
        }
    };
    struct gardee {
        std::string sql;
        sqlite3_stmt* stmt = nullptr;
        std::vector<tampon> utf8;  // one per parameter bound as text, from ?1
        std::uint64_t usage = 0;   // when last taken
        bool prise = false;        // in use: a second one of the same SQL is prepared apart
    };
    std::vector<gardee> liste;  // never grown past nombre_maximum: its places stay put while in use
    std::uint64_t horloge = 0;

    instructions_gardees() { liste.reserve(nombre_maximum); }
    ~instructions_gardees() {
        for (const gardee& g : liste) sqlite3_finalize(g.stmt);
    }
    instructions_gardees(const instructions_gardees&) = delete;
    instructions_gardees& operator=(const instructions_gardees&) = delete;

    // The kept statement of `sql`, marked in use; none when none is free.
    gardee* prendre(std::string_view sql) {
        for (gardee& g : liste) {
            if (g.prise || g.sql != sql) continue;
            g.prise = true;
            g.usage = ++horloge;
            return &g;
        }
        return nullptr;
    }

    // `stmt`, just prepared for `sql`, kept in use; in place of the least
    // recently used when the list is full, none when all are in use.
    gardee* garder(std::string_view sql, sqlite3_stmt* stmt) {
        gardee* place = nullptr;
        if (liste.size() < nombre_maximum) {
            place = &liste.emplace_back();
        } else {
            for (gardee& g : liste)
                if (!g.prise && (!place || g.usage < place->usage)) place = &g;
            if (!place) return nullptr;
            sqlite3_finalize(place->stmt);
            *place = {};
        }
        place->sql = sql;
        place->stmt = stmt;
        place->prise = true;
        place->usage = ++horloge;
        return place;
    }

    // Back, reset and unbound: it holds no lock and no caller's bytes.
    static void rendre(gardee& g) {
        sqlite3_reset(g.stmt);
        sqlite3_clear_bindings(g.stmt);
        g.prise = false;
    }
};

namespace {

// One prepared statement, finalised when it goes, or given back to
// `gardees` to be run again. The first failure, of the preparation or of a
// bind, is kept and returned by avancer().
class instruction {
public:
    instruction(sqlite3* db, std::string_view sql, instructions_gardees* gardees = nullptr) {
        if (gardees) gardee_ = gardees->prendre(sql);
        if (gardee_) {
            stmt_ = gardee_->stmt;
            code_ = SQLITE_OK;
            return;
        }
        code_ = sqlite3_prepare_v3(db, sql.data(), static_cast<int>(sql.size()),
                                   gardees ? SQLITE_PREPARE_PERSISTENT : 0, &stmt_, nullptr);
        if (gardees && code_ == SQLITE_OK && stmt_) gardee_ = gardees->garder(sql, stmt_);
    }
    ~instruction() {
        if (gardee_) {
            instructions_gardees::rendre(*gardee_);
        } else {
            sqlite3_finalize(stmt_);
        }
    }
    instruction(const instruction&) = delete;
    instruction& operator=(const instruction&) = delete;

    // SQLite numbers bound parameters from 1 and result columns from 0.
    void lier(int rang, const valeur_ecrite& valeur) {
        if (code_ != SQLITE_OK) return;
        neuve_ = false;
        if (const auto* entier = std::get_if<std::int64_t>(&valeur)) {
            code_ = sqlite3_bind_int64(stmt_, rang, *entier);
        } else if (const auto* octets = std::get_if<std::string_view>(&valeur)) {
            // Read by SQLite where it lies: the caller's bytes outlive the statement.
            code_ = sqlite3_bind_text64(stmt_, rang, octets->data(), octets->size(), SQLITE_STATIC, SQLITE_UTF8);
        } else if (rang < 1 || rang > sqlite3_bind_parameter_count(stmt_)) {
            code_ = SQLITE_RANGE;
        } else {
            // Read by SQLite where it lies, until this parameter is bound
            // again: room for the longest, not counted beforehand (a count
            // cost as much as the conversion).
            const std::u32string_view texte = std::get<std::u32string_view>(valeur);
            std::vector<instructions_gardees::tampon>& tampons = gardee_ ? gardee_->utf8 : utf8_;
            if (tampons.size() < static_cast<std::size_t>(rang)) tampons.resize(static_cast<std::size_t>(rang));
            char* utf8 = tampons[static_cast<std::size_t>(rang) - 1].au_moins(4 * texte.size() + 1);
            code_ = sqlite3_bind_text64(stmt_, rang, utf8, ecrire_utf8(texte, utf8), SQLITE_STATIC, SQLITE_UTF8);
        }
    }

    // Ready to run again with new values.
    void reprendre() {
        if (code_ != SQLITE_OK || neuve_) return;
        sqlite3_reset(stmt_);
        sqlite3_clear_bindings(stmt_);
        neuve_ = true;
    }

    int avancer() {  // SQLITE_ROW, SQLITE_DONE or the failure
        if (code_ != SQLITE_OK) return code_;
        neuve_ = false;
        const int resultat = sqlite3_step(stmt_);
        if (resultat != SQLITE_ROW && resultat != SQLITE_DONE) code_ = resultat;
        return resultat;
    }

    int colonnes() const { return sqlite3_column_count(stmt_); }
    sqlite3_stmt* stmt() const { return stmt_; }
    std::string nom(int rang) const {
        const char* n = sqlite3_column_name(stmt_, rang);
        return n ? n : "";
    }

    // The size of a text or blob as stored, read without converting it.
    std::size_t octets(int rang) const {
        const int type = sqlite3_column_type(stmt_, rang);
        if (type != SQLITE_TEXT && type != SQLITE_BLOB) return 0;
        return static_cast<std::size_t>(sqlite3_column_bytes(stmt_, rang));
    }

    std::optional<valeur_lue> colonne(int rang) const {
        valeur_lue lu;
        switch (sqlite3_column_type(stmt_, rang)) {
            case SQLITE_NULL: return lu;
            case SQLITE_INTEGER: lu.genre_valeur = valeur_lue::genre::entier; break;
            case SQLITE_FLOAT: lu.genre_valeur = valeur_lue::genre::reel; break;
            default: lu.genre_valeur = valeur_lue::genre::texte; break;
        }
        lu.entier = sqlite3_column_int64(stmt_, rang);
        lu.reel = sqlite3_column_double(stmt_, rang);
        if (lu.genre_valeur == valeur_lue::genre::entier) {
            // The digits SQLite would give, without its copy and a decoding:
            // a journal holds three numbers a row.
            char chiffres[24];
            const char* fin = std::to_chars(std::begin(chiffres), std::end(chiffres), lu.entier).ptr;
            lu.texte.assign(static_cast<const char*>(chiffres), fin);
            return lu;
        }
        // Asked last: turning a number into text may change the column's representation.
        const auto* octets = reinterpret_cast<const char*>(sqlite3_column_text(stmt_, rang));
        if (octets == nullptr) return std::nullopt;  // out of memory
        lu.texte = depuis_utf8({octets, static_cast<std::size_t>(sqlite3_column_bytes(stmt_, rang))});
        return lu;
    }

private:
    instructions_gardees::gardee* gardee_ = nullptr;  // when kept
    sqlite3_stmt* stmt_ = nullptr;
    int code_;
    bool neuve_ = true;  // reset and unbound: from its preparation, or back from the list
    std::vector<instructions_gardees::tampon> utf8_;  // when not kept: one per parameter
};

}  // namespace

void base_sqlite::fermer::operator()(sqlite3* db) const { sqlite3_close_v2(db); }

void base_sqlite::liberer::operator()(instructions_gardees* gardees) const { delete gardees; }

base_sqlite::base_sqlite(sqlite3* db, std::filesystem::path fichier)
    : db_(db), gardees_(new instructions_gardees), fichier_(std::move(fichier)) {}

std::variant<base_sqlite, erreur_base> base_sqlite::ouvrir(const std::filesystem::path& fichier) {
    // A game file is a few pages: no connection sets memory aside up front
    // for its small allocations or its page cache. Only taken before SQLite's
    // first use in the process; later, SQLite keeps its defaults.
    static const bool configuree = [] {
        sqlite3_config(SQLITE_CONFIG_LOOKASIDE, 0, 0);
        sqlite3_config(SQLITE_CONFIG_PAGECACHE, nullptr, 0, 0);
        // No count of SQLite's memory, which takes a global mutex at each
        // of its allocations: a save makes hundreds.
        sqlite3_config(SQLITE_CONFIG_MEMSTATUS, 0);
        return true;
    }();
    (void)configuree;
    sqlite3* db = nullptr;
    // READWRITE without CREATE: a missing file is an error, never a new empty base.
    // NOMUTEX: one thread uses a connection, which need not lock itself at
    // every call (a journal's restore makes a dozen calls a row).
    const int code =
        sqlite3_open_v2(chemin_utf8(fichier).c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, nullptr);
    base_sqlite base(db, fichier);  // closes db on every return, even a failed open's
    if (code != SQLITE_OK) return erreur_sqlite(db, code, fichier, {}, false);

    sqlite3_extended_result_codes(db, 1);
    sqlite3_busy_timeout(db, attente_verrou_ms);
    // Otherwise a missing field named in double quotes reads as a string literal.
    sqlite3_db_config(db, SQLITE_DBCONFIG_DQS_DML, 0, nullptr);
    sqlite3_db_config(db, SQLITE_DBCONFIG_DQS_DDL, 0, nullptr);
    return base;
}

std::optional<erreur_base> base_sqlite::executer(std::string_view sql, const std::vector<valeur_ecrite>& valeurs,
                                                 std::string_view table) {
    return executer_pour_chaque(sql, 1, valeurs, table);
}

std::optional<erreur_base> base_sqlite::executer_pour_chaque(std::string_view sql, std::size_t lignes,
                                                             std::span<const valeur_ecrite> valeurs,
                                                             std::string_view table,
                                                             std::vector<std::int64_t>* inserees) {
    if (lignes == 0) return std::nullopt;
    // Prepared once: a journal of thousands of rows is written in one pass.
    instruction q(db_.get(), sql, gardees_.get());
    const std::size_t par_ligne = valeurs.size() / lignes;
    for (std::size_t l = 0; l < lignes; ++l) {
        q.reprendre();
        for (std::size_t i = 0; i < par_ligne; ++i) q.lier(static_cast<int>(i + 1), valeurs[l * par_ligne + i]);
        int code;
        while ((code = q.avancer()) == SQLITE_ROW) {}
        if (code != SQLITE_DONE) return erreur_sqlite(db_.get(), code, fichier_, table, true);
        if (inserees) inserees->push_back(sqlite3_last_insert_rowid(db_.get()));
    }
    return std::nullopt;
}

std::variant<std::int64_t, erreur_base> base_sqlite::lire_entier(std::string_view sql, std::string_view table) const {
    instruction q(db_.get(), sql, gardees_.get());
    const int code = q.avancer();
    if (code == SQLITE_DONE) return std::int64_t{0};
    if (code != SQLITE_ROW) return erreur_sqlite(db_.get(), code, fichier_, table, false);
    return sqlite3_column_int64(q.stmt(), 0);
}

std::variant<std::optional<valeur_lue>, erreur_base> base_sqlite::lire_valeur(
    std::string_view sql, std::string_view table, std::size_t octets_maximum) const {
    instruction q(db_.get(), sql, gardees_.get());
    const int code = q.avancer();
    if (code == SQLITE_DONE) return std::optional<valeur_lue>{};
    if (code != SQLITE_ROW) return erreur_sqlite(db_.get(), code, fichier_, table, false);
    if (q.octets(0) > octets_maximum) return erreur(SQLITE_TOOBIG, cause_base::trop_long, table);
    if (auto lu = q.colonne(0)) return lu;
    return erreur_sqlite(db_.get(), SQLITE_NOMEM, fichier_, table, false);
}

std::variant<std::optional<ligne_lue>, erreur_base> base_sqlite::lire_ligne(std::string_view sql,
                                                                          std::string_view table,
                                                                          std::size_t octets_maximum) const {
    instruction q(db_.get(), sql);
    const int code = q.avancer();
    if (code == SQLITE_DONE) return std::optional<ligne_lue>{};
    if (code != SQLITE_ROW) return erreur_sqlite(db_.get(), code, fichier_, table, false);
    ligne_lue ligne;
    for (int rang = 0; rang < q.colonnes(); ++rang) {
        ligne.noms.push_back(q.nom(rang));
        ligne.valeurs.push_back(q.octets(rang) > octets_maximum ? std::nullopt : q.colonne(rang));
    }
    return ligne;
}

std::variant<std::vector<std::vector<valeur_lue>>, erreur_base> base_sqlite::lire_lignes(
    std::string_view sql, std::string_view table, std::size_t octets_maximum) const {
    instruction q(db_.get(), sql);
    std::vector<std::vector<valeur_lue>> lignes;
    int code;
    while ((code = q.avancer()) == SQLITE_ROW) {
        std::vector<valeur_lue>& ligne = lignes.emplace_back();
        ligne.reserve(static_cast<std::size_t>(q.colonnes()));
        for (int rang = 0; rang < q.colonnes(); ++rang) {
            if (q.octets(rang) > octets_maximum) return erreur(SQLITE_TOOBIG, cause_base::trop_long, table);
            auto lu = q.colonne(rang);
            if (!lu) return erreur_sqlite(db_.get(), SQLITE_NOMEM, fichier_, table, false);
            ligne.push_back(std::move(*lu));
        }
    }
    if (code != SQLITE_DONE) return erreur_sqlite(db_.get(), code, fichier_, table, false);
    return lignes;
}

std::optional<valeur_lue> ligne_lue::champ(std::string_view nom) const {
    const auto meme_nom = [nom](const std::string& n) {
        return n.size() == nom.size() && std::equal(n.begin(), n.end(), nom.begin(), [](char a, char b) {
                   const auto minuscule = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
                   return minuscule(a) == minuscule(b);
               });
    };
    for (std::size_t i = 0; i < noms.size(); ++i)
        if (meme_nom(noms[i])) return valeurs[i];
    return std::nullopt;
}

std::int64_t ligne_parcourue::entier(int rang) const {
    return sqlite3_column_int64(static_cast<sqlite3_stmt*>(stmt_), rang);
}

std::string_view ligne_parcourue::octets(int rang) const {
    auto* stmt = static_cast<sqlite3_stmt*>(stmt_);
    // The pointer first, then the size: the documented order for a text.
    const auto* o = reinterpret_cast<const char*>(sqlite3_column_text(stmt, rang));
    if (o == nullptr) return {};
    return {o, static_cast<std::size_t>(sqlite3_column_bytes(stmt, rang))};
}

std::optional<erreur_base> base_sqlite::parcourir(std::string_view sql,
                                                  const std::function<bool(const ligne_parcourue&)>& chaque_ligne,
                                                  std::string_view table) const {
    instruction q(db_.get(), sql);
    const ligne_parcourue ligne(q.stmt());
    int code;
    while ((code = q.avancer()) == SQLITE_ROW) {
        if (!chaque_ligne(ligne)) return std::nullopt;
    }
    if (code != SQLITE_DONE) return erreur_sqlite(db_.get(), code, fichier_, table, false);
    return std::nullopt;
}

int base_sqlite::lignes_changees() const { return sqlite3_changes(db_.get()); }

erreur_base base_sqlite::erreur(int code, cause_base cause, std::string_view table) const {
    return {cause, code, sqlite3_errstr(code), fichier_, std::string(table), {}};
}

transaction_sqlite::transaction_sqlite(base_sqlite& base, genre g) : base_(base) {
    if (g == genre::lecture) {
        // The lock is taken by the first read: made here, so that a program
        // holding the file is met now, and every later read of it succeeds.
        erreur_debut_ = base_.executer("BEGIN");
        if (!erreur_debut_) erreur_debut_ = base_.executer("SELECT count(*) FROM sqlite_schema");
        if (erreur_debut_ && !sqlite3_get_autocommit(base_.db_.get())) base_.executer("ROLLBACK");
        return;
    }
    // IMMEDIATE takes the write lock now, so that a copy holding the file is
    // met here, within the busy timeout, rather than halfway.
    erreur_debut_ = base_.executer("BEGIN IMMEDIATE");
}

transaction_sqlite::~transaction_sqlite() {
    // A failed COMMIT may already have rolled back by itself.
    if (!erreur_debut_ && !sqlite3_get_autocommit(base_.db_.get())) base_.executer("ROLLBACK");
}

std::optional<erreur_base> transaction_sqlite::valider() { return base_.executer("COMMIT"); }

}  // namespace vorel
