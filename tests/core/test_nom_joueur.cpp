// A player's name as the game keeps and shows it: one line, in the order
// typed, its characters otherwise as they are.
#include <gtest/gtest.h>

#include "core/nom_joueur.h"

namespace vorel {
namespace {

using namespace std::string_literals;

struct cas_nom {
    const char* nom;
    texte brut;
    texte garde;
};

const cas_nom noms[] = {
    {"sauts_de_ligne", U"Ana\nBob\rEve\r\nZoé", U"Ana Bob Eve  Zoé"},
    {"separateurs_unicode", U"A\u2028B\u2029C\u0085D", U"A B C D"},
    {"autres_controles", U"A\tB\vC\fD\u0000E\u007FF\u009FG"s, U"A B C D E F G"},
    {"enchassements_et_forcages", U"A\u202AB\u202BC\u202CD\u202DE\u202EF", U"A B C D E F"},
    {"isolats", U"A\u2066B\u2067C\u2068D\u2069E", U"A B C D E"},
    {"au_bord_puis_retire", U"\u202E\n Zoé\u2069\t", U"Zoé"},
    {"rien_qu_eux", U"\n\u202E\u2069", U""},
    // What shows as itself stays: marks of direction, markup, joiners, emoji.
    {"gardes", U"<img src=\"/dev/zero\"> <b>x</b> [i] \u05E9\u200F\u05DC \u2060🦊",
     U"<img src=\"/dev/zero\"> <b>x</b> [i] \u05E9\u200F\u05DC \u2060🦊"},
};

class NomJoueur : public testing::TestWithParam<cas_nom> {};

TEST_P(NomJoueur, SurUneLigneDansSonOrdre) { EXPECT_EQ(nom_joueur(GetParam().brut), GetParam().garde); }

INSTANTIATE_TEST_SUITE_P(Noms, NomJoueur, testing::ValuesIn(noms),
                         [](const auto& info) { return std::string(info.param.nom); });

// A name read back from a file with a line break is the player typed on one line.
TEST(NomJoueur, UnSautNeFaitPasUnAutreJoueur) {
    EXPECT_EQ(cle_joueur(U"Jean\r\nLuc\u202E"), cle_joueur(U"jean luc"));
}

}  // namespace
}  // namespace vorel
