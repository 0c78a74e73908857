// Where the game is kept: beside the program when its folder can be
// written, else in the user's data folder, made once from the template.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>

#include "core/catalogue.h"
#include "jeu/messages_base.h"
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

// What the program's folder holds as vorel.mdb.
enum class a_cote { rien, modele, partie_jouee, illisible };

struct cas_emplacement {
    const char* nom;
    a_cote fichier_a_cote;
    bool dossier_protege;    // the program's folder cannot be written
    bool partie_gardee;      // the data folder already holds a played game
    bool avec_modele;        // a template at the package's place
    const char* attendu;     // "a_cote", "donnees" or "" for a refusal
    // What the user is told first: nothing, that the game cannot be saved
    // where it is, or where it is kept from now on.
    enum { aucun, non_enregistrable, dans_donnees } avis = aucun;
};

const cas_emplacement cas[] = {
    {"build_ou_archive", a_cote::modele, false, false, true, "a_cote"},
    {"a_cote_meme_avec_partie_gardee", a_cote::partie_jouee, false, true, true, "a_cote"},
    {"paquet_premier_lancement", a_cote::rien, false, false, true, "donnees"},
    {"paquet_partie_gardee_jamais_remplacee", a_cote::rien, false, true, true, "donnees"},
    {"installation_systeme_modele_a_cote", a_cote::modele, true, false, false, "donnees",
     cas_emplacement::dans_donnees},
    {"installation_systeme_partie_gardee", a_cote::modele, true, true, false, "donnees"},
    // A read-only medium carrying the user's game: that game, never a blank
    // one nor the data folder's, and the user told it cannot be saved.
    {"support_en_lecture_seule_partie_jouee", a_cote::partie_jouee, true, true, true, "a_cote",
     cas_emplacement::non_enregistrable},
    {"support_en_lecture_seule_fichier_illisible", a_cote::illisible, true, false, true, "a_cote",
     cas_emplacement::non_enregistrable},
    {"aucun_modele", a_cote::rien, false, false, false, ""},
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
    switch (c.fichier_a_cote) {
        case a_cote::rien: fs::remove(programme.fichier()); break;
        case a_cote::modele: break;
        case a_cote::partie_jouee: executer_sql(programme.fichier(), partie_jouee); break;
        case a_cote::illisible: std::ofstream(programme.fichier()) << "pas une base"; break;
    }
    const std::string avant_a_cote = essai::octets_fichier(programme.fichier());
    if (c.dossier_protege && !proteger(programme.dossier(), true)) GTEST_SKIP() << "no way to protect a folder";

    const auto trouve = trouver_fichier_partie(programme.dossier(), donnees,
                                               {modele_paquet, programme.dossier() / "vorel.mdb"});
    if (c.dossier_protege) proteger(programme.dossier(), false);

    const std::string attendu = c.attendu;
    if (attendu.empty()) {
        const auto* cause = std::get_if<refus_emplacement>(&trouve);
        ASSERT_NE(cause, nullptr);
        const std::optional<message> refus = message_emplacement(*cause);
        EXPECT_EQ(refus->icone, icone_message::erreur);
        // It names where a template was looked for.
        EXPECT_NE(refus->texte_message.find(depuis_utf8(modele_paquet.string())), texte::npos);
        EXPECT_FALSE(fs::exists(gardee));
        return;
    }
    const auto* trouvee = std::get_if<fichier_trouve>(&trouve);
    ASSERT_NE(trouvee, nullptr);
    const std::optional<message> avis = message_avis(*trouvee);
    if (c.avis == cas_emplacement::dans_donnees) {
        ASSERT_TRUE(avis);
        EXPECT_EQ(avis->icone, icone_message::aucune);
        EXPECT_EQ(avis->texte_message,
                  U"Le dossier du programme « " + depuis_utf8(programme.dossier().string()) +
                      U" » ne peut pas être écrit : la partie est gardée dans « " + depuis_utf8(gardee.string()) +
                      U" », faite à partir de « " + depuis_utf8(programme.fichier().string()) +
                      U" », qui reste tel quel.");
    } else if (c.avis == cas_emplacement::non_enregistrable) {
        ASSERT_TRUE(avis);
        EXPECT_EQ(avis->icone, icone_message::avertissement);
        EXPECT_EQ(avis->texte_message,
                  U"Le dossier du programme « " + depuis_utf8(programme.dossier().string()) +
                      U" » ne peut pas être écrit (une clé ou un disque en lecture seule, par exemple) : la partie "
                      U"de « " + depuis_utf8(programme.fichier().string()) +
                      U" » s'ouvre, mais « Enregistrer » ne pourra pas la garder.\rPour la continuer et "
                      U"l'enregistrer, copiez le dossier du programme sur un disque modifiable, puis lancez le "
                      U"programme de là.");
    } else {
        EXPECT_FALSE(avis);
    }
    if (attendu == "a_cote") {
        EXPECT_EQ(trouvee->fichier, programme.fichier());
        EXPECT_EQ(c.partie_gardee, fs::exists(gardee));
    } else {
        EXPECT_EQ(trouvee->fichier, gardee);
        EXPECT_EQ(contenu_base(gardee), c.partie_gardee ? avant_gardee : modele);
        // The copy is the user's to write; no half-made copy is left.
        EXPECT_NE(fs::status(gardee).permissions() & fs::perms::owner_write, fs::perms::none);
        EXPECT_EQ(std::distance(fs::directory_iterator(donnees), fs::directory_iterator()), 1);
    }
    if (c.partie_gardee) {
        EXPECT_EQ(contenu_base(gardee), avant_gardee);
    }
    if (c.avec_modele) {
        EXPECT_EQ(contenu_base(modele_paquet), modele);
    }
    if (c.fichier_a_cote != a_cote::rien) {
        EXPECT_EQ(essai::octets_fichier(programme.fichier()), avant_a_cote);
    }
}

INSTANTIATE_TEST_SUITE_P(Cas, Emplacement, testing::ValuesIn(cas),
                         [](const auto& info) { return std::string(info.param.nom); });

// A first copy that cannot be made: told with its cause, naming the folder
// at fault, and nothing left behind.
struct cas_copie {
    const char* nom;
    bool disque_plein;  // else a folder that refuses to be written
};

void PrintTo(const cas_copie& c, std::ostream* os) { *os << c.nom; }

class CopieImpossible : public testing::TestWithParam<cas_copie> {};

TEST_P(CopieImpossible, DitPourquoi) {
    essai::dossier_programme programme;
    essai::dossier_programme racine;
    fs::remove(programme.fichier());
    const fs::path bloque = racine.dossier() / "bloque";
    fs::create_directories(bloque);
    const fs::path donnees = bloque / "vorel";
    std::optional<essai::montage> disque;
    texte cause;
    if (GetParam().disque_plein) {
        // Two pages: the template does not fit.
        disque.emplace(essai::montage::disque(bloque, 8192));
        if (!disque->fait()) GTEST_SKIP() << "no way to mount a small disk";
        cause = U"le disque qui porte le dossier « " + depuis_utf8(donnees.string()) +
                U" » est plein ; libérez de la place, puis relancez le programme";
    } else {
        if (!proteger(bloque, true)) GTEST_SKIP() << "no way to protect a folder";
        cause = U"l'accès au dossier « " + depuis_utf8(bloque.string()) + U" » est refusé";
    }
    const fs::path gardee = donnees / "vorel.mdb";
    const auto trouve = trouver_fichier_partie(programme.dossier(), donnees, {racine.fichier()});
    const auto* refus = std::get_if<refus_emplacement>(&trouve);
    ASSERT_NE(refus, nullptr);
    EXPECT_EQ(message_emplacement(*refus).texte_message, U"Le programme ne peut pas démarrer : le fichier « " + depuis_utf8(gardee.string()) +
                                        U" » n'a pas pu être fait à partir du modèle « " +
                                        depuis_utf8(racine.fichier().string()) + U" » : " + cause + U".");
    EXPECT_FALSE(fs::exists(gardee));
    if (fs::exists(donnees)) {
        EXPECT_TRUE(fs::is_empty(donnees));
    }
    if (!GetParam().disque_plein) proteger(bloque, false);
}

INSTANTIATE_TEST_SUITE_P(Causes, CopieImpossible,
                         testing::Values(cas_copie{"dossier_protege", false}, cas_copie{"disque_plein", true}),
                         [](const auto& info) { return std::string(info.param.nom); });

}  // namespace
}  // namespace vorel
