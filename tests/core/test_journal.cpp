// The record an undo of a check puts back, and the journal entry of a check.
#include <functional>

#include <gtest/gtest.h>

#include "imprimer.h"

#include "core/alphabet_jeu.h"
#include "core/initialiser_partie.h"
#include "core/journal.h"
#include "core/verifier_proposition.h"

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

// A check, undone then redone: every value an undo must give back, the
// proposal as checked, and the game exactly as the check left it.
TEST(Journal, AnnulerEtRetablirRendentLaPartieExacte) {
    etat_partie etat;
    etat.ref = U"L'ARBRE DORT";
    ASSERT_EQ(initialiser_partie(etat), std::nullopt);
    etat.propal = U"L'ARBRE DORS";
    ASSERT_FALSE(verifier_proposition(etat).refus);
    etat.lettres = U"édité à la main";
    etat.marque_enregistre = true;
    const etat_partie avant = etat;

    // The apostrophe rule rewrites the proposal as the check runs.
    etat.propal = U"L' ARBRE DORT";
    const verification_jouee jouee = jouer_verification(etat);
    ASSERT_FALSE(jouee.resultat.refus);
    ASSERT_TRUE(jouee.faite);
    ASSERT_EQ(etat.soluce, U"L'ARBRE DORT");
    const etat_partie apres = etat;
    const entree_journal e = noter_verification({}, *jouee.faite, U"2024-05-01T14:03:22");
    EXPECT_EQ(e, (entree_journal{1, U"2024-05-01T14:03:22", U"L'ARBRE DORT", U"T", U"L'ARBRE DORT", 1, 0, U""}));

    etat.ref = U"TAPÉE ENTRE-TEMPS";
    etat.propal = U"AUTRE";
    annuler_verification(etat, *jouee.faite);
    EXPECT_EQ(static_cast<const etat_verification&>(etat), static_cast<const etat_verification&>(avant));
    EXPECT_EQ(etat.lettres, U"édité à la main");
    EXPECT_EQ(etat.instantane, (instantane{U"L'ARBRE DOR*", U"T ", 9, 1}));
    EXPECT_EQ(etat.propal, U"L'ARBRE DORT");
    EXPECT_EQ(etat.ref, U"TAPÉE ENTRE-TEMPS");
    EXPECT_FALSE(etat.marque_enregistre);

    etat.marque_enregistre = true;
    retablir_verification(etat, *jouee.faite);
    EXPECT_EQ(static_cast<const etat_verification&>(etat), static_cast<const etat_verification&>(apres));
    EXPECT_EQ(etat.propal, U"L'ARBRE DORT");
    EXPECT_EQ(etat.ref, U"TAPÉE ENTRE-TEMPS");
    EXPECT_FALSE(etat.marque_enregistre);
}

// The record keeps each value once and packed: whatever the game held
// before the check, undo and redo give every value back exactly.
TEST(Journal, AnnulerEtRetablirExactsQuelleQueSoitLaPartie) {
    texte longue;
    while (longue.size() < 590) longue += U"L'ÉTÉ PRÈS DU CŒUR 😀 OÙ ÇA DORT. ";
    longue.resize(600, U'A');
    const std::pair<const char*, std::function<void(etat_partie&)>> cas[] = {
        {"600 caractères", [&](etat_partie& e) { e.ref = longue; }},
        {"instantané autre que l'affiché",
         [](etat_partie& e) {
             e.instantane = {U"AUTRE", U"Z ", 3, 4};
             e.lettres_trouvees = 7;
         }},
        {"mots en erreur", [](etat_partie& e) { e.erreur_mots = true; }},
        {"caractères hors Unicode",
         [](etat_partie& e) {
             e.lettres = texte(U"\xFEFF") + char32_t{0xD800} + char32_t{0x110000} + char32_t{0xFFFFFFFF} + U"A";
             e.instantane.lettres = e.lettres + U"B";
         }},
        {"trouvé déjà différent", [](etat_partie& e) { e.soluce[0] = U'X'; }},
    };
    for (const auto& [nom, preparer] : cas) {
        SCOPED_TRACE(nom);
        etat_partie etat;
        etat.ref = U"LE CHAT DORT SUR LE MUR";
        preparer(etat);
        const texte ref = etat.ref;
        ASSERT_EQ(initialiser_partie(etat), std::nullopt);
        preparer(etat);
        etat.ref = ref;
        const etat_partie avant = etat;
        etat.propal = ref;
        for (std::size_t i = 0; i < etat.propal.size(); i += 3)
            if (etat.propal[i] >= U'A' && etat.propal[i] <= U'Y') etat.propal[i] = etat.propal[i] + 1;
        const verification_jouee jouee = jouer_verification(etat);
        ASSERT_TRUE(jouee.faite);
        const etat_partie apres = etat;

        annuler_verification(etat, *jouee.faite);
        EXPECT_EQ(static_cast<const etat_verification&>(etat), static_cast<const etat_verification&>(avant));
        EXPECT_EQ(etat.propal, apres.propal);
        retablir_verification(etat, *jouee.faite);
        EXPECT_EQ(static_cast<const etat_verification&>(etat), static_cast<const etat_verification&>(apres));
        EXPECT_EQ(etat.propal, apres.propal);
    }
}

// Only an accepted check has a record: a refusal or a word mismatch has none.
TEST(Journal, SeuleUneVerificationAccepteeSeNote) {
    etat_partie etat;
    EXPECT_FALSE(jouer_verification(etat).faite);  // not initialised
    etat.ref = U"LE CHAT";
    ASSERT_EQ(initialiser_partie(etat), std::nullopt);
    EXPECT_FALSE(jouer_verification(etat).faite);  // no proposal
    etat.propal = U"LE CHATS";
    const verification_jouee ecart = jouer_verification(etat);
    EXPECT_TRUE(ecart.resultat.ecart_trouve);
    EXPECT_FALSE(ecart.faite);
}

TEST(Journal, NumeroteApresLaDerniereEntree) {
    EXPECT_EQ(noter_verification({}, {}, U"").numero, 1);
    // A journal restored from a file keeps its own numbers.
    journal j{{7, U"", U"", U"", U"", 0, 0, U"Zoé"}};
    EXPECT_EQ(noter_verification(j, {}, U"").numero, 8);
}

}  // namespace
}  // namespace vorel
