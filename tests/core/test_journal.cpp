// The states an undo of a check swaps, and the journal entry of a check.
#include <gtest/gtest.h>

#include "imprimer.h"

#include "core/alphabet_jeu.h"
#include "core/initialiser_partie.h"
#include "core/journal.h"
#include "core/reveler_lettres.h"

namespace vorel {
namespace {

struct cas_revelees {
    const char* nom;
    texte avant;
    texte apres;
    texte attendu;
};

const cas_revelees revelees[] = {
    {"rien", U"** ****", U"** ****", U""},
    {"dans_l_ordre_des_positions", U"** ****", U"L* CHAT", U"LCHAT"},
    {"deja_revelee_ne_compte_pas", U"L* *HAT", U"LE CHAT", U"EC"},
    {"meme_lettre_deux_fois", U"*A*A", U"NANA", U"NN"},
    {"accents", U"*T*", U"ÉTÉ", U"ÉÉ"},
    {"apres_plus_court", U"****", U"AB", U"AB"},
};

class LettresRevelees : public testing::TestWithParam<cas_revelees> {};

TEST_P(LettresRevelees, SontLesPositionsCacheesPuisMontrees) {
    EXPECT_EQ(lettres_revelees(GetParam().avant, GetParam().apres), GetParam().attendu);
}

INSTANTIATE_TEST_SUITE_P(Journal, LettresRevelees, testing::ValuesIn(revelees),
                         [](const auto& info) { return std::string(info.param.nom); });

// Revealed letters as the journal and the recap show them.
TEST(Journal, LettresGroupeesCommeLesRestantes) {
    const std::pair<texte, texte> cas[] = {
        {U"", U""},
        {U"LCHATIDORTPRSDLACHEMINE", U"AA CC DD EE HH II LL M N O P RR S TT"},
        {U"ÉÂÇÈA", U"A Ç É Â È"},
        // Not a playable letter (a journal edited by other means): kept, last.
        {U"B?A1B", U"A BB ?1"},
        {U"?", U"?"},
    };
    for (const auto& [revelees, groupees] : cas) EXPECT_EQ(grouper_lettres(revelees), groupees);
}

// A check, then the recorded state put back: every value an undo must give back.
TEST(Journal, RemettreLEtatAvantRendLaPartieExacte) {
    etat_partie etat;
    etat.ref = U"LE CHAT DORT";
    ASSERT_EQ(initialiser_partie(etat), std::nullopt);
    etat.propal = U"LA CHAT DORS";
    ASSERT_FALSE(reveler_lettres(etat).refus);
    etat.marque_enregistre = true;

    const etat_verification avant = lire_verification(etat);
    etat.propal = U"LE CHAT DORT";
    ASSERT_FALSE(reveler_lettres(etat).refus);
    ASSERT_EQ(etat.soluce, U"LE CHAT DORT");
    const entree_journal e = noter_verification({}, avant, etat, U"2024-05-01T14:03:22");
    EXPECT_EQ(e, (entree_journal{1, U"2024-05-01T14:03:22", U"LE CHAT DORT", U"ET", U"LE CHAT DORT", 2, 0, U""}));

    const etat_verification apres = lire_verification(etat);
    remettre_verification(etat, avant);
    EXPECT_EQ(lire_verification(etat), avant);
    EXPECT_EQ(etat.instantane, (instantane{U"L* CHAT DOR*", U"E T ", 8, 2}));
    EXPECT_FALSE(etat.marque_enregistre);
    remettre_verification(etat, apres);
    EXPECT_EQ(lire_verification(etat), apres);
}

TEST(Journal, NumeroteApresLaDerniereEntree) {
    const etat_partie etat;
    EXPECT_EQ(noter_verification({}, {}, etat, U"").numero, 1);
    // A journal restored from a file keeps its own numbers.
    journal j{{7, U"", U"", U"", U"", 0, 0, U"Zoé"}};
    EXPECT_EQ(noter_verification(j, {}, etat, U"").numero, 8);
}

}  // namespace
}  // namespace vorel
