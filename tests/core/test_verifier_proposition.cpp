// The "Générer" pass: refusals, reveal, recount, snapshot or roll-back.
#include <gtest/gtest.h>

#include "imprimer.h"

#include "core/initialiser_partie.h"
#include "core/catalogue.h"
#include "core/verifier_proposition.h"

namespace vorel {
namespace {

// Plays rounds of the game on an etat_partie, from a new puzzle to one or more checks. Each
// accepted pass shows in soluce the letters that the proposal has at the same place as the
// reference, recounts what is hidden and keeps the result in instantane. When the words do not
// line up, the pass goes back to that snapshot instead. The tests compare the four shown values at
// once through vue, and call initialiser_partie first because a check without a puzzle is refused.
etat_partie partie_initialisee(const texte& ref) {
    etat_partie etat;
    etat.ref = ref;
    // An ASSERT would not compile here, since it leaves with a bare return and this function has a
    // value to give. A refusal is recorded and the test goes on.
    EXPECT_EQ(initialiser_partie(etat), std::nullopt);
    return etat;
}

struct vue {
    texte soluce;
    texte lettres;
    int trouvees;
    int restantes;

    friend bool operator==(const vue&, const vue&) = default;
    // GoogleTest prints both sides of a failed comparison with this. The texts go through
    // PrintToString because a std::ostream has no output for char32_t strings.
    friend std::ostream& operator<<(std::ostream& os, const vue& v) {
        return os << testing::PrintToString(v.soluce) << ' ' << testing::PrintToString(v.lettres)
                  << ' ' << v.trouvees << ' ' << v.restantes;
    }
};

// The values are taken by position, so they must follow the order of the fields.
vue vue_de(const etat_partie& e) { return {e.soluce, e.lettres, e.lettres_trouvees, e.lettres_restantes}; }

struct cas_revelation {
    const char* nom;
    texte ref;
    texte propal;
    vue attendue;
};

class Verification : public testing::TestWithParam<cas_revelation> {};

TEST_P(Verification, revele_les_lettres_bien_placees) {
    const auto& cas = GetParam();
    etat_partie etat = partie_initialisee(cas.ref);
    etat.propal = cas.propal;
    const auto resultat = verifier_proposition(etat);
    EXPECT_EQ(resultat.refus, std::nullopt);
    EXPECT_FALSE(resultat.ecart_trouve);
    EXPECT_EQ(vue_de(etat), cas.attendue);
    // An accepted pass ends by taking the snapshot, so it holds the values just shown and not
    // those from before the reveal.
    EXPECT_EQ(etat.instantane, (instantane{cas.attendue.soluce, cas.attendue.lettres,
                                           cas.attendue.trouvees, cas.attendue.restantes}));
}

// "LA CHAT" against "LE CHAT" misses at the second character: five letters are found, one E is
// left. In "A*B" the star of the reference counts among the three found, yet it still reads as
// hidden, hence the 1. "L' HOMME" loses its space before the reveal; otherwise what follows would
// be compared one place too far.
INSTANTIATE_TEST_SUITE_P(
    Cas, Verification,
    testing::Values(
        cas_revelation{"le_chat", U"LE CHAT", U"LA CHAT", {U"L* CHAT", U"E ", 5, 1}},
        cas_revelation{"proposition_courte", U"LE CHAT", U"LE ", {U"LE ****", U"A C H T ", 2, 4}},
        cas_revelation{"proposition_longue", U"LE CHAT", U"LE CHAT X", {U"LE CHAT", U"", 6, 0}},
        cas_revelation{"minuscule_ne_correspond_pas", U"É", U"É", {U"É", U"", 1, 0}},
        cas_revelation{"etoile_de_la_reference", U"A*B", U"A*B", {U"A*B", U"", 3, 1}},
        cas_revelation{"apostrophe_retiree_avant", U"L'HOMME", U"L' HOMME", {U"L'HOMME", U"", 6, 0}},
        cas_revelation{"emoji", U"A😀B", U"A😀B", {U"A😀B", U"", 2, 0}}),
    [](const auto& info) { return std::string(info.param.nom); });

TEST(Verification, une_lettre_deja_revelee_ne_compte_plus) {
    etat_partie etat = partie_initialisee(U"LE CHAT");
    etat.propal = U"LA CHAT";
    verifier_proposition(etat);
    verifier_proposition(etat);
    // lettres_trouvees counts what the last pass revealed, not the total, so the same proposal
    // again gives 0.
    EXPECT_EQ(vue_de(etat), (vue{U"L* CHAT", U"E ", 0, 1}));
}

// The longest proposal accepted; the refusal table has 601 characters turned down.
TEST(Verification, six_cents_caracteres_passent) {
    etat_partie etat = partie_initialisee(texte(600, U'A'));
    etat.propal = texte(600, U'A');
    EXPECT_EQ(verifier_proposition(etat).refus, std::nullopt);
    EXPECT_EQ(etat.lettres_trouvees, 600);
}

struct cas_refus {
    const char* nom;
    texte soluce;
    texte propal;
    message refus;
};

class RefusVerification : public testing::TestWithParam<cas_refus> {};

TEST_P(RefusVerification, ne_change_rien) {
    const auto& cas = GetParam();
    etat_partie etat;
    etat.ref = U"LE CHAT";
    etat.soluce = cas.soluce;
    etat.propal = cas.propal;
    etat.lettres = U"A C E H L T ";
    // Four found while no letter shows is not a count this state would give, so a reset made
    // before the refusal would be seen.
    etat.lettres_trouvees = 4;
    etat.lettres_restantes = 6;
    const auto resultat = verifier_proposition(etat);
    EXPECT_EQ(resultat.refus, cas.refus);
    EXPECT_EQ(vue_de(etat), (vue{cas.soluce, U"A C E H L T ", 4, 6}));
    // The row with "L' A" keeps its space: the refusal comes before the apostrophe rule can touch
    // the proposal.
    EXPECT_EQ(etat.propal, cas.propal);
    EXPECT_EQ(etat.instantane, instantane{});
}

INSTANTIATE_TEST_SUITE_P(
    Cas, RefusVerification,
    testing::Values(
        cas_refus{"sans_partie", U"", U"", message_partie_non_initialisee},
        cas_refus{"sans_partie_avec_proposition", U"", U"L' A", message_partie_non_initialisee},
        cas_refus{"sans_proposition", U"** ****", U"", message_proposition_absente},
        cas_refus{"proposition_de_601", U"** ****", texte(601, U'A'), message_taille_depassee}),
    [](const auto& info) { return std::string(info.param.nom); });

TEST(Verification, des_mots_decales_reviennent_a_l_instantane) {
    etat_partie etat = partie_initialisee(U"LE CHAT");
    etat.propal = U"LA CHAT";
    verifier_proposition(etat);
    const vue avant = vue_de(etat);

    etat.propal = U"LE CHATS";  // E is right, but the second word is too long
    const auto resultat = verifier_proposition(etat);
    EXPECT_TRUE(resultat.ecart_trouve);
    // The E is not kept, and the count of found letters is again the 5 of the first check.
    EXPECT_EQ(vue_de(etat), avant);
    // The pass lowers the flag once it has rolled back, but leaves the two words in ecart_mots for
    // whoever reports them.
    EXPECT_FALSE(etat.erreur_mots);
    EXPECT_EQ(etat.ecart_mots, (ecart_mots{U"CHAT", U"CHATS", 2, 4}));
}

TEST(Verification, un_premier_essai_rejete_revient_au_nouveau_puzzle) {
    etat_partie etat = partie_initialisee(U"LE CHAT");
    etat.propal = U"LA CHAT";
    verifier_proposition(etat);

    etat.ref = U"ÇA VA";
    initialiser_partie(etat);
    etat.propal = U"ÇA VAS";
    EXPECT_TRUE(verifier_proposition(etat).ecart_trouve);
    // The 5 comes from the last check on "LE CHAT": a new puzzle does not reset that count, and
    // the roll-back gives it back. The 4 are the letters of "ÇA VA", all hidden again.
    EXPECT_EQ(vue_de(etat), (vue{U"** **", U"AA V Ç ", 5, 4}));
}

TEST(Verification, une_reference_raccourcie_ne_fait_rien_perdre_au_texte_trouve) {
    etat_partie etat = partie_initialisee(U"LE CHAT");
    etat.ref = U"LE";  // edited after initialisation
    etat.propal = U"LE CHAT";
    EXPECT_FALSE(verifier_proposition(etat).ecart_trouve);
    // The letters to list come from the shortened reference, which has none left, while the 4
    // comes from the stars still in the found text.
    EXPECT_EQ(vue_de(etat), (vue{U"LE ****", U"", 2, 4}));
}

TEST(Verification, une_reference_videe_ne_revele_rien) {
    etat_partie etat = partie_initialisee(U"LE CHAT");
    etat.ref.clear();
    etat.propal = U"LE CHAT";
    verifier_proposition(etat);
    EXPECT_EQ(vue_de(etat), (vue{U"** ****", U"", 0, 6}));
}

}  // namespace
}  // namespace vorel
