// Damaged, incomplete, locked and read-only store files, each started as the
// program starts, then saved to and given a setting.
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <random>

#include "tests/outils/dossier_programme.h"
#include "demarrage_essai.h"
#include "reglages_nommes.h"
#include "store/demarrer_programme.h"
#include "store/ecrire_apparence.h"
#include "store/enregistrer_partie.h"
#include "store/base_sqlite.h"

namespace vorel {
namespace {

namespace fs = std::filesystem;
using essai::executer_sql;

// The texts stand in the columns base, result, propal and lettres of "données", in that order; the
// count is stored apart, in compteurs, so one can be lost without the other.
struct partie_montree {
    texte ref, soluce, propal, lettres;
    int lettres_restantes = 0;
};

// The test writes these same values with SQL before it damages the file; the two must change
// together.
const partie_montree partie_sauvee{U"LE CHAT", U"** ****", U"LA CHAT", U"A C E H L T ", 6};
// Differs from partie_sauvee in every value, so a field the save skipped shows. The SQL checks at
// the end of the test repeat these texts and the count 3.
const partie_montree partie_nouvelle{U"UN CHIEN", U"U* *H*EN", U"UN CHIEN", U"C I N ", 3};
// For a "données" table with no row; the count stays 6 because compteurs still has its own.
const partie_montree partie_vide{U"Vide", U"Vide", U"Vide", U"Vide", 6};

// A case that this machine cannot set up.
struct essai_impossible : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Each row names only what it expects to differ from a sound file: a start-up
// error, or what is shown, which settings are missing and what each write says.
struct cas_fichier {
    const char* nom = "";
    std::function<void(const fs::path&)> preparer{};  // on the file holding partie_sauvee
    texte erreur_demarrage{};                          // part of the message; empty: it starts
    partie_montree montree = partie_sauvee;
    // Compared as a list, so the names must come in the order essai::reglages_absents gives them.
    std::vector<std::string> reglages_absents{};
    texte erreur_partie{};   // part of the save's message; empty: saved
    texte erreur_couleur{};  // part of each setting's message; empty: written
    texte erreur_police{};
    // Held only around the writes; start-up runs before it, with the file free.
    bool verrou_pendant_ecritures = false;
};

void ecrire_octets(const fs::path& fichier, const std::string& octets) {
    // The temporary stream closes at the end of this statement, so the bytes are in the file
    // before the program starts. An empty octets leaves a file of 0 bytes.
    std::ofstream(fichier, std::ios::binary | std::ios::trunc) << octets;
}

std::string octets_au_hasard() {
    // A fixed seed gives the same 16,384 bytes on each run; the cast below keeps the low 8 bits of
    // each draw.
    std::mt19937 gen(42);
    std::string o(16384, '\0');
    for (char& c : o) c = static_cast<char>(gen());
    return o;
}

void rendre_immuable(const fs::path& chemin) {
    // A file system without this attribute is no failure of the program: the exception makes the
    // test skip the case.
    if (!essai::rendre_immuable(chemin, true)) {
        throw essai_impossible("le système de fichiers refuse l'attribut immuable");
    }
}

// Fields left out of a row keep the defaults of cas_fichier, those of a sound file. A row with
// erreur_demarrage is checked only up to the refusal, so what it would show or write is not looked
// at. The others go on to the save, the colour and the font, each with its own expected message.
const cas_fichier cas[] = {
    {.nom = "aucun_fichier",
     .preparer = [](const fs::path& f) { fs::remove(f); },
     .erreur_demarrage = U"est introuvable ou ne peut pas être ouvert"},
    {.nom = "zero_octet",
     .preparer = [](const fs::path& f) { ecrire_octets(f, ""); },
     .erreur_demarrage = U"la table « données » est absente"},
    {.nom = "octets_au_hasard",
     .preparer = [](const fs::path& f) { ecrire_octets(f, octets_au_hasard()); },
     .erreur_demarrage = U"n'est pas une base de données"},
    // SQLite sees at the first read that the file is shorter than its header says.
    {.nom = "base_tronquee",
     .preparer = [](const fs::path& f) { fs::resize_file(f, fs::file_size(f) / 2); },
     .erreur_demarrage = U"est endommagé"},
    {.nom = "table_donnees_absente",
     .preparer = [](const fs::path& f) { executer_sql(f, "DROP TABLE \"données\""); },
     .erreur_demarrage = U"la table « données » est absente"},
    {.nom = "table_compteurs_absente",
     .preparer = [](const fs::path& f) { executer_sql(f, "DROP TABLE compteurs"); },
     .erreur_demarrage = U"la table « compteurs » est absente"},
    {.nom = "table_couleurs_absente",
     .preparer = [](const fs::path& f) { executer_sql(f, "DROP TABLE couleurs"); },
     .erreur_demarrage = U"la table « couleurs » est absente"},
    // The count is in "compteurs", which has its row: the save must still change neither.
    {.nom = "donnees_sans_ligne",
     .preparer = [](const fs::path& f) { executer_sql(f, "DELETE FROM \"données\""); },
     .montree = partie_vide,
     .erreur_partie = U"la table « données » du fichier"},
    // The texts could be written, the count not: the texts must not be either.
    {.nom = "compteurs_sans_ligne",
     .preparer = [](const fs::path& f) { executer_sql(f, "DELETE FROM compteurs"); },
     .montree = {partie_sauvee.ref, partie_sauvee.soluce, partie_sauvee.propal, partie_sauvee.lettres, 0},
     .erreur_partie = U"la table « compteurs » du fichier"},
    {.nom = "deux_lignes",
     .preparer =
         [](const fs::path& f) {
             // The added rows come second in each table. The case sets no other expectation, so
             // the first rows must still be shown and written, and the final check must find
             // AUTRE, 99 and 255 unchanged.
             executer_sql(f,
                          "INSERT INTO \"données\" VALUES ('AUTRE', 'AUTRE', 'AUTRE', 'AUTRE');"
                          "INSERT INTO compteurs VALUES (99);"
                          "INSERT INTO couleurs (fond_ref) VALUES (255);");
         }},
    {.nom = "champ_null",
     .preparer =
         [](const fs::path& f) {
             // NULL in a field costs only its display: "Vide" for the text, 0 for the count, a
             // missing size. The columns and rows are there, so the writes must still succeed.
             executer_sql(f, "UPDATE \"données\" SET base = NULL; UPDATE compteurs SET nb_lettres = NULL;"
                             "UPDATE couleurs SET font_size_ref = NULL");
         },
     .montree = {U"Vide", partie_sauvee.soluce, partie_sauvee.propal, partie_sauvee.lettres, 0},
     .reglages_absents = {"font_size_ref"}},
    {.nom = "champ_absent",
     .preparer =
         [](const fs::path& f) {
             // compteurs is intact and the count still reads 6, yet the save is refused whole for
             // want of propal. The two settings fail too, each naming the column it would have
             // set.
             executer_sql(f, "ALTER TABLE \"données\" DROP COLUMN propal;"
                             "ALTER TABLE couleurs DROP COLUMN fond_ref;"
                             "ALTER TABLE couleurs DROP COLUMN font_name_ref");
         },
     .montree = {partie_sauvee.ref, partie_sauvee.soluce, U"Vide", partie_sauvee.lettres, 6},
     .reglages_absents = {"fond_ref", "font_name_ref"},
     .erreur_partie = U"il manque le champ « propal » dans la table « données »",
     .erreur_couleur = U"il manque le champ « fond_ref » dans la table « couleurs »",
     .erreur_police = U"il manque le champ « font_name_ref » dans la table « couleurs »"},
    {.nom = "texte_dans_couleur_et_taille",
     .preparer =
         [](const fs::path& f) {
             // An ordinary SQLite table takes text in a numeric column. The two settings are then
             // missing at start-up, but fond_ref can still be overwritten with a number.
             executer_sql(f, "UPDATE couleurs SET fond_ref = 'jaune', font_size_lettres = 'grand'");
         },
     .reglages_absents = {"fond_ref", "font_size_lettres"}},
    {.nom = "verrou_d_une_autre_copie",
     .preparer = [](const fs::path&) {},
     .erreur_partie = U"est verrouillé par un autre programme",
     .erreur_couleur = U"est verrouillé par un autre programme",
     .erreur_police = U"est verrouillé par un autre programme",
     .verrou_pendant_ecritures = true},
    {.nom = "lecture_seule",
     .preparer = [](const fs::path& f) { rendre_immuable(f); },
     .erreur_partie = U"est en lecture seule : il ne peut pas être écrit",
     .erreur_couleur = U"est en lecture seule : il ne peut pas être écrit",
     .erreur_police = U"est en lecture seule : il ne peut pas être écrit"},
    // The journal cannot be made beside the file: the folder is named.
    {.nom = "dossier_en_lecture_seule",
     .preparer = [](const fs::path& f) { rendre_immuable(f.parent_path()); },
     .erreur_partie = U"ne peut pas être écrit, le fichier",
     .erreur_couleur = U"ne peut pas être écrit, le fichier",
     .erreur_police = U"ne peut pas être écrit, le fichier"},
};

void PrintTo(const cas_fichier& c, std::ostream* os) { *os << c.nom; }

class MatriceDefauts : public testing::TestWithParam<cas_fichier> {};

// A failed ASSERT leaves only this helper, not the test that called it. The message must begin
// with debut, contain fragment and the file's path between guillemets, and end with a full stop.
void attendre_contient(const std::optional<message>& m, const texte& debut, const texte& fragment,
                       const fs::path& fichier) {
    ASSERT_TRUE(m.has_value());
    EXPECT_EQ(m->icone, icone_message::erreur);
    EXPECT_EQ(m->texte_message.rfind(debut, 0), 0u);
    EXPECT_NE(m->texte_message.find(fragment), texte::npos);
    EXPECT_NE(m->texte_message.find(U"« " + depuis_utf8(fichier.string()) + U" »"),
              texte::npos);
    EXPECT_EQ(m->texte_message.back(), U'.');
}

TEST_P(MatriceDefauts, DemarreEnregistreEtRegle) {
    const cas_fichier& c = GetParam();
    essai::dossier_programme dossier;
    const fs::path f = dossier.fichier();
    executer_sql(f, "UPDATE \"données\" SET base = 'LE CHAT', result = '** ****', propal = 'LA CHAT',"
                    " lettres = 'A C E H L T '; UPDATE compteurs SET nb_lettres = 6");
    try {
        c.preparer(f);
    } catch (const essai_impossible& e) {
        // GTEST_SKIP returns from the test, so nothing below runs on a file that was not prepared.
        GTEST_SKIP() << e.what();
    }
    // Both are read after preparer, so a refused start is compared with the damaged file, or with
    // no file at all in aucun_fichier.
    const bool existait = fs::exists(f);
    const std::string octets_avant = essai::octets_fichier(f);

    etat_partie etat;
    // Values the file does not hold: a refused start must leave them alone, a successful one must
    // replace or reset each of them.
    etat.ref = U"AVANT";
    etat.lettres_trouvees = 4;
    etat.erreur_mots = true;
    auto demarre = demarrer_programme(dossier.dossier(), etat);

    if (!c.erreur_demarrage.empty()) {
        ASSERT_TRUE(std::holds_alternative<erreur_base>(demarre));
        attendre_contient(message_demarrage(std::get<erreur_base>(demarre)), U"Le programme ne peut pas démarrer : ", c.erreur_demarrage, f);
        EXPECT_EQ(etat.ref, U"AVANT");
        EXPECT_EQ(etat.lettres_trouvees, 4);
        EXPECT_TRUE(etat.erreur_mots);
        EXPECT_EQ(fs::exists(f), existait);  // never created
        EXPECT_EQ(essai::octets_fichier(f), octets_avant);
        return;
    }
    // The text after << is built only when the assertion fails, which is when demarre does hold an
    // erreur_base.
    ASSERT_TRUE(std::holds_alternative<demarrage>(demarre)) << en_utf8(raison(std::get<erreur_base>(demarre)));
    demarrage& d = std::get<demarrage>(demarre);
    EXPECT_EQ(etat.ref, c.montree.ref);
    EXPECT_EQ(etat.soluce, c.montree.soluce);
    EXPECT_EQ(etat.propal, c.montree.propal);
    EXPECT_EQ(etat.lettres, c.montree.lettres);
    EXPECT_EQ(etat.lettres_restantes, c.montree.lettres_restantes);
    EXPECT_EQ(etat.lettres_trouvees, 0);
    EXPECT_FALSE(etat.erreur_mots);
    EXPECT_EQ(essai::reglages_absents(d.apparence), c.reglages_absents);

    etat.ref = partie_nouvelle.ref;
    etat.soluce = partie_nouvelle.soluce;
    etat.propal = partie_nouvelle.propal;
    etat.lettres = partie_nouvelle.lettres;
    etat.lettres_restantes = partie_nouvelle.lettres_restantes;

    // Each write that fails must leave the whole file as it was.
    const auto ecrire = [&](const std::function<bool()>& ecritures) {
        // Both readings of the content fall outside the lock's lifetime, one before it is taken
        // and one after the inner block frees it.
        const std::string avant = essai::contenu_base(f);
        {
            std::optional<essai::verrou_exclusif> verrou;
            if (c.verrou_pendant_ecritures) verrou.emplace(f);
            // ecritures returns true when its writes were refused; a write that went through has
            // rightly changed the file, so there is nothing to compare.
            if (!ecritures()) return;
        }
        EXPECT_EQ(essai::contenu_base(f), avant);
    };
    // Taken once for all three writes and compared at the very end, whatever their results: rows
    // after the first must never change.
    const std::string autres_lignes_avant = essai::contenu_hors_premieres_lignes(f);
    std::optional<message> partie, couleur, police;
    ecrire([&] {
        partie = essai::en_message(enregistrer_partie(d.base, etat, {}));
        return partie.has_value();
    });
    ecrire([&] {
        couleur = essai::en_message(ecrire_couleur(d.base, zone_texte::ref, genre_couleur::fond, 0x00123456), message_reglage);
        police = essai::en_message(ecrire_police(d.base, zone_texte::ref, {U"Liberation Mono", 11, true, false}),
                                   message_reglage);
        return couleur.has_value() && police.has_value();
    });

    if (c.erreur_partie.empty()) {
        EXPECT_FALSE(partie.has_value());
        // In SQL, || gives NULL as soon as one operand is NULL, so a single lost text spoils the
        // whole line; the bars show where each one ends.
        EXPECT_EQ(essai::valeur_sql(f, "SELECT base || '|' || result || '|' || propal || '|' || lettres"
                                       " FROM \"données\" ORDER BY rowid LIMIT 1"),
                  "UN CHIEN|U* *H*EN|UN CHIEN|C I N ");
        EXPECT_EQ(essai::valeur_sql(f, "SELECT nb_lettres FROM compteurs ORDER BY rowid LIMIT 1"), "3");
    } else {
        attendre_contient(partie, U"La partie n'a pas été enregistrée : ", c.erreur_partie, f);
    }
    if (c.erreur_couleur.empty()) {
        // A row of the table must expect an error for both settings or for neither.
        EXPECT_TRUE(c.erreur_police.empty());
        EXPECT_FALSE(couleur.has_value());
        EXPECT_FALSE(police.has_value());
        EXPECT_EQ(essai::valeur_sql(f, "SELECT fond_ref FROM couleurs ORDER BY rowid LIMIT 1"),
                  std::to_string(0x00123456));
        // The values are joined without separators: the name, then 11.0, then 1 for bold and 0 for
        // italic.
        EXPECT_EQ(essai::valeur_sql(f, "SELECT font_name_ref || font_size_ref || font_bold_ref ||"
                                       " font_italic_ref FROM couleurs ORDER BY rowid LIMIT 1"),
                  "Liberation Mono11.010");
    } else {
        attendre_contient(couleur, U"Le réglage n'a pas été enregistré : ", c.erreur_couleur, f);
        attendre_contient(police, U"Le réglage n'a pas été enregistré : ", c.erreur_police, f);
    }
    EXPECT_EQ(essai::contenu_hors_premieres_lignes(f), autres_lignes_avant);
}

INSTANTIATE_TEST_SUITE_P(Fichiers, MatriceDefauts, testing::ValuesIn(cas),
                         [](const auto& info) { return std::string(info.param.nom); });

}  // namespace
}  // namespace vorel
