// The words of the proposal against the words of the found text.
#include <gtest/gtest.h>

#include "imprimer.h"

#include "core/verifier_mots.h"

namespace vorel {
namespace {

// Compares a found text, where * stands for a hidden letter, with a proposal, word by word. Each
// test fills soluce and propal in an etat_partie, calls verifier_mots, then reads the answer in
// three places: the return value, erreur_mots, and ecart_mots with the two words, the word's
// number and its first character, both counted from 1. The call may also rewrite the proposal, so
// the state is input and output at once.
struct cas_mots {
    const char* nom;
    texte soluce;
    texte propal;
    bool ecart;
    ecart_mots attendu;  // when ecart
};

class VerificationMots : public testing::TestWithParam<cas_mots> {};

TEST_P(VerificationMots, trouve_le_premier_mot_qui_differe) {
    const auto& cas = GetParam();
    etat_partie etat;
    etat.soluce = cas.soluce;
    etat.propal = cas.propal;
    EXPECT_EQ(verifier_mots(etat), cas.ecart);
    // Equal to the return value because the state is new: a pass without a gap does not lower a
    // flag raised earlier.
    EXPECT_EQ(etat.erreur_mots, cas.ecart);
    if (cas.ecart) {
        EXPECT_EQ(etat.ecart_mots, cas.attendu);
    } else {
        EXPECT_EQ(etat.ecart_mots.mot_trouve, U"");
        EXPECT_EQ(etat.ecart_mots.mot_propose, U"");
    }
}

// The rows turn on word length: "CHATS" has five characters against four, and word 2 starts at
// character 4. "LE " passes as a proposal still being typed, while "LE" without the space is
// reported with an empty proposed word.
INSTANTIATE_TEST_SUITE_P(
    Cas, VerificationMots,
    testing::Values(
        cas_mots{"alignes", U"** ****", U"LA CHAT", false, {}},
        cas_mots{"mot_trop_long", U"** ****", U"LE CHATS", true, {U"****", U"CHATS", 2, 4}},
        cas_mots{"point_final_du_mot", U"** ****.", U"LE CHAT", true, {U"****.", U"CHAT", 2, 4}},
        cas_mots{"fin_de_proposition_apres_espace", U"** ****", U"LE ", false, {}},
        cas_mots{"proposition_coupee", U"** ****", U"LE", true, {U"****", U"", 2, 4}},
        cas_mots{"premier_mot", U"** ****", U"L CHAT", true, {U"**", U"L", 1, 1}},
        cas_mots{"ae_est_une_lettre_de_mot", U"** Æ***", U"EX ÆQUO", false, {}},
        cas_mots{"ae_compte_dans_la_longueur", U"** Æ***", U"EX QUO", true, {U"Æ***", U"QUO", 2, 4}},
        cas_mots{"separateurs_successifs", U"ABC ! DEF", U"ABC ! DEF", false, {}},
        cas_mots{"minuscule_coupe_le_mot", U"****", U"ABcD", true, {U"****", U"AB", 1, 1}},
        cas_mots{"ponctuation_du_mot", U"*'*****, ***", U"L'HOMME, BON", false, {}},
        // An emoji is one character: the word after it starts at position 4.
        cas_mots{"emoji_separateur", U"** ****", U"LE😀CHATS", true, {U"****", U"CHATS", 2, 4}}),
    [](const auto& info) { return std::string(info.param.nom); });

TEST(VerificationMots, la_regle_de_l_apostrophe_reecrit_la_proposition) {
    etat_partie etat;
    etat.soluce = U"*'***** ***";
    etat.propal = U"L' HOMME BON";
    etat.marque_enregistre = true;
    // The space after the apostrophe goes before the words are compared; "L'HOMME" then has the
    // seven characters of "*'*****". The proposal has changed, so the saved marker falls.
    EXPECT_FALSE(verifier_mots(etat));
    EXPECT_EQ(etat.propal, U"L'HOMME BON");
    EXPECT_FALSE(etat.marque_enregistre);
}

TEST(VerificationMots, un_passage_sans_ecart_garde_l_erreur_et_vide_les_mots) {
    etat_partie etat;
    etat.soluce = U"** ****";
    etat.propal = U"LE CHATS";
    ASSERT_TRUE(verifier_mots(etat));
    etat.propal = U"LE CHAT";
    EXPECT_FALSE(verifier_mots(etat));
    EXPECT_TRUE(etat.erreur_mots);  // only the reveal pass lowers it
    // Number and position are not reset, so an empty mot_trouve is what tells that there is no
    // gap.
    EXPECT_EQ(etat.ecart_mots, (ecart_mots{U"", U"", 2, 4}));
}

TEST(VerificationMots, un_texte_trouve_de_plus_de_600_caracteres_est_parcouru_en_entier) {
    etat_partie etat;
    for (int i = 0; i < 400; ++i) etat.soluce += U"** ";
    etat.soluce += U"****";
    for (int i = 0; i < 400; ++i) etat.propal += U"AB ";
    etat.propal += U"ABC";
    ASSERT_TRUE(verifier_mots(etat));
    // The 400 words before take three characters each with their space, 1200 in all, so word 401
    // starts at 1201.
    EXPECT_EQ(etat.ecart_mots, (ecart_mots{U"****", U"ABC", 401, 1201}));

    etat.soluce = texte(700, U'*');
    etat.propal = texte(700, U'A');
    // Lowered by hand, since the pass above left it raised.
    etat.erreur_mots = false;
    EXPECT_FALSE(verifier_mots(etat));
}

TEST(CaracteresValides, les_55_caracteres_des_mots) {
    EXPECT_EQ(caracteres_valides.size(), 55u);
    for (const char32_t c : caracteres_valides) EXPECT_TRUE(est_caractere_valide(c));
    // Wrapped in a texte because a loop over the bare literal would also visit its closing null.
    for (const char32_t c : texte(U" \r\n1a!?:;\"µé\U0001F600")) EXPECT_FALSE(est_caractere_valide(c));
}

}  // namespace
}  // namespace vorel
