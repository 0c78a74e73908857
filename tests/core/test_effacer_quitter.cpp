// Clearing the page and the three ways out of the quit operation.
#include <gtest/gtest.h>

#include "core/effacer_page.h"
#include "core/quitter_programme.h"

namespace vorel {
namespace {

// Only the proposal varies from case to case. `nom` becomes the end of the test's name, so it must
// be unique and made of letters, digits and underscores.
struct cas_effacer {
    const char* nom;
    texte propal;
};

// Shows the case by its name in the test output. It has to stay in the same namespace as the type
// for GoogleTest to find it.
void PrintTo(const cas_effacer& c, std::ostream* os) { *os << c.nom; }

class EffacerPage : public testing::TestWithParam<cas_effacer> {};

TEST_P(EffacerPage, VideLesTextesEtLeCompteSeuls) {
    const cas_effacer& c = GetParam();
    // Apart from the proposal in the second case, the fields set here start with a value that
    // clearing would change, so both a forgotten field and one cleared by mistake show up.
    etat_partie etat;
    etat.ref = U"LE CHAT";
    etat.soluce = U"** ****";
    etat.propal = c.propal;
    etat.lettres = U"A C ";
    etat.lettres_restantes = 6;
    etat.lettres_trouvees = 3;
    etat.erreur_mots = true;
    etat.instantane = {U"S", U"L", 1, 2};

    effacer_page(etat);

    EXPECT_EQ(etat.ref, U"");
    EXPECT_EQ(etat.soluce, U"");
    EXPECT_EQ(etat.propal, U"");
    EXPECT_EQ(etat.lettres, U"");
    EXPECT_EQ(etat.lettres_restantes, 0);
    // The found count, the error mark and the snapshot outlive the clearing: 3 letters found stay
    // 3, while the remaining count goes from 6 to 0.
    EXPECT_EQ(etat.lettres_trouvees, 3);
    EXPECT_TRUE(etat.erreur_mots);
    EXPECT_EQ(etat.instantane, (instantane{U"S", U"L", 1, 2}));
}

INSTANTIATE_TEST_SUITE_P(Proposition, EffacerPage,
                         testing::Values(cas_effacer{"proposition_videe", U"LA CHAT"},
                                         cas_effacer{"proposition_deja_vide", U""}),
                         [](const auto& info) { return std::string(info.param.nom); });

// `marque` is passed as the second argument of `quitter_programme`, and `attendue` holds both the
// next step and the message to show.
struct cas_quitter {
    const char* nom;
    texte ref;
    bool marque;
    decision_quitter attendue;
};

// The warning asks too, with No the default: the program can always be left.
const message avertissement{icone_message::avertissement,
                            U"Vous ne pouvez pas quitter le programme sans avoir au moins renseigné le "
                            U"texte de référence\rVoulez-vous quand même quitter le programme ?",
                            true};
// The third value, given as true in the warning, is left to its default here.
const message question{icone_message::question,
                       U"Vos données n'ont pas été enregistrées.\rVoulez-vous quand même quitter le "
                       U"programme ?"};

void PrintTo(const cas_quitter& c, std::ostream* os) { *os << c.nom; }

class Quitter : public testing::TestWithParam<cas_quitter> {};

TEST_P(Quitter, DecideSelonReferenceEtMarque) {
    etat_partie etat;
    etat.ref = GetParam().ref;
    // The decision is only returned, so the test needs no window; its two parts are compared apart
    // so that a failure tells which one differs.
    const decision_quitter d = quitter_programme(etat, GetParam().marque);
    EXPECT_EQ(d.suite, GetParam().attendue.suite);
    EXPECT_EQ(d.message_a_montrer, GetParam().attendue.message_a_montrer);
}

// The reference is looked at first: when it is empty, the warning comes whatever the mark. With
// "A" the mark decides: true closes without a message, false asks the question.
INSTANTIATE_TEST_SUITE_P(
    Etats, Quitter,
    testing::Values(cas_quitter{"sans_reference", U"", false, {suite_quitter::demander, avertissement}},
                    cas_quitter{"sans_reference_enregistree", U"", true, {suite_quitter::demander, avertissement}},
                    cas_quitter{"enregistree", U"A", true, {suite_quitter::fermer_et_quitter, {}}},
                    cas_quitter{"non_enregistree", U"A", false, {suite_quitter::demander, question}}),
    [](const auto& info) { return std::string(info.param.nom); });

}  // namespace
}  // namespace vorel
