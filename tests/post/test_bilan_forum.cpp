// The forum recap of a game, byte for byte.
#include <gtest/gtest.h>

#include "post/bilan_forum.h"

namespace vorel {
namespace {

// Only the number, the player and the letters vary from entry to entry. The letters come before
// the player in entree_journal but after it in these parameters.
entree_journal entree(int numero, texte joueur, texte revelees) {
    return {numero, U"2024-05-01T14:03:22", U"PROPOSITION", std::move(revelees), U"*", 0, 0, std::move(joueur)};
}

// `nom` ends up in the test's name, so it is limited to ASCII letters, digits and underscores.
struct cas_bilan {
    const char* nom;
    journal j;
    texte attendu;
};

const texte titre = U"[b]Bilan des vérifications[/b]\r\n";
// Expected only when at least one entry names a player: "sans_nom_et_pluriels" ends without it.
// Its leading line break leaves a blank line after the numbered checks.
const texte totaux = U"\r\n[b]Lettres trouvées par joueur[/b]\r\n";

// The literal is made a texte first because two character pointers cannot be added.
texte rouge(const char32_t* n) { return texte(U"[b][color=#FF0000]") + n + U"[/color][/b]"; }
texte fixe(const char32_t* t) { return texte(U"[font=Courier New]") + t + U"[/font]"; }

// In the numbered lines, letters are sorted, equal ones touch and different ones are spaced: "BAB"
// gives "A BB". The plural starts at 2, and a check that reveals nothing has no letter block.
// Totals add up a player's checks and leave out nameless ones: Alice has 3 + 2 = 5 and precedes
// Bob with 4, while the fourth check, without a name, is counted for nobody.
const cas_bilan bilans[] = {
    {"vide", {}, titre},
    {"sans_nom_et_pluriels",
     {entree(1, U"", U"LCHAT"), entree(2, U"", U""), entree(3, U" \t\u00A0", U"E")},
     titre + U"1. (sans nom) : " + rouge(U"5") + U" lettres " + fixe(U"A C H L T") + U"\r\n" +
         U"2. (sans nom) : " + rouge(U"0") + U" lettre\r\n" + U"3. (sans nom) : " + rouge(U"1") + U" lettre " +
         fixe(U"E") + U"\r\n"},
    // Letters grouped as the remaining letters are, accented ones after Z.
    {"plusieurs_joueurs_meilleur_d_abord",
     {entree(1, U"Alice", U"BAB"), entree(2, U"Bob", U"ÉCÈÉ"), entree(3, U"Alice", U"FG"), entree(4, U"", U"H")},
     titre + U"1. Alice : " + rouge(U"3") + U" lettres " + fixe(U"A BB") + U"\r\n" + U"2. Bob : " + rouge(U"4") +
         U" lettres " + fixe(U"C ÉÉ È") + U"\r\n" + U"3. Alice : " + rouge(U"2") + U" lettres " + fixe(U"F G") +
         U"\r\n" + U"4. (sans nom) : " + rouge(U"1") + U" lettre " + fixe(U"H") + U"\r\n" + totaux +
         U"Alice : " + rouge(U"5") + U" lettres\r\n" + U"Bob : " + rouge(U"4") + U" lettres\r\n"},
    // Equal totals keep the order of each player's first check.
    {"egalite",
     {entree(1, U"Zoé", U"A"), entree(2, U"Anne", U"B"), entree(3, U"Max", U"")},
     titre + U"1. Zoé : " + rouge(U"1") + U" lettre " + fixe(U"A") + U"\r\n" + U"2. Anne : " + rouge(U"1") +
         U" lettre " + fixe(U"B") + U"\r\n" + U"3. Max : " + rouge(U"0") + U" lettre\r\n" + totaux + U"Zoé : " +
         rouge(U"1") + U" lettre\r\n" + U"Anne : " + rouge(U"1") + U" lettre\r\n" + U"Max : " + rouge(U"0") +
         U" lettre\r\n"},
    // Case and spacing aside, one player, under the first spelling (trimmed);
    // accents still tell players apart.
    {"meme_joueur_casse_et_espaces",
     {entree(1, U" Zoé", U"AB"), entree(2, U"zoé ", U"C"), entree(3, U"ZOÉ", U"D"), entree(4, U"Zoe", U"EF"),
      entree(5, U"Jean  Luc", U"G"), entree(6, U"jean\u00A0luc", U"H"), entree(7, U"JeanLuc", U"I")},
     titre + U"1. Zoé : " + rouge(U"2") + U" lettres " + fixe(U"A B") + U"\r\n" + U"2. zoé : " + rouge(U"1") +
         U" lettre " + fixe(U"C") + U"\r\n" + U"3. ZOÉ : " + rouge(U"1") + U" lettre " + fixe(U"D") + U"\r\n" +
         U"4. Zoe : " + rouge(U"2") + U" lettres " + fixe(U"E F") + U"\r\n" + U"5. Jean  Luc : " + rouge(U"1") +
         U" lettre " + fixe(U"G") + U"\r\n" + U"6. jean\u00A0luc : " + rouge(U"1") + U" lettre " + fixe(U"H") +
         U"\r\n" + U"7. JeanLuc : " + rouge(U"1") + U" lettre " + fixe(U"I") + U"\r\n" + totaux + U"Zoé : " +
         rouge(U"4") + U" lettres\r\n" + U"Zoe : " + rouge(U"2") + U" lettres\r\n" + U"Jean  Luc : " + rouge(U"2") +
         U" lettres\r\n" + U"JeanLuc : " + rouge(U"1") + U" lettre\r\n"},
    // A name's brackets never make a tag: a word joiner follows each "[".
    {"crochets_et_emoji",
     {entree(1, U"[i]Bob[/b]", U"ÉÈ"), entree(2, U"🦊 [color=red]R[/font]", U""), entree(3, U"[I]bob[/B]", U"A")},
     titre + U"1. [\u2060i]Bob[\u2060/b] : " + rouge(U"2") + U" lettres " + fixe(U"É È") + U"\r\n" +
         U"2. 🦊 [\u2060color=red]R[\u2060/font] : " + rouge(U"0") + U" lettre\r\n" + U"3. [\u2060I]bob[\u2060/B] : " +
         rouge(U"1") + U" lettre " + fixe(U"A") + U"\r\n" + totaux + U"[\u2060i]Bob[\u2060/b] : " + rouge(U"3") +
         U" lettres\r\n" + U"🦊 [\u2060color=red]R[\u2060/font] : " + rouge(U"0") + U" lettre\r\n"},
};

class BilanForum : public testing::TestWithParam<cas_bilan> {};

TEST_P(BilanForum, EstExact) { EXPECT_EQ(bilan_forum(GetParam().j), GetParam().attendu); }

// Cases run as "Bilan/BilanForum.EstExact/egalite" and the like, so each `nom` has to be unique.
INSTANTIATE_TEST_SUITE_P(Bilan, BilanForum, testing::ValuesIn(bilans),
                         [](const auto& info) { return std::string(info.param.nom); });

// Digits are ASCII, so widening each char gives the same code point: 42 becomes U"42".
texte chiffres(int n) {
    const std::string s = std::to_string(n);
    return texte(s.begin(), s.end());
}

// Many players, each under two spellings: every total under its first
// spelling, equal totals in the order of the players' first checks, however
// the totals are looked up.
TEST(BilanForum, GroupeBeaucoupDeJoueurs) {
    constexpr int joueurs = 3'000;
    // Player i reveals i % 3 letters in the first pass and one more in the second, so the totals
    // are 1, 2 or 3.
    const texte lettres[] = {U"", U"A", U"AB"};
    journal j;
    for (int i = 0; i < joueurs; ++i) j.push_back(entree(i + 1, U"Joueur " + chiffres(i), lettres[i % 3]));
    // Going backwards makes the second checks come in the opposite order to the first, so ordering
    // ties by the latest check would fail. Numbers go on from the first pass: i = 2999 gives 3001
    // and i = 0 gives 6000. The leading space, capitals and doubled space must still lead to the
    // same player.
    for (int i = joueurs - 1; i >= 0; --i) j.push_back(entree(2 * joueurs - i, U" JOUEUR  " + chiffres(i), U"C"));

    texte attendu = totaux;
    for (const int total : {3, 2, 1}) {
        // A total of 3 belongs to players 2, 5, 8 and so on, a total of 1 to players 0, 3, 6,
        // hence the start at total - 1 and the step of 3.
        for (int i = total - 1; i < joueurs; i += 3)
            attendu += U"Joueur " + chiffres(i) + U" : " + rouge(chiffres(total).c_str()) +
                       (total > 1 ? U" lettres\r\n" : U" lettre\r\n");
    }
    const texte bilan = bilan_forum(j);
    // Only the end of the recap is compared. If it were shorter than the expected text, the
    // unsigned subtraction below would wrap and substr would throw.
    ASSERT_GE(bilan.size(), attendu.size());
    EXPECT_EQ(bilan.substr(bilan.size() - attendu.size()), attendu);
}

}  // namespace
}  // namespace vorel
