// Where the game is kept: beside the program when its folder can be
// written, else in the user's data folder, made once from the template.
#include <gtest/gtest.h>

#include <filesystem>

#include "core/catalogue.h"
#include "store/base_sqlite.h"
#include "store/emplacement_partie.h"
#include "tests/outils/dossier_programme.h"

namespace vorel {
namespace {

namespace fs = std::filesystem;
using essai::contenu_base;
using essai::executer_sql;

bool proteger(const fs::path& dossier, bool protege) { return essai::proteger_dossier(dossier, protege); }

const char partie_jouee[] = "UPDATE \"données\" SET base = 'LE CHAT DORT'";

struct cas_emplacement {
    const char* nom;
    bool partie_a_cote;      // the program's folder holds vorel.mdb
    bool dossier_protege;    // ... and cannot be written
    bool partie_gardee;      // the data folder already holds a played game
    bool avec_modele;        // a template at the package's place
    const char* attendu;     // "a_cote", "donnees" or "" for a refusal
};

const cas_emplacement cas[] = {
    {"build_ou_archive", true, false, false, true, "a_cote"},
    {"a_cote_meme_avec_partie_gardee", true, false, true, true, "a_cote"},
    {"paquet_premier_lancement", false, false, false, true, "donnees"},
    {"paquet_partie_gardee_jamais_remplacee", false, false, true, true, "donnees"},
    {"installation_systeme_modele_a_cote", true, true, false, false, "donnees"},
    {"installation_systeme_partie_gardee", true, true, true, false, "donnees"},
    {"aucun_modele", false, false, false, false, ""},
};

void PrintTo(const cas_emplacement& c, std::ostream* os) { *os << c.nom; }

class Emplacement : public testing::TestWithParam<cas_emplacement> {};

TEST_P(Emplacement, ChoisitLeFichierEtNeRemplaceJamaisUnePartie) {
    const cas_emplacement& c = GetParam();
    essai::dossier_programme programme;   // holds the template as vorel.mdb
    essai::dossier_programme racine;      // the package's template and the user's data folder
    const fs::path modele_paquet = racine.dossier() / "share" / "vorel.mdb";
    const fs::path donnees = racine.dossier() / "home" / ".local" / "share" / "vorel";
    const fs::path gardee = donnees / "vorel.mdb";
    const std::string modele = contenu_base(programme.fichier());
    if (c.avec_modele) {
        fs::create_directories(modele_paquet.parent_path());
        fs::copy_file(programme.fichier(), modele_paquet);
        fs::permissions(modele_paquet, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    }
    if (c.partie_gardee) {
        fs::create_directories(donnees);
        fs::copy_file(programme.fichier(), gardee);
        executer_sql(gardee, partie_jouee);
    }
    const std::string avant_gardee = c.partie_gardee ? contenu_base(gardee) : std::string();
    if (!c.partie_a_cote) fs::remove(programme.fichier());
    if (c.dossier_protege && !proteger(programme.dossier(), true)) GTEST_SKIP() << "no way to protect a folder";

    const auto trouve = trouver_fichier_partie(programme.dossier(), donnees,
                                               {modele_paquet, programme.dossier() / "vorel.mdb"});
    if (c.dossier_protege) proteger(programme.dossier(), false);

    const std::string attendu = c.attendu;
    if (attendu.empty()) {
        const auto* refus = std::get_if<message>(&trouve);
        ASSERT_NE(refus, nullptr);
        EXPECT_EQ(refus->icone, icone_message::erreur);
        // It names where a template was looked for.
        EXPECT_NE(refus->texte_message.find(depuis_utf8(modele_paquet.string())), texte::npos);
        EXPECT_FALSE(fs::exists(gardee));
        return;
    }
    const auto* fichier = std::get_if<fs::path>(&trouve);
    ASSERT_NE(fichier, nullptr);
    if (attendu == "a_cote") {
        EXPECT_EQ(*fichier, programme.fichier());
        EXPECT_EQ(c.partie_gardee, fs::exists(gardee));
    } else {
        EXPECT_EQ(*fichier, gardee);
        EXPECT_EQ(contenu_base(gardee), c.partie_gardee ? avant_gardee : modele);
        // The copy is the user's to write; no half-made copy is left.
        EXPECT_NE(fs::status(gardee).permissions() & fs::perms::owner_write, fs::perms::none);
        EXPECT_EQ(std::distance(fs::directory_iterator(donnees), fs::directory_iterator()), 1);
    }
    if (c.avec_modele) {
        EXPECT_EQ(contenu_base(modele_paquet), modele);
    }
    if (c.partie_a_cote) {
        EXPECT_EQ(contenu_base(programme.fichier()), modele);
    }
}

INSTANTIATE_TEST_SUITE_P(Cas, Emplacement, testing::ValuesIn(cas),
                         [](const auto& info) { return std::string(info.param.nom); });

// A data folder that cannot be made: told, with the file it was to hold.
TEST(Emplacement, DossierDeDonneesImpossibleAFaire) {
    essai::dossier_programme programme;
    essai::dossier_programme racine;
    fs::remove(programme.fichier());
    const fs::path bloque = racine.dossier() / "bloque";
    fs::create_directories(bloque);
    if (!proteger(bloque, true)) GTEST_SKIP() << "no way to protect a folder";
    const fs::path gardee = bloque / "vorel" / "vorel.mdb";
    const auto trouve = trouver_fichier_partie(programme.dossier(), gardee.parent_path(), {racine.fichier()});
    proteger(bloque, false);
    const auto* refus = std::get_if<message>(&trouve);
    ASSERT_NE(refus, nullptr);
    EXPECT_EQ(refus->texte_message, U"Le programme ne peut pas démarrer : le fichier « " + depuis_utf8(gardee.string()) +
                                        U" » n'a pas pu être fait à partir du modèle « " +
                                        depuis_utf8(racine.fichier().string()) + U" ».");
    EXPECT_FALSE(fs::exists(gardee.parent_path()));
}

}  // namespace
}  // namespace vorel
