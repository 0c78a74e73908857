// The forum recap of a game, byte for byte.
#include <gtest/gtest.h>

#include "post/bilan_forum.h"

namespace vorel {
namespace {

entree_journal entree(int numero, texte joueur, texte revelees) {
    return {numero, U"2024-05-01T14:03:22", U"PROPOSITION", std::move(revelees), U"*", 0, 0, std::move(joueur)};
}

struct cas_bilan {
    const char* nom;
    journal j;
    texte attendu;
};

const texte titre = U"[b]Bilan des vérifications[/b]\r\n";
const texte totaux = U"\r\n[b]Lettres trouvées par joueur[/b]\r\n";

texte rouge(const char32_t* n) { return texte(U"[b][color=#FF0000]") + n + U"[/color][/b]"; }

const cas_bilan bilans[] = {
    {"vide", {}, titre},
    {"sans_nom",
     {entree(1, U"", U"LCHAT"), entree(2, U"", U"")},
     titre + U"1. (sans nom) : " + rouge(U"5") + U" lettre(s) [font=Courier New]LCHAT[/font]\r\n" +
         U"2. (sans nom) : " + rouge(U"0") + U" lettre(s)\r\n"},
    {"plusieurs_joueurs_meilleur_d_abord",
     {entree(1, U"Alice", U"AB"), entree(2, U"Bob", U"CDE"), entree(3, U"Alice", U"FG"), entree(4, U"", U"H")},
     titre + U"1. Alice : " + rouge(U"2") + U" lettre(s) [font=Courier New]AB[/font]\r\n" +
         U"2. Bob : " + rouge(U"3") + U" lettre(s) [font=Courier New]CDE[/font]\r\n" +
         U"3. Alice : " + rouge(U"2") + U" lettre(s) [font=Courier New]FG[/font]\r\n" +
         U"4. (sans nom) : " + rouge(U"1") + U" lettre(s) [font=Courier New]H[/font]\r\n" + totaux +
         U"Alice : " + rouge(U"4") + U"\r\n" + U"Bob : " + rouge(U"3") + U"\r\n"},
    // Equal totals keep the order of each player's first check.
    {"egalite",
     {entree(1, U"Zoé", U"A"), entree(2, U"Anne", U"B"), entree(3, U"Max", U"")},
     titre + U"1. Zoé : " + rouge(U"1") + U" lettre(s) [font=Courier New]A[/font]\r\n" +
         U"2. Anne : " + rouge(U"1") + U" lettre(s) [font=Courier New]B[/font]\r\n" +
         U"3. Max : " + rouge(U"0") + U" lettre(s)\r\n" + totaux + U"Zoé : " + rouge(U"1") + U"\r\n" +
         U"Anne : " + rouge(U"1") + U"\r\n" + U"Max : " + rouge(U"0") + U"\r\n"},
    // Names go as they are: no escaping, and names differing by case or
    // accent are two players.
    {"emoji_crochets_casse",
     {entree(1, U"🦊 [b]Renard[/b]", U"ÉÈ"), entree(2, U"zoe", U"Z"), entree(3, U"Zoé", U"")},
     titre + U"1. 🦊 [b]Renard[/b] : " + rouge(U"2") + U" lettre(s) [font=Courier New]ÉÈ[/font]\r\n" +
         U"2. zoe : " + rouge(U"1") + U" lettre(s) [font=Courier New]Z[/font]\r\n" + U"3. Zoé : " +
         rouge(U"0") + U" lettre(s)\r\n" + totaux + U"🦊 [b]Renard[/b] : " + rouge(U"2") + U"\r\n" +
         U"zoe : " + rouge(U"1") + U"\r\n" + U"Zoé : " + rouge(U"0") + U"\r\n"},
};

class BilanForum : public testing::TestWithParam<cas_bilan> {};

TEST_P(BilanForum, EstExact) { EXPECT_EQ(bilan_forum(GetParam().j), GetParam().attendu); }

INSTANTIATE_TEST_SUITE_P(Bilan, BilanForum, testing::ValuesIn(bilans),
                         [](const auto& info) { return std::string(info.param.nom); });

}  // namespace
}  // namespace vorel
