// The recovery copy beside the game file: what it gives back, what it
// refuses, and that the game file itself is never written.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>

#include "store/copie_recuperation.h"
#include "tests/outils/dossier_programme.h"

namespace vorel {
namespace {

namespace fs = std::filesystem;

std::set<std::string> fichiers(const fs::path& dossier) {
    std::set<std::string> noms;
    for (const auto& f : fs::directory_iterator(dossier)) noms.insert(f.path().filename().string());
    return noms;
}

// Texts that a conversion or a binding would not keep: a leading byte-order
// mark, CR LF and lone CR, an emoji, a NUL, and a text at the store's bound.
etat_partie partie_difficile() {
    etat_partie etat;
    etat.ref = U"\uFEFFL'ÉTÉ\r\nÀ 🦊\rLA MER";
    etat.soluce = texte(U"*\u0000*") + U"'); DROP TABLE \"données\"; --";
    etat.propal = texte(octets_champ_maximum / 4, U'😀');
    etat.lettres = U"A É Œ";
    etat.lettres_restantes = 17;
    return etat;
}

journal journal_difficile() {
    return {{1, U"2024-05-01T14:03:22", U"LE CHAT", U"LCHAT", U"LE CHAT", 5, 0, U"Zoé [b]🦊\u202E"},
            {2, U"pas une heure", U"", U"", U"*", 0, 12, U""}};
}

TEST(CopieRecuperation, RendCeQueLEnregistrementEcriraitSansToucherLaPartie) {
    essai::dossier_programme dossier;
    const std::string partie_avant = essai::octets_fichier(dossier.fichier());
    const etat_partie etat = partie_difficile();
    {
        copie_recuperation copie(dossier.fichier());
        EXPECT_FALSE(copie.existe());
        EXPECT_FALSE(copie.lire());
        ASSERT_TRUE(copie.ecrire(etat, journal_difficile()));
        EXPECT_EQ(copie.fichier(), dossier.fichier().string() + ".recuperation");

        // Written again, from the file kept open: the newer game, whole.
        etat_partie suite = etat;
        suite.ref += U" SUITE";
        journal j = journal_difficile();
        j.pop_back();
        ASSERT_TRUE(copie.ecrire(suite, j));
        const auto lue = copie.lire();
        ASSERT_TRUE(lue);
        EXPECT_EQ(lue->textes, textes_de(suite));
        EXPECT_EQ(lue->journal, j);
    }
    // The next run finds it as the last write left it.
    const copie_recuperation suivante(dossier.fichier());
    ASSERT_TRUE(suivante.existe());
    const auto lue = suivante.lire();
    ASSERT_TRUE(lue);
    EXPECT_EQ(lue->textes.ref, etat.ref + U" SUITE");
    EXPECT_EQ(lue->textes.soluce, etat.soluce);
    EXPECT_EQ(lue->textes.propal, etat.propal);
    EXPECT_EQ(lue->textes.lettres_restantes, 17);
    EXPECT_EQ(lue->journal.size(), 1u);
    EXPECT_EQ(essai::octets_fichier(dossier.fichier()), partie_avant);
}

// A refresh of the texts alone keeps the journal the copy holds, and
// refuses what the save refuses.
TEST(CopieRecuperation, LesTextesSeulsGardentLeJournal) {
    essai::dossier_programme dossier;
    copie_recuperation copie(dossier.fichier());
    ASSERT_TRUE(copie.ecrire(partie_difficile(), journal_difficile(), true));  // the first write is whole
    etat_partie suite = partie_difficile();
    suite.lettres = U"Z 🦊";
    suite.lettres_restantes = 3;
    ASSERT_TRUE(copie.ecrire(suite, journal_difficile(), true));
    suite.ref.clear();
    EXPECT_FALSE(copie.ecrire(suite, journal_difficile(), true));
    suite = partie_difficile();
    suite.propal = texte(octets_champ_maximum + 1, U'P');
    EXPECT_FALSE(copie.ecrire(suite, journal_difficile(), true));
    const auto lue = copie.lire();
    ASSERT_TRUE(lue);
    EXPECT_EQ(lue->textes.lettres, U"Z 🦊");
    EXPECT_EQ(lue->textes.lettres_restantes, 3);
    EXPECT_EQ(lue->textes.ref, partie_difficile().ref);
    EXPECT_EQ(lue->journal, journal_difficile());
}

// What "Enregistrer" refuses is not written: the copy before stays, and
// without one no file is left.
TEST(CopieRecuperation, UnRefusGardeLaCopieDAvant) {
    struct cas {
        const char* nom;
        void (*changer)(etat_partie&, journal&);
    };
    const cas refus[] = {
        {"sans reference", [](etat_partie& e, journal&) { e.ref.clear(); }},
        {"texte trop long", [](etat_partie& e, journal&) { e.lettres = texte(octets_champ_maximum + 1, U'A'); }},
        {"nom trop long", [](etat_partie&, journal& j) { j[0].joueur = texte(octets_champ_maximum + 1, U'Z'); }},
    };
    for (const cas& c : refus) {
        SCOPED_TRACE(c.nom);
        essai::dossier_programme dossier;
        const auto avant = fichiers(dossier.dossier());
        etat_partie refusee = partie_difficile();
        journal j = journal_difficile();
        c.changer(refusee, j);
        {
            copie_recuperation copie(dossier.fichier());
            EXPECT_FALSE(copie.ecrire(refusee, j));
        }
        EXPECT_EQ(fichiers(dossier.dossier()), avant);

        copie_recuperation copie(dossier.fichier());
        ASSERT_TRUE(copie.ecrire(partie_difficile(), journal_difficile()));
        EXPECT_FALSE(copie.ecrire(refusee, j));
        const auto lue = copie.lire();
        ASSERT_TRUE(lue);
        EXPECT_EQ(lue->textes, textes_de(partie_difficile()));
        EXPECT_EQ(lue->journal, journal_difficile());
    }
}

// Removed, open or not: nothing of it is left beside the game file.
TEST(CopieRecuperation, SupprimeeNeLaisseRien) {
    essai::dossier_programme dossier;
    const auto avant = fichiers(dossier.dossier());
    {
        copie_recuperation copie(dossier.fichier());
        ASSERT_TRUE(copie.ecrire(partie_difficile(), journal_difficile()));
        copie.supprimer();
        EXPECT_FALSE(copie.existe());
        EXPECT_EQ(fichiers(dossier.dossier()), avant);
        ASSERT_TRUE(copie.ecrire(partie_difficile(), {}));
    }
    copie_recuperation suivante(dossier.fichier());
    suivante.supprimer();
    EXPECT_EQ(fichiers(dossier.dossier()), avant);
}

}  // namespace
}  // namespace vorel
