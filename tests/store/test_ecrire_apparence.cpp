// A setting writes its own fields of the first row of "couleurs", nothing else,
// and start-up reads it back.
#include <gtest/gtest.h>

#include <functional>
#include <map>

#include "tests/outils/dossier_programme.h"
#include "demarrage_essai.h"
#include "store/ecrire_apparence.h"

namespace vorel {
namespace {

// Each case starts the program on its file, calls one writer on the open base, and compares the
// first row of "couleurs" with a snapshot taken just before, overlaid with the changes the case
// expects. The other rows and the game are compared with their own snapshots. A second start-up on
// the same folder then checks the value as the program sees it. A separate table of sizes tests
// the rounding of arrondir_taille_police.
struct cas_ecriture {
    const char* nom;
    std::function<std::optional<erreur_base>(base_partie&)> ecrire;
    // A field left out here is expected to keep the value it had before the write.
    std::map<std::string, std::string> champs_attendus;  // field => value as SQLite shows it
    std::function<void(const apparence&)> verifier_relu;
};

const cas_ecriture ecritures[] = {
    {"fond_ref", [](base_partie& b) { return ecrire_couleur(b, zone_texte::ref, genre_couleur::fond, 0x00123456); },
     {{"fond_ref", "1193046"}},
     [](const apparence& a) { EXPECT_EQ(a[zone_texte::ref].fond, 0x00123456u); }},
    {"fond_propal", [](base_partie& b) { return ecrire_couleur(b, zone_texte::propal, genre_couleur::fond, 0); },
     {{"fond_propal", "0"}},
     [](const apparence& a) { EXPECT_EQ(a[zone_texte::propal].fond, 0u); }},
    {"police_soluce", [](base_partie& b) { return ecrire_couleur(b, zone_texte::soluce, genre_couleur::texte, 0x00FF0000); },
     {{"police_soluce", "16711680"}},
     [](const apparence& a) { EXPECT_EQ(a[zone_texte::soluce].couleur_texte, 0x00FF0000u); }},
    // The top byte set: stored as a signed 32-bit number and read back whole.
    {"police_lettres_octet_haut", [](base_partie& b) { return ecrire_couleur(b, zone_texte::lettres, genre_couleur::texte, 0xFF000001); },
     {{"police_lettres", "-16777215"}},
     [](const apparence& a) { EXPECT_EQ(a[zone_texte::lettres].couleur_texte, 0xFF000001u); }},
    {"police_de_ref", [](base_partie& b) { return ecrire_police(b, zone_texte::ref, {U"Liberation Mono", 10, true, true}); },
     {{"font_name_ref", "Liberation Mono"}, {"font_size_ref", "10.0"}, {"font_bold_ref", "1"}, {"font_italic_ref", "1"}},
     [](const apparence& a) {
         // The whole zone is compared: a font write must leave the background 0x00C0FFFF and the
         // text colour 0 that start-up gives this zone.
         EXPECT_EQ(a[zone_texte::ref], (reglages_zone{0x00C0FFFF, 0, {U"Liberation Mono", 10.0f, true, true}}));
     }},
    {"police_de_propal", [](base_partie& b) { return ecrire_police(b, zone_texte::propal, {U"DéjàVu Sans", 12, false, true}); },
     {{"font_name_propal", "DéjàVu Sans"}, {"font_size_propal", "12.0"}, {"font_italic_propal", "1"}},
     [](const apparence& a) {
         // Bold is written as false and font_bold_propal is not among the expected changes, so
         // that field must read the same before and after.
         EXPECT_EQ(a[zone_texte::propal], (reglages_zone{0x00FFFFFF, 0, {U"DéjàVu Sans", 12.0f, false, true}}));
     }},
};

std::map<std::string, std::string> champs_couleurs(const std::filesystem::path& f) {
    std::map<std::string, std::string> champs;
    for (const char* zone : {"ref", "soluce", "propal", "lettres"}) {
        for (const char* prefixe : {"fond_", "police_", "font_name_", "font_size_", "font_bold_", "font_italic_"}) {
            // One zone name is made a std::string because two plain C strings cannot be joined
            // with +.
            const std::string champ = prefixe + std::string(zone);
            // Ordering by rowid settles which row is first; LIMIT 1 alone would leave it to
            // SQLite.
            champs[champ] = essai::valeur_sql(f, "SELECT " + champ + " FROM couleurs ORDER BY rowid LIMIT 1");
        }
    }
    return champs;
}

// GoogleTest finds this by the type's namespace, so it has to stay in the same namespace as
// cas_ecriture.
void PrintTo(const cas_ecriture& c, std::ostream* os) { *os << c.nom; }

class EcritureReglage : public testing::TestWithParam<cas_ecriture> {};

TEST_P(EcritureReglage, EcritSesChampsSeulsEtSeRelit) {
    const cas_ecriture& c = GetParam();
    essai::dossier_programme dossier;
    const auto f = dossier.fichier();
    // The added row comes after the first one. A writer that updated the table without choosing a
    // row would change its 7, and the comparison of the other rows would show it.
    essai::executer_sql(f, "UPDATE \"données\" SET base = 'X'; INSERT INTO couleurs (fond_ref) VALUES (7)");
    {
        etat_partie etat;
        essai::demarrage_lu d = essai::demarrer(dossier.dossier(), etat);
        // Taken after start-up and before the write, so that a difference found later comes from
        // the writer alone.
        auto attendus = champs_couleurs(f);
        for (const auto& [champ, valeur] : c.champs_attendus) attendus[champ] = valeur;
        const std::string ailleurs = essai::contenu_hors_premieres_lignes(f);
        const std::string partie = essai::valeur_sql(f, "SELECT base || result || propal || lettres FROM \"données\"") +
                                   essai::valeur_sql(f, "SELECT nb_lettres FROM compteurs");

        EXPECT_FALSE(c.ecrire(d.base).has_value());

        EXPECT_EQ(champs_couleurs(f), attendus);
        EXPECT_EQ(essai::contenu_hors_premieres_lignes(f), ailleurs);
        EXPECT_EQ(essai::valeur_sql(f, "SELECT base || result || propal || lettres FROM \"données\"") +
                      essai::valeur_sql(f, "SELECT nb_lettres FROM compteurs"),
                  partie);
    }
    // The block above has ended, so the first base and its state are gone and the values checked
    // here can only come from the file.
    etat_partie etat;
    const essai::demarrage_lu d = essai::demarrer(dossier.dossier(), etat);
    c.verifier_relu(d.apparence);
}

// The names become part of the test names, so each must be unique and use only ASCII letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(Reglages, EcritureReglage, testing::ValuesIn(ecritures),
                         [](const auto& info) { return std::string(info.param.nom); });

struct cas_arrondi {
    double points;
    int attendu;
};

void PrintTo(const cas_arrondi& c, std::ostream* os) { *os << c.points; }

class ArrondiTaille : public testing::TestWithParam<cas_arrondi> {};

TEST_P(ArrondiTaille, AuPlusPresLaMoitieVersLePair) {
    EXPECT_EQ(arrondir_taille_police(GetParam().points), GetParam().attendu);
}

// Halves are exact in binary, so 10.5 and 8.5 are true ties and go down to the even 10 and 8,
// while 11.5 and 9.5 go up to 12 and 10. Just past the tie, 10.500001 gives 11.
INSTANTIATE_TEST_SUITE_P(Points, ArrondiTaille,
                         testing::Values(cas_arrondi{10.5, 10}, cas_arrondi{11.5, 12}, cas_arrondi{8.5, 8},
                                         cas_arrondi{9.5, 10}, cas_arrondi{14.25, 14}, cas_arrondi{14.75, 15},
                                         cas_arrondi{12.0, 12}, cas_arrondi{10.500001, 11}));

}  // namespace
}  // namespace vorel
