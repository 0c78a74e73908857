// The hidden letters rebuilt from the reference and the found text alone.
#include <gtest/gtest.h>

#include "imprimer.h"

#include "core/recompter_lettres.h"

namespace vorel {
namespace {

struct cas_recompte {
    const char* nom;
    texte ref;
    texte soluce;
    texte lettres;
    int restantes;
};

class Recompte : public testing::TestWithParam<cas_recompte> {};

TEST_P(Recompte, liste_et_compte_les_lettres_cachees) {
    const auto& cas = GetParam();
    etat_partie etat;
    etat.ref = cas.ref;
    etat.soluce = cas.soluce;
    etat.lettres_trouvees = 3;
    etat.instantane = {U"x", U"y", 1, 2};
    for (int passage = 0; passage < 2; ++passage) {  // a second call gives the same
        recompter_lettres(etat);
        EXPECT_EQ(etat.lettres, cas.lettres);
        EXPECT_EQ(etat.lettres_restantes, cas.restantes);
    }
    EXPECT_EQ(etat.lettres_trouvees, 3);
    EXPECT_EQ(etat.instantane, (instantane{U"x", U"y", 1, 2}));
}

INSTANTIATE_TEST_SUITE_P(
    Cas, Recompte,
    testing::Values(
        cas_recompte{"ete_a_la_mer", U"ÉTÉ À LA MER", U"*T* * L* ***", U"A E M R À ÉÉ ", 7},
        cas_recompte{"ordre_du_recompte", U"ÇÂÇ", U"***", U"ÇÇ Â ", 3},
        cas_recompte{"resolu", U"LE CHAT", U"LE CHAT", U"", 0},
        cas_recompte{"douze_fois", texte(12, U'E'), texte(12, U'*'), texte(12, U'E') + U" ", 12},
        cas_recompte{"non_jouables", U"é1,Æ é", U"é1,Æ é", U"", 0},
        cas_recompte{"etoile_de_la_reference", U"A*", U"**", U"A ", 2},
        // A reference edited after initialisation: a letter shown more often
        // than the reference holds it is left out, the count still from the "*".
        cas_recompte{"compteur_negatif_omis", U"B", U"A*", U"B ", 1},
        cas_recompte{"reference_videe", U"", U"L* ****", U"", 5}),
    [](const auto& info) { return std::string(info.param.nom); });

}  // namespace
}  // namespace vorel
