// Each failure of the file told by its real cause, with SQLite's own words kept.
#include <gtest/gtest.h>

#include <fstream>
#include <functional>

#include "jeu/messages_base.h"
#include "store/base_sqlite.h"
#include "tests/outils/dossier_programme.h"

namespace vorel {
namespace {

namespace fs = std::filesystem;

// A table of failures drives one parameterised test: each case damages or locks a fresh program
// file, opens it, runs one SQL operation and compares the error's code, SQLite text and French
// reason with those expected. Further tests cover an absent file, a transaction left without
// validation, and statements run again with new values or on a table made again. This exception is
// how a preparation that the system refuses reaches the test, which then skips the case instead of
// failing it.
struct essai_impossible : std::runtime_error {
    using std::runtime_error::runtime_error;
};

void immuable(const fs::path& chemin) {
    if (!essai::rendre_immuable(chemin, true)) throw essai_impossible("attribut immuable refusé");
}

// The test runs the fields in order: `preparer` on the closed file, then the opening, then
// `operation` on the opened base, which has to fail.
struct cas_erreur {
    const char* nom;
    std::function<void(const fs::path& fichier)> preparer;
    std::function<std::optional<erreur_base>(base_sqlite&)> operation;  // on the opened file
    // Compared with the low byte of the error's code; 0 leaves the code unchecked.
    int code_primaire;
    std::string debut_texte_sqlite;
    // A function, not a text, because the path is known only once the test has made its folder.
    std::function<texte(const fs::path& fichier)> raison;  // the whole French reason
};

texte nom(const fs::path& p) { return depuis_utf8(p.string()); }
texte q(const fs::path& p) { return U"« " + nom(p) + U" »"; }

// The read-only cases need a real write: the opening itself has to succeed for them.
std::optional<erreur_base> ecrire(base_sqlite& b) {
    return b.executer("UPDATE \"données\" SET base = ?1", {texte(U"X")}, "données");
}

// Keeps only the error of a read. A read that succeeds gives nullopt, which the test counts as a
// failure.
std::optional<erreur_base> lire(base_sqlite& b, const char* sql, std::string_view table) {
    auto lu = b.lire_valeur(sql, table);
    if (auto* e = std::get_if<erreur_base>(&lu)) return *e;
    return std::nullopt;
}

const cas_erreur cas[] = {
    {"champ_absent", [](const fs::path&) {},
     [](base_sqlite& b) { return b.executer("UPDATE \"données\" SET \"absent\" = 1", {}, "données"); },
     1, "no such column: absent",
     [](const fs::path& f) { return U"il manque le champ « absent » dans la table « données » du fichier " + q(f); }},
    {"table_absente", [](const fs::path&) {},
     [](base_sqlite& b) { return lire(b, "SELECT * FROM \"nulle\"", "nulle"); },
     1, "no such table: nulle",
     [](const fs::path& f) { return U"la table « nulle » est absente du fichier " + q(f); }},
    // Neither a field nor a table: SQLite's words are given, not a guess.
    {"requete_fautive", [](const fs::path&) {},
     [](base_sqlite& b) { return lire(b, "SELECT FROM", {}); },
     1, "near",
     [](const fs::path& f) {
         // The whole SQLite message is checked here, while the field above compares only its first
         // word.
         return U"le fichier " + q(f) + U" a renvoyé l'erreur SQLite n° 1 (near \"FROM\": syntax error)";
     }},
    {"pas_une_base", [](const fs::path& f) { std::ofstream(f, std::ios::trunc) << std::string(4096, 'x'); },
     [](base_sqlite& b) { return lire(b, "SELECT * FROM \"données\"", "données"); },
     26, "file is not a database",
     [](const fs::path& f) { return U"le fichier " + q(f) + U" n'est pas une base de données"; }},
    {"fichier_lecture_seule", [](const fs::path& f) { immuable(f); }, ecrire,
     8, "attempt to write a readonly database",
     [](const fs::path& f) { return U"le fichier " + q(f) + U" est en lecture seule : il ne peut pas être écrit"; }},
    // No journal can be made beside the file.
    {"dossier_lecture_seule", [](const fs::path& f) { immuable(f.parent_path()); }, ecrire,
     0, "",
     [](const fs::path& f) {
         // Both paths are named: the folder is the cause, the file what can't be changed. With the
         // code left unchecked, this sentence is what identifies the case.
         return U"le dossier " + q(f.parent_path()) + U" ne peut pas être écrit, le fichier " + q(f) +
                U" ne peut donc pas être modifié";
     }},
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// `cas_erreur`; without it, failures would print the raw bytes of the struct.
void PrintTo(const cas_erreur& c, std::ostream* os) { *os << c.nom; }

class ErreursBase : public testing::TestWithParam<cas_erreur> {};

TEST_P(ErreursBase, RaisonDeLaVraieCause) {
    const cas_erreur& c = GetParam();
    essai::dossier_programme dossier;
    try {
        // Before the opening, so that SQLite meets the file already in its bad state.
        c.preparer(dossier.fichier());
    } catch (const essai_impossible& e) {
        GTEST_SKIP() << e.what();
    }
    auto ouverte = base_sqlite::ouvrir(dossier.fichier());
    // Even a damaged or locked file has to open: the error must come from the operation.
    ASSERT_TRUE(std::holds_alternative<base_sqlite>(ouverte));
    const std::optional<erreur_base> erreur = c.operation(std::get<base_sqlite>(ouverte));
    ASSERT_TRUE(erreur.has_value());
    if (c.code_primaire != 0) {
        // Extended codes keep the primary one in their low byte: 1544 (8 + 6 × 256) gives 8.
        EXPECT_EQ(erreur->code & 0xff, c.code_primaire);
    }
    // Searching backwards from position 0 can match only at the start, so this is a "starts with"
    // test.
    EXPECT_EQ(erreur->texte_sqlite.rfind(c.debut_texte_sqlite, 0), 0u) << erreur->texte_sqlite;
    EXPECT_EQ(raison(*erreur), c.raison(dossier.fichier())) << en_utf8(raison(*erreur));
}

// The suffix becomes part of the test's name, so each `nom` must be unique and hold only letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(Causes, ErreursBase, testing::ValuesIn(cas),
                         [](const auto& info) { return std::string(info.param.nom); });

TEST(OuvrirBase, FichierAbsentNiCreeNiOuvert) {
    essai::dossier_programme dossier;
    fs::remove(dossier.fichier());
    auto ouverte = base_sqlite::ouvrir(dossier.fichier());
    ASSERT_TRUE(std::holds_alternative<erreur_base>(ouverte));
    const erreur_base& e = std::get<erreur_base>(ouverte);
    EXPECT_EQ(e.code & 0xff, 14);
    EXPECT_EQ(e.texte_sqlite, "unable to open database file");
    EXPECT_EQ(raison(e), U"le fichier " + q(dossier.fichier()) + U" est introuvable ou ne peut pas être ouvert");
    // SQLite can create a missing file when it opens it; an empty base left here would hide the
    // loss of the game.
    EXPECT_FALSE(fs::exists(dossier.fichier()));
}

TEST(TransactionBase, SansValiderRienNEstEcrit) {
    essai::dossier_programme dossier;
    {
        auto ouverte = base_sqlite::ouvrir(dossier.fichier());
        base_sqlite& b = std::get<base_sqlite>(ouverte);
        // Declared after the base, so destroyed before it: the transaction ends while its
        // connection is still open.
        transaction_sqlite t(b);
        ASSERT_FALSE(t.erreur_debut().has_value());
        ASSERT_FALSE(b.executer("UPDATE \"données\" SET base = ?1", {texte(U"ÉTÉ")}).has_value());
    }
    EXPECT_EQ(essai::valeur_sql(dossier.fichier(), "SELECT base FROM \"données\""), "");
    {
        auto ouverte = base_sqlite::ouvrir(dossier.fichier());
        base_sqlite& b = std::get<base_sqlite>(ouverte);
        transaction_sqlite t(b);
        ASSERT_FALSE(b.executer("UPDATE \"données\" SET base = ?1", {texte(U"ÉTÉ")}).has_value());
        ASSERT_FALSE(t.valider().has_value());
    }
    EXPECT_EQ(essai::valeur_sql(dossier.fichier(), "SELECT base FROM \"données\""), "ÉTÉ");
}

// Statements are kept prepared from one run to the next: each run binds its
// own values and nothing of the one before, one let go when too many are kept
// comes back prepared anew, one whose table was made again runs on the new
// table, and none keeps the file from another program once it has run.
TEST(InstructionsGardees, ChaqueExecutionCommeLaPremiere) {
    essai::dossier_programme dossier;
    auto ouverte = base_sqlite::ouvrir(dossier.fichier());
    base_sqlite& b = std::get<base_sqlite>(ouverte);
    ASSERT_FALSE(b.executer("CREATE TABLE t (v, w)").has_value());
    // `k` is written into the SQL itself, so each value makes a different statement, while
    // `valeurs` are bound.
    const auto inserer = [&](int k, std::vector<valeur_ecrite> valeurs) {
        return b.executer("INSERT INTO t (v, w) VALUES (?1 + " + std::to_string(k) + ", ?2)", valeurs);
    };
    // The second round comes back to the same forty texts with another ?1, whether their
    // statements were kept or let go.
    for (int tour = 0; tour < 2; ++tour) {
        for (int k = 0; k < 40; ++k) ASSERT_FALSE(inserer(k, {std::int64_t{tour}, texte(U"É")}).has_value());
    }
    // This text has already run twice with "É" bound: a binding left over would give 81 rows with
    // "É" and none with NULL.
    ASSERT_FALSE(inserer(0, {std::int64_t{5}}).has_value());  // ?2 unbound this time: NULL
    // An error or a missing value gives "?", which no expected result equals.
    const auto valeur = [&](const char* sql) {
        auto lu = b.lire_valeur(sql);
        const auto* v = std::get_if<std::optional<valeur_lue>>(&lu);
        return v && *v ? (*v)->texte : texte(U"?");
    };
    EXPECT_EQ(valeur("SELECT sum(v) FROM t"), U"1605");  // 2 × (0 + … + 39) + 40 × 1 + 5
    EXPECT_EQ(valeur("SELECT count(*) FROM t WHERE w = 'É'"), U"80");
    EXPECT_EQ(valeur("SELECT count(*) FROM t WHERE w IS NULL"), U"1");
    essai::executer_sql(dossier.fichier(), "INSERT INTO t VALUES (1000, NULL)");  // throws if the file is held
    EXPECT_EQ(valeur("SELECT sum(v) FROM t"), U"2605");

    ASSERT_FALSE(b.executer("DROP TABLE t").has_value());
    ASSERT_FALSE(b.executer("CREATE TABLE t (u DEFAULT 7, v, w)").has_value());
    // The same text as the last of each round above, but `v` is now the second column, no longer
    // the first.
    ASSERT_FALSE(inserer(39, {std::int64_t{1}, texte(U"A")}).has_value());
    // `u` takes its default 7 and `v` is 1 + 39 = 40, hence 47.
    EXPECT_EQ(valeur("SELECT u + v FROM t"), U"47");
}

}  // namespace
}  // namespace vorel
