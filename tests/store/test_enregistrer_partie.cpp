// The save: what reaches the file, byte for byte, and what it refuses.
#include <gtest/gtest.h>

#include "tests/outils/dossier_programme.h"
#include "core/catalogue.h"
#include "demarrage_essai.h"
#include "store/enregistrer_partie.h"

namespace vorel {
namespace {

// Saves go through a base opened by a start-up, and the file is then read by SQL, by a new
// start-up, or by both, so that the stored form is tested as well as the way back. The later tests
// keep one base open over several saves, because they try what one save leaves for the next: the
// rowid of each table's first row and the journal entries already in the file. Between saves they
// change the file by SQL, to move those rows or to make a save fail.
struct texte_difficile {
    const char* nom;
    texte t;
    std::string utf8;  // the bytes the file must hold
};

std::vector<texte_difficile> textes_difficiles() {
    texte long_t;
    std::string long_utf8;
    // Each round adds 5 characters that take 10 bytes in UTF-8 (2 + 1 + 2 + 4 + 1), so 130 rounds
    // give 650 characters and 1300 bytes.
    for (int i = 0; i < 130; ++i) {
        long_t += U"ÉTÉ😀 ";
        long_utf8 += "\xC3\x89T\xC3\x89\xF0\x9F\x98\x80 ";
    }
    // The expected bytes are spelled out so that they do not depend on the conversion under test.
    // A literal is cut in two where a hex digit follows an escape: without the cut in "\x99" "AO",
    // the A would be read as part of the escape.
    return {
        {"accents", U"ÀÂÄÇÈÉÊËÎÏÔÖÙÛÜŒ àâäçèéêëîïôöùûüœ ÆŸµ", "\xC3\x80\xC3\x82\xC3\x84\xC3\x87\xC3\x88\xC3\x89\xC3\x8A\xC3\x8B\xC3\x8E\xC3\x8F\xC3\x94\xC3\x96\xC3\x99\xC3\x9B\xC3\x9C\xC5\x92 \xC3\xA0\xC3\xA2\xC3\xA4\xC3\xA7\xC3\xA8\xC3\xA9\xC3\xAA\xC3\xAB\xC3\xAE\xC3\xAF\xC3\xB4\xC3\xB6\xC3\xB9\xC3\xBB\xC3\xBC\xC5\x93 \xC3\x86\xC5\xB8\xC2\xB5"},
        {"apostrophes", U"L'ÉTÉ D’AOÛT", "L'\xC3\x89T\xC3\x89 D\xE2\x80\x99" "AO\xC3\x9BT"},
        {"crochets_guillemets", U"[b]\"X\"[/b] «Y» {z} ?", "[b]\"X\"[/b] \xC2\xABY\xC2\xBB {z} ?"},
        {"sauts_de_ligne", U"A\r\nB\nC\rD", "A\r\nB\nC\rD"},
        {"emoji", U"😀👍🏽", "\xF0\x9F\x98\x80\xF0\x9F\x91\x8D\xF0\x9F\x8F\xBD"},
        {"sql_dans_le_texte", U"'); DROP TABLE \"données\"; --", "'); DROP TABLE \"donn\xC3\xA9" "es\"; --"},
        {"six_cent_cinquante_caracteres", long_t, long_utf8},
    };
}

void PrintTo(const texte_difficile& c, std::ostream* os) { *os << c.nom; }

class TexteDifficile : public testing::TestWithParam<texte_difficile> {};

TEST_P(TexteDifficile, FaitLAllerRetourOctetPourOctet) {
    const texte_difficile& c = GetParam();
    essai::dossier_programme dossier;
    {
        etat_partie etat;
        essai::demarrage_lu d = essai::demarrer(dossier.dossier(), etat);
        etat.ref = c.t;
        // The endings s, p and l make the four texts differ, so two columns swapped in the save
        // would show.
        etat.soluce = c.t + U"s";
        etat.propal = c.t + U"p";
        etat.lettres = c.t + U"l";
        etat.lettres_restantes = 600;
        ASSERT_FALSE(enregistrer_partie(d.base, etat, {}).has_value());
    }
    // The cast to BLOB gives the bytes as stored, with no text conversion on the way.
    const auto champ = [&](const char* nom) {
        return essai::valeur_sql(dossier.fichier(), std::string("SELECT CAST(") + nom +
                                                        " AS BLOB) FROM \"données\"");
    };
    // The column names are not those of the state: ref is kept in "base" and soluce in "result".
    EXPECT_EQ(champ("base"), c.utf8);
    EXPECT_EQ(champ("result"), c.utf8 + "s");
    EXPECT_EQ(champ("propal"), c.utf8 + "p");
    EXPECT_EQ(champ("lettres"), c.utf8 + "l");

    // The first base is closed by the end of the block, so this state is filled from the file.
    etat_partie relue;
    const essai::demarrage_lu d = essai::demarrer(dossier.dossier(), relue);
    EXPECT_EQ(relue.ref, c.t);
    EXPECT_EQ(relue.soluce, c.t + U"s");
    EXPECT_EQ(relue.propal, c.t + U"p");
    EXPECT_EQ(relue.lettres, c.t + U"l");
    EXPECT_EQ(relue.lettres_restantes, 600);
}

INSTANTIATE_TEST_SUITE_P(Textes, TexteDifficile, testing::ValuesIn(textes_difficiles()),
                         [](const auto& info) { return std::string(info.param.nom); });

TEST(Enregistrer, DeuxFoisReecritLaMemeLigneEtLeCompteEstUnEntier) {
    essai::dossier_programme dossier;
    etat_partie etat;
    essai::demarrage_lu d = essai::demarrer(dossier.dossier(), etat);
    etat.ref = U"Vide";  // a placeholder shown at start-up is saved as shown
    etat.lettres_restantes = 17;
    ASSERT_FALSE(enregistrer_partie(d.base, etat, {}).has_value());
    // Going from 17 to 0 shows that the second save did write, and that zero is kept as a number
    // like the others.
    etat.lettres_restantes = 0;
    ASSERT_FALSE(enregistrer_partie(d.base, etat, {}).has_value());
    const auto f = dossier.fichier();
    EXPECT_EQ(essai::valeur_sql(f, "SELECT count(*) FROM \"données\""), "1");
    // Row count, type and value are joined in one string: one row, type integer, value 0 gives
    // "1integer0".
    EXPECT_EQ(essai::valeur_sql(f, "SELECT count(*) || typeof(nb_lettres) || nb_lettres FROM compteurs"),
              "1integer0");
    EXPECT_EQ(essai::valeur_sql(f, "SELECT base FROM \"données\""), "Vide");
}

// The save finds each table's first row again by the rowid it found there,
// until another program writes in the file: then the row written is the one
// that is first now, and no other row changes.
struct ecriture_par_ailleurs {
    const char* nom;
    const char* sql;                 // run by another connection between two saves
    const char* donnees, *compteurs;  // each table's rows after the next save, in rowid order
};

void PrintTo(const ecriture_par_ailleurs& c, std::ostream* os) { *os << c.nom; }

class EcritureParAilleurs : public testing::TestWithParam<ecriture_par_ailleurs> {};

TEST_P(EcritureParAilleurs, LaPremiereLigneDuFichierEstEcrite) {
    essai::dossier_programme dossier;
    etat_partie etat;
    essai::demarrage_lu d = essai::demarrer(dossier.dossier(), etat);
    etat.ref = U"PREMIÈRE";
    etat.lettres_restantes = 1;
    ASSERT_FALSE(enregistrer_partie(d.base, etat, {}).has_value());
    // The first save looks for the rows and the second can use the rowids it found, so the
    // shortcut is in use when the other connection writes.
    ASSERT_FALSE(enregistrer_partie(d.base, etat, {}).has_value());
    const auto f = dossier.fichier();
    essai::executer_sql(f, GetParam().sql);
    // The inner query sets the order, since group_concat by itself promises none.
    const auto lignes = [&f] {
        return essai::valeur_sql(f, "SELECT group_concat(base, '|') FROM "
                                    "(SELECT base FROM \"données\" ORDER BY rowid)") +
               " / " +
               essai::valeur_sql(f, "SELECT group_concat(nb_lettres, '|') FROM "
                                    "(SELECT nb_lettres FROM compteurs ORDER BY rowid)");
    };
    etat.ref = U"DEUXIÈME";
    etat.lettres_restantes = 2;
    ASSERT_FALSE(enregistrer_partie(d.base, etat, {}).has_value());
    EXPECT_EQ(lignes(), std::string(GetParam().donnees) + " / " + GetParam().compteurs);
    // Found again there, and by its rowid at the next save.
    etat.ref = U"TROISIÈME";
    etat.lettres_restantes = 3;
    ASSERT_FALSE(enregistrer_partie(d.base, etat, {}).has_value());
    std::string attendu = std::string(GetParam().donnees) + " / " + GetParam().compteurs;
    // The same rows are expected again with only the first text changed, which fails if the save
    // goes back to the old rowid or takes another row.
    attendu.replace(attendu.find("DEUXIÈME"), std::string("DEUXIÈME").size(), "TROISIÈME");
    // The offset 3 skips the space, slash and space, so only the digit of the first count is
    // replaced: "2|1" becomes "3|1".
    attendu.replace(attendu.find(" / 2") + 3, 1, "3");
    EXPECT_EQ(lignes(), attendu);
}

// In the first case rows go in just before the old ones: the new 9 becomes 2 and the old 1 stays,
// hence "2|1". In the second the remembered rows are gone, and 40 is first. In the last, rowid 7
// is inserted before rowid 3, yet 3 is the first row, so 'AVANT' is replaced and 'AUTRE' stays.
// Its columns are also in another order, with an extra one in compteurs, so a save that wrote by
// position would go wrong.
INSTANTIATE_TEST_SUITE_P(
    Fichiers, EcritureParAilleurs,
    testing::Values(
        ecriture_par_ailleurs{"ligne_avant_la_premiere",
                              "INSERT INTO \"données\" (rowid, base) SELECT min(rowid) - 1, 'AUTRE' FROM \"données\";"
                              "INSERT INTO compteurs (rowid, nb_lettres) SELECT min(rowid) - 1, 9 FROM compteurs",
                              "DEUXIÈME|PREMIÈRE", "2|1"},
        ecriture_par_ailleurs{"premiere_ligne_remplacee",
                              "DELETE FROM \"données\"; INSERT INTO \"données\" (rowid, base) VALUES (40, 'AUTRE');"
                              "DELETE FROM compteurs; INSERT INTO compteurs (rowid, nb_lettres) VALUES (40, 9);"
                              "INSERT INTO compteurs (rowid, nb_lettres) VALUES (41, 8)",
                              "DEUXIÈME", "2|8"},
        ecriture_par_ailleurs{"tables_refaites",
                              "DROP TABLE \"données\"; CREATE TABLE \"données\" (lettres TEXT, propal TEXT, "
                              "result TEXT, base TEXT); INSERT INTO \"données\" (rowid, base) VALUES (7, 'AUTRE'), "
                              "(3, 'AVANT');"
                              "DROP TABLE compteurs; CREATE TABLE compteurs (x, nb_lettres INTEGER);"
                              "INSERT INTO compteurs (rowid, nb_lettres) VALUES (5, 9)",
                              "DEUXIÈME|AUTRE", "2"}),
    [](const auto& info) { return std::string(info.param.nom); });

// A save that the file refuses halfway leaves the file and what the program
// knows of it as they were; the statements it ran are run again, right, by
// the next save.
TEST(Enregistrer, RefuseeEnCoursPuisReussie) {
    essai::dossier_programme dossier;
    // Entries differ only by their number, so a list of numbers is enough to tell which ones the
    // file holds.
    const auto entree = [](int n) {
        return entree_journal{n, U"2024-05-01T14:03:22", U"LE CHAT", U"É", U"L* ****", 1, 6, U""};
    };
    journal j{entree(1), entree(2)};
    {
        etat_partie etat;
        essai::demarrage_lu d = essai::demarrer(dossier.dossier(), etat);
        journal_en_fichier fichier = d.journal_restaure.fichier;
        changements_journal changements;
        changements.remplacee();
        etat.ref = U"PREMIÈRE";
        ASSERT_FALSE(enregistrer_partie(d.base, etat, j, changements, fichier).has_value());
        // Called only once the save has succeeded, with the 2 entries it wrote. The refused save
        // below is not followed by this call, so its changes are still to be saved.
        changements.enregistre(j.size());
        const auto f = dossier.fichier();
        // The trigger refuses one text only, so the saves around it pass. In SQLite, ABORT undoes
        // the failing statement but leaves the transaction open, so earlier writes of the same
        // save disappear only if the save rolls back.
        essai::executer_sql(f, "CREATE TRIGGER refus BEFORE UPDATE ON \"données\" WHEN NEW.base = 'DEUXIÈME' "
                               "BEGIN SELECT RAISE(ABORT, 'refusée'); END");

        j.push_back(entree(3));
        etat.ref = U"DEUXIÈME";
        // A copy, because the save is handed fichier itself and could have changed it before
        // failing.
        const journal_en_fichier avant = fichier;
        EXPECT_TRUE(enregistrer_partie(d.base, etat, j, changements, fichier).has_value());
        EXPECT_EQ(fichier.lignes, avant.lignes);
        EXPECT_EQ(essai::valeur_sql(f, "SELECT base FROM \"données\""), "PREMIÈRE");
        EXPECT_EQ(essai::valeur_sql(f, "SELECT group_concat(numero) FROM journal"), "1,2");

        // Taking out entry 3 and adding entry 4 brings the journal back to 3 entries, so its
        // length alone would not show the change. retiree is given the length after the removal,
        // 2, and has to be called before the new entry is added.
        j.pop_back();
        changements.retiree(j.size());
        j.push_back(entree(4));
        etat.ref = U"TROISIÈME";
        ASSERT_FALSE(enregistrer_partie(d.base, etat, j, changements, fichier).has_value());
        EXPECT_EQ(essai::valeur_sql(f, "SELECT base FROM \"données\""), "TROISIÈME");
        EXPECT_EQ(essai::valeur_sql(f, "SELECT group_concat(numero) FROM (SELECT numero FROM journal ORDER BY rowid)"),
                  "1,2,4");
    }
    etat_partie relu;
    // Compares every entry in full after a new start, where the queries above looked at the
    // numbers alone.
    EXPECT_EQ(essai::demarrer(dossier.dossier(), relu).journal, j);
}

}  // namespace
}  // namespace vorel
