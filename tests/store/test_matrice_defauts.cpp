// Damaged, incomplete, locked and read-only store files, each started as the
// program starts, then saved to and given a setting.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <fstream>
#include <functional>
#include <random>

#include "base_temporaire.h"
#include "reglages_nommes.h"
#include "store/demarrer_programme.h"
#include "store/ecrire_apparence.h"
#include "store/enregistrer_partie.h"
#include "store/texte_utf8.h"

namespace vorel {
namespace {

namespace fs = std::filesystem;
using essai::executer_sql;

struct partie_montree {
    texte ref, soluce, propal, lettres;
    int lettres_restantes = 0;
};

const partie_montree partie_sauvee{U"LE CHAT", U"** ****", U"LA CHAT", U"A C E H L T ", 6};
const partie_montree partie_nouvelle{U"UN CHIEN", U"U* *H*EN", U"UN CHIEN", U"C I N ", 3};
const partie_montree partie_vide{U"Vide", U"Vide", U"Vide", U"Vide", 6};

// A case that this machine cannot set up.
struct essai_impossible : std::runtime_error {
    using std::runtime_error::runtime_error;
};

struct cas_fichier {
    const char* nom;
    std::function<void(const fs::path&)> preparer;  // on the file holding partie_sauvee
    texte erreur_demarrage;                          // part of the message; empty: it starts
    partie_montree montree;
    std::vector<std::string> reglages_absents;
    texte erreur_partie;   // part of the save's message; empty: saved
    texte erreur_reglage;  // part of the settings' message; empty: written
    bool verrou_pendant_ecritures = false;
};

void ecrire_octets(const fs::path& fichier, const std::string& octets) {
    std::ofstream(fichier, std::ios::binary | std::ios::trunc) << octets;
}

std::string octets_au_hasard() {
    std::mt19937 gen(42);
    std::string o(16384, '\0');
    for (char& c : o) c = static_cast<char>(gen());
    return o;
}

const cas_fichier cas[] = {
    {"aucun_fichier", [](const fs::path& f) { fs::remove(f); },
     U"est introuvable ou ne peut pas être ouvert", {}, {}, {}, {}},
    {"zero_octet", [](const fs::path& f) { ecrire_octets(f, ""); },
     U"la table « données » est absente", {}, {}, {}, {}},
    {"octets_au_hasard", [](const fs::path& f) { ecrire_octets(f, octets_au_hasard()); },
     U"n'est pas une base de données", {}, {}, {}, {}},
    // SQLite sees at the first read that the file is shorter than its header says.
    {"base_tronquee", [](const fs::path& f) { fs::resize_file(f, fs::file_size(f) / 2); },
     U"est endommagé", {}, {}, {}, {}},
    {"table_donnees_absente", [](const fs::path& f) { executer_sql(f, "DROP TABLE \"données\""); },
     U"la table « données » est absente", {}, {}, {}, {}},
    {"table_compteurs_absente", [](const fs::path& f) { executer_sql(f, "DROP TABLE compteurs"); },
     U"la table « compteurs » est absente", {}, {}, {}, {}},
    {"table_couleurs_absente", [](const fs::path& f) { executer_sql(f, "DROP TABLE couleurs"); },
     U"la table « couleurs » est absente", {}, {}, {}, {}},
    // The count is in "compteurs", which has its row: the save must still change neither.
    {"donnees_sans_ligne", [](const fs::path& f) { executer_sql(f, "DELETE FROM \"données\""); },
     {}, partie_vide, {}, U"la table « données »", {}},
    // The texts could be written, the count not: the texts must not be either.
    {"compteurs_sans_ligne", [](const fs::path& f) { executer_sql(f, "DELETE FROM compteurs"); },
     {}, {partie_sauvee.ref, partie_sauvee.soluce, partie_sauvee.propal, partie_sauvee.lettres, 0},
     {}, U"la table « compteurs »", {}},
    {"deux_lignes",
     [](const fs::path& f) {
         executer_sql(f,
                      "INSERT INTO \"données\" VALUES ('AUTRE', 'AUTRE', 'AUTRE', 'AUTRE');"
                      "INSERT INTO compteurs VALUES (99);"
                      "INSERT INTO couleurs (fond_ref) VALUES (255);");
     },
     {}, partie_sauvee, {}, {}, {}},
    {"champ_null",
     [](const fs::path& f) {
         executer_sql(f, "UPDATE \"données\" SET base = NULL; UPDATE compteurs SET nb_lettres = NULL;"
                         "UPDATE couleurs SET font_size_ref = NULL");
     },
     {}, {U"Vide", partie_sauvee.soluce, partie_sauvee.propal, partie_sauvee.lettres, 0},
     {"font_size_ref"}, {}, {}},
    {"champ_absent",
     [](const fs::path& f) {
         executer_sql(f, "ALTER TABLE \"données\" DROP COLUMN propal;"
                         "ALTER TABLE couleurs DROP COLUMN fond_ref;"
                         "ALTER TABLE couleurs DROP COLUMN font_name_ref");
     },
     {}, {partie_sauvee.ref, partie_sauvee.soluce, U"Vide", partie_sauvee.lettres, 6},
     {"fond_ref", "font_name_ref"},
     U"il manque un champ dans la table « données »",
     U"il manque un champ dans la table « couleurs »"},
    {"texte_dans_couleur_et_taille",
     [](const fs::path& f) {
         executer_sql(f, "UPDATE couleurs SET fond_ref = 'jaune', font_size_lettres = 'grand'");
     },
     {}, partie_sauvee, {"fond_ref", "font_size_lettres"}, {}, {}},
    {"verrou_d_une_autre_copie", [](const fs::path&) {}, {}, partie_sauvee, {},
     U"est verrouillé par un autre programme", U"est verrouillé par un autre programme", true},
    {"lecture_seule",
     [](const fs::path& f) {
         if (!essai::rendre_immuable(f, true)) {
             throw essai_impossible("le système de fichiers refuse l'attribut immuable");
         }
     },
     {}, partie_sauvee, {}, U"est en lecture seule", U"est en lecture seule"},
};

void PrintTo(const cas_fichier& c, std::ostream* os) { *os << c.nom; }

class MatriceDefauts : public testing::TestWithParam<cas_fichier> {};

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

// Another copy of the program in the middle of its own write.
struct verrou_exclusif {
    sqlite3* db = nullptr;
    explicit verrou_exclusif(const fs::path& f) {
        sqlite3_open_v2(f.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr);
        if (sqlite3_exec(db, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr) != SQLITE_OK) {
            throw std::runtime_error("BEGIN EXCLUSIVE");
        }
    }
    ~verrou_exclusif() {
        sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
        sqlite3_close_v2(db);
    }
};

TEST_P(MatriceDefauts, DemarreEnregistreEtRegle) {
    const cas_fichier& c = GetParam();
    essai::dossier_programme dossier;
    const fs::path f = dossier.fichier();
    executer_sql(f, "UPDATE \"données\" SET base = 'LE CHAT', result = '** ****', propal = 'LA CHAT',"
                    " lettres = 'A C E H L T '; UPDATE compteurs SET nb_lettres = 6");
    try {
        c.preparer(f);
    } catch (const essai_impossible& e) {
        GTEST_SKIP() << e.what();
    }
    const bool existait = fs::exists(f);
    const std::string octets_avant = essai::octets_fichier(f);

    etat_partie etat;
    etat.ref = U"AVANT";
    etat.lettres_trouvees = 4;
    etat.erreur_mots = true;
    demarrage d = demarrer_programme(dossier.dossier(), etat);

    if (!c.erreur_demarrage.empty()) {
        EXPECT_EQ(d.base, nullptr);
        attendre_contient(d.erreur, U"Le programme ne peut pas démarrer : ", c.erreur_demarrage, f);
        EXPECT_EQ(etat.ref, U"AVANT");
        EXPECT_EQ(etat.lettres_trouvees, 4);
        EXPECT_TRUE(etat.erreur_mots);
        EXPECT_EQ(fs::exists(f), existait);  // never created
        EXPECT_EQ(essai::octets_fichier(f), octets_avant);
        return;
    }
    ASSERT_NE(d.base, nullptr);
    EXPECT_FALSE(d.erreur.has_value());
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
    etat.marque_enregistre = false;

    // Each write that fails must leave the whole file as it was.
    const auto ecrire = [&](const std::function<bool()>& ecritures) {
        const std::string avant = essai::contenu_base(f);
        {
            std::optional<verrou_exclusif> verrou;
            if (c.verrou_pendant_ecritures) verrou.emplace(f);
            if (!ecritures()) return;
        }
        EXPECT_EQ(essai::contenu_base(f), avant);
    };
    const std::string autres_lignes_avant = essai::contenu_hors_premieres_lignes(f);
    std::optional<message> partie, couleur, police;
    ecrire([&] {
        partie = enregistrer_partie(*d.base, etat);
        return partie.has_value();
    });
    ecrire([&] {
        couleur = ecrire_couleur(*d.base, zone_texte::ref, genre_couleur::fond, 0x00123456);
        police = ecrire_police(*d.base, zone_texte::ref, {U"Liberation Mono", 11, true, false});
        return couleur.has_value() && police.has_value();
    });

    if (c.erreur_partie.empty()) {
        EXPECT_FALSE(partie.has_value());
        EXPECT_TRUE(etat.marque_enregistre);
        EXPECT_EQ(essai::valeur_sql(f, "SELECT base || '|' || result || '|' || propal || '|' || lettres"
                                       " FROM \"données\" ORDER BY rowid LIMIT 1"),
                  "UN CHIEN|U* *H*EN|UN CHIEN|C I N ");
        EXPECT_EQ(essai::valeur_sql(f, "SELECT nb_lettres FROM compteurs ORDER BY rowid LIMIT 1"), "3");
    } else {
        attendre_contient(partie, U"La partie n'a pas été enregistrée : ", c.erreur_partie, f);
        EXPECT_FALSE(etat.marque_enregistre);
    }
    if (c.erreur_reglage.empty()) {
        EXPECT_FALSE(couleur.has_value());
        EXPECT_FALSE(police.has_value());
        EXPECT_EQ(essai::valeur_sql(f, "SELECT fond_ref FROM couleurs ORDER BY rowid LIMIT 1"),
                  std::to_string(0x00123456));
        EXPECT_EQ(essai::valeur_sql(f, "SELECT font_name_ref || font_size_ref || font_bold_ref ||"
                                       " font_italic_ref FROM couleurs ORDER BY rowid LIMIT 1"),
                  "Liberation Mono11.010");
    } else {
        attendre_contient(couleur, U"Le réglage n'a pas été enregistré : ", c.erreur_reglage, f);
        attendre_contient(police, U"Le réglage n'a pas été enregistré : ", c.erreur_reglage, f);
    }
    EXPECT_EQ(essai::contenu_hors_premieres_lignes(f), autres_lignes_avant);
}

INSTANTIATE_TEST_SUITE_P(Fichiers, MatriceDefauts, testing::ValuesIn(cas),
                         [](const auto& info) { return std::string(info.param.nom); });

}  // namespace
}  // namespace vorel
