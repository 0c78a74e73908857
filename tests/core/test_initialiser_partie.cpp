// A reference text becoming a puzzle, and the refusals.
#include <gtest/gtest.h>

#include "imprimer.h"

#include "core/initialiser_partie.h"
#include "core/catalogue.h"

namespace vorel {
namespace {

// `ref` is the text as typed and `ref_attendue` the same text once its runs of spaces are reduced;
// the mask and the letters are those of the reduced text.
struct cas_initialisation {
    const char* nom;
    texte ref;
    texte ref_attendue;
    texte soluce;
    texte lettres;
    int restantes;
};

class Initialisation : public testing::TestWithParam<cas_initialisation> {};

TEST_P(Initialisation, masque_liste_et_compte) {
    const auto& cas = GetParam();
    etat_partie etat;
    etat.ref = cas.ref;
    // `nullopt` means accepted. The assertion stops the case on a refusal, as the values below
    // would then mean nothing.
    ASSERT_EQ(initialiser_partie(etat), std::nullopt);
    EXPECT_EQ(etat.ref, cas.ref_attendue);
    EXPECT_EQ(etat.soluce, cas.soluce);
    EXPECT_EQ(etat.lettres, cas.lettres);
    EXPECT_EQ(etat.lettres_restantes, cas.restantes);
    EXPECT_EQ(etat.instantane, (instantane{cas.soluce, cas.lettres, 0, cas.restantes}));
}

// In `lettres` equal letters stand together and each group ends with a space, plain letters before
// accented ones. "ÉTÉ À LA MER" gives "A E L M R T À ÉÉ ", nine letters in all. Spaces, digits,
// lower case and signs such as Æ stay visible in the mask and are not counted. An emoji is a
// single code point, so "A😀B" gives a mask of three.
INSTANTIATE_TEST_SUITE_P(
    Cas, Initialisation,
    testing::Values(
        cas_initialisation{"espaces_reduites", U"A      B", U"A B", U"* *", U"A B ", 2},
        cas_initialisation{"neuf_espaces", U"A         B", U"A B", U"* *", U"A B ", 2},
        cas_initialisation{"espaces_aux_bords_gardees", U" LE  ", U" LE ", U" ** ", U"E L ", 2},
        cas_initialisation{"rien_de_jouable", U"é 12, µ Æ Ÿ *", U"é 12, µ Æ Ÿ *",
                           U"é 12, µ Æ Ÿ *", U"", 0},
        cas_initialisation{"ordre_des_accents", U"ÇÂÇ", U"ÇÂÇ", U"***", U"Â ÇÇ ", 3},
        cas_initialisation{"groupes", U"ÉTÉ À LA MER", U"ÉTÉ À LA MER", U"*** * ** ***",
                           U"A E L M R T À ÉÉ ", 9},
        cas_initialisation{"emoji_non_jouable", U"A😀B", U"A😀B", U"*😀*", U"A B ", 2}),
    [](const auto& info) { return std::string(info.param.nom); });

// 599 letters and a space make exactly 600 and pass. "A", 599 spaces and "B" make 601 and are
// refused, although reducing the spaces would leave just "A B". The refusal leaves the reference
// and the proposal as they were.
TEST(Initialisation, la_limite_compte_avant_la_reduction_des_espaces) {
    etat_partie etat;
    etat.ref = texte(599, U'A') + U" ";
    EXPECT_EQ(initialiser_partie(etat), std::nullopt);
    EXPECT_EQ(etat.soluce.size(), 600u);

    etat_partie refusee;
    refusee.ref = U"A" + texte(599, U' ') + U"B";
    refusee.propal = U"PROPOSITION";
    const etat_partie avant = refusee;
    EXPECT_EQ(initialiser_partie(refusee), message_taille_depassee);
    EXPECT_EQ(refusee.ref, avant.ref);
    EXPECT_EQ(refusee.propal, avant.propal);
}

// The proposal and the mask are filled beforehand to show that the check comes before anything is
// written.
TEST(Initialisation, une_reference_vide_est_refusee_sans_rien_changer) {
    etat_partie etat;
    etat.propal = U"LE CHAT";
    etat.soluce = U"** ****";
    EXPECT_EQ(initialiser_partie(etat), message_reference_absente);
    EXPECT_EQ(etat.propal, U"LE CHAT");
    EXPECT_EQ(etat.soluce, U"** ****");
}

// The second text shares no letter with the first, so leftovers from it would show in the list or
// the count. The found count is the exception: 5 is kept and goes into the new snapshot.
TEST(Initialisation, repart_de_zero_quelle_que_soit_la_partie_en_cours) {
    etat_partie etat;
    etat.ref = U"ÂÎ ÂÎ";
    ASSERT_EQ(initialiser_partie(etat), std::nullopt);
    etat.lettres_trouvees = 5;
    etat.propal = U"AB";

    etat.ref = U"AB";
    ASSERT_EQ(initialiser_partie(etat), std::nullopt);
    EXPECT_EQ(etat.lettres, U"A B ");
    EXPECT_EQ(etat.lettres_restantes, 2);
    EXPECT_EQ(etat.lettres_trouvees, 5);  // not reset
    EXPECT_EQ(etat.propal, U"");
    EXPECT_EQ(etat.instantane, (instantane{U"**", U"A B ", 5, 2}));
}

// The texts are compared whole, with `\r` as the line break, so a message reworded in the program
// must be changed here too.
TEST(Messages, textes_exacts) {
    EXPECT_EQ(message_reference_absente.texte_message, U"Il n'y a pas de texte de référence !");
    EXPECT_EQ(message_taille_depassee.texte_message,
              U"La taille du texte ne peut d'dépasser 600 caractères.\r"
              U"Merci de réduire votre texte.");
    EXPECT_EQ(message_taille_depassee.icone, icone_message::erreur);
    EXPECT_EQ(message_partie_non_initialisee.icone, icone_message::avertissement);
    EXPECT_EQ(message_proposition_absente.icone, icone_message::avertissement);
}

}  // namespace
}  // namespace vorel
