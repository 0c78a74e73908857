// The journal saved with the game and restored with it, and a missing or
// damaged journal table that never costs the game. A save killed halfway
// is tried in test_coupure.cpp.
#include <gtest/gtest.h>

#include "demarrage_essai.h"
#include "store/demarrer_programme.h"
#include "tests/outils/dossier_programme.h"
#include "store/enregistrer_partie.h"

namespace vorel {

// Short enough for a failure message, even with a very long name.
void PrintTo(const entree_journal& e, std::ostream* os) {
    *os << "{" << e.numero << ", " << e.lettres_restantes << ", joueur de " << e.joueur.longueur() << " caractères}";
}

namespace {

using essai::executer_sql;
using essai::valeur_sql;

journal journal_de(std::size_t taille, const texte& joueur) {
    journal j;
    for (std::size_t i = 0; i < taille; ++i) {
        const int n = static_cast<int>(i) + 1;
        j.push_back({n, U"2024-05-01T14:03:22", U"LE CHAT DORT", U"LE", U"LE **** ****", 2,
                     static_cast<int>(taille) - n, i % 3 == 0 ? texte{} : joueur});
    }
    return j;
}

void donner_partie(etat_partie& etat, const texte& lettre, int restantes) {
    etat.ref = lettre + U" CHAT";
    etat.soluce = lettre + U" ****";
    etat.propal = lettre + U" CHIEN";
    etat.lettres = U"A C H T ";
    etat.lettres_restantes = restantes;
}

struct nom_difficile {
    const char* nom;
    texte joueur;
};

std::vector<nom_difficile> noms_difficiles() {
    return {
        {"vide", U""},
        {"accents_et_emoji", U"Zoé 🦊 l'Écureuil"},
        {"crochets_et_guillemets", U"[b]\"Max\"[/b] ' ; DROP TABLE journal; --"},
        {"caractere_nul", texte(U"a\0b", 3)},
        {"sauts_de_ligne", U"a\r\nb\nc\rd"},
        {"aussi_long_que_le_champ", texte(4998, U'É') + U"🦊"},  // 10,000 bytes
    };
}

class NomJoueur : public testing::TestWithParam<nom_difficile> {};

TEST_P(NomJoueur, RevientAvecLaPartieOctetPourOctet) {
    essai::dossier_programme dossier;
    const journal j = journal_de(4, GetParam().joueur);
    {
        etat_partie etat;
        essai::demarrage_lu d = essai::demarrer(dossier.dossier(), etat);
        EXPECT_TRUE(d.journal.empty());
        donner_partie(etat, U"LE", 4);
        ASSERT_FALSE(enregistrer_partie(d.base, etat, j).has_value());
    }
    etat_partie relue;
    const essai::demarrage_lu d = essai::demarrer(dossier.dossier(), relue);
    EXPECT_EQ(d.journal, j);
    EXPECT_EQ(relue.ref, U"LE CHAT");
    EXPECT_EQ(relue.lettres_restantes, 4);
}

INSTANTIATE_TEST_SUITE_P(Noms, NomJoueur, testing::ValuesIn(noms_difficiles()),
                         [](const auto& info) { return std::string(info.param.nom); });

TEST(JournalBase, ChaqueEnregistrementReecritLaTable) {
    essai::dossier_programme dossier;
    etat_partie etat;
    essai::demarrage_lu d = essai::demarrer(dossier.dossier(), etat);
    // The shipped file holds the table, empty.
    EXPECT_EQ(valeur_sql(dossier.fichier(), "SELECT count(*) FROM journal"), "0");
    donner_partie(etat, U"LE", 1);
    const journal j = journal_de(3, U"Ana");
    ASSERT_FALSE(enregistrer_partie(d.base, etat, j).has_value());
    // Emptied and filled again, not made anew: the file's definitions stay as they were.
    const std::string definitions = valeur_sql(dossier.fichier(), "PRAGMA schema_version");
    ASSERT_FALSE(enregistrer_partie(d.base, etat, j).has_value());
    EXPECT_EQ(valeur_sql(dossier.fichier(), "SELECT count(*) FROM journal"), "3");
    EXPECT_EQ(valeur_sql(dossier.fichier(), "PRAGMA schema_version"), definitions);
    // An empty journal empties the table.
    const journal vide;
    ASSERT_FALSE(enregistrer_partie(d.base, etat, vide).has_value());
    EXPECT_EQ(valeur_sql(dossier.fichier(), "SELECT count(*) FROM journal"), "0");
}

// Files of an earlier version, or damaged under the journal's name, each
// started as the program starts: the game comes back as saved, the journal
// empty and no message; the next save makes the table whole again.
struct cas_table {
    const char* nom;
    const char* sql;
    bool enregistrement_possible;
};

const cas_table tables[] = {
    {"sans_table_version_precedente", "DROP TABLE journal", true},
    {"colonnes_manquantes", "DROP TABLE journal; CREATE TABLE journal (numero INTEGER);"
                            "INSERT INTO journal VALUES (1)", true},
    {"vue_qui_echoue", "DROP TABLE journal; CREATE VIEW journal AS SELECT numero, heure, proposition,"
                       " lettres_revelees, soluce, lettres_trouvees, lettres_restantes, joueur FROM absente",
     false},
    {"index_sous_ce_nom", "DROP TABLE journal; CREATE INDEX journal ON compteurs (nb_lettres)", false},
    // The right columns, but more to them than the save makes.
    {"contrainte_sur_une_colonne",
     "DROP TABLE journal; CREATE TABLE journal (numero INTEGER CHECK (numero < 2), heure TEXT, proposition TEXT,"
     " lettres_revelees TEXT, soluce TEXT, lettres_trouvees INTEGER, lettres_restantes INTEGER, joueur TEXT)",
     true},
    {"declencheur_sur_la_table",
     "CREATE TRIGGER ecrit_le_compte AFTER INSERT ON journal BEGIN UPDATE compteurs SET nb_lettres = 99; END", true},
};

void PrintTo(const cas_table& c, std::ostream* os) { *os << c.nom; }

class TableJournal : public testing::TestWithParam<cas_table> {};

TEST_P(TableJournal, LaPartieRevientEtLeJournalEstVide) {
    const cas_table& c = GetParam();
    essai::dossier_programme dossier;
    {
        etat_partie etat;
        essai::demarrage_lu d = essai::demarrer(dossier.dossier(), etat);
        donner_partie(etat, U"LE", 5);
        ASSERT_FALSE(enregistrer_partie(d.base, etat, {}).has_value());
    }
    executer_sql(dossier.fichier(), c.sql);
    const std::string avant = essai::contenu_base(dossier.fichier());

    etat_partie etat;
    std::optional<essai::demarrage_lu> d = essai::demarrer(dossier.dossier(), etat);
    EXPECT_TRUE(d->journal.empty());
    EXPECT_EQ(etat.ref, U"LE CHAT");
    EXPECT_EQ(etat.soluce, U"LE ****");
    EXPECT_EQ(etat.propal, U"LE CHIEN");
    EXPECT_EQ(etat.lettres, U"A C H T ");
    EXPECT_EQ(etat.lettres_restantes, 5);
    EXPECT_EQ(essai::contenu_base(dossier.fichier()), avant);  // start-up writes nothing

    donner_partie(etat, U"UN", 7);
    const journal j = journal_de(2, U"Léa");
    const std::optional<message> refus = essai::en_message(enregistrer_partie(d->base, etat, j));
    if (c.enregistrement_possible) {
        ASSERT_FALSE(refus.has_value());
        d.reset();  // the program ends before it starts again
        etat_partie relue;
        const essai::demarrage_lu suite = essai::demarrer(dossier.dossier(), relue);
        EXPECT_EQ(suite.journal, j);
        EXPECT_EQ(relue.ref, U"UN CHAT");
        EXPECT_EQ(relue.lettres_restantes, 7);
    } else {
        // The whole save is rolled back with its journal: the old game stays, whole.
        ASSERT_TRUE(refus.has_value());
        EXPECT_EQ(refus->texte_message.rfind(U"La partie n'a pas été enregistrée : ", 0), 0u);
        EXPECT_EQ(essai::contenu_base(dossier.fichier()), avant);
    }
}

INSTANTIATE_TEST_SUITE_P(Fichiers, TableJournal, testing::ValuesIn(tables),
                         [](const auto& info) { return std::string(info.param.nom); });

// Text where a number should be and bytes that are not UTF-8 still read.
TEST(JournalBase, ValeursInattenduesSeLisent) {
    essai::dossier_programme dossier;
    executer_sql(dossier.fichier(),
                 "INSERT INTO journal VALUES ('douze', NULL, 'P', 'AB', '**', 2, 3, CAST(x'41C328' AS TEXT))");
    etat_partie etat;
    const essai::demarrage_lu d = essai::demarrer(dossier.dossier(), etat);
    ASSERT_EQ(d.journal.size(), 1u);
    EXPECT_EQ(d.journal[0], (entree_journal{0, U"", U"P", U"AB", U"**", 2, 3, U"A\uFFFD("}));
}

}  // namespace
}  // namespace vorel
