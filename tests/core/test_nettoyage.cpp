// The clean-ups of the reference text and of the proposal, and the paste.
#include <gtest/gtest.h>

#include "core/nettoyer_reference.h"
#include "core/proposition.h"
#include "core/verifier_mots.h"

namespace vorel {
namespace {

// Feeds tables of input and expected text to the clean-up functions and compares what comes out.
// One row type serves three tables, so a suite differs from the next by its fixture class, which
// names it, and by the call in its body. The reference and proposal clean-ups give back a new
// text, while the apostrophe rule edits its argument in place and returns whether it changed
// anything. The paste is checked apart, with a counted clipboard.
struct cas_texte {
    const char* nom;
    texte entree;
    texte attendu;
};

// GoogleTest makes this the last part of the test's name, so nom must be unique in its table and
// hold only ASCII letters, digits and underscores.
std::string nom_cas(const testing::TestParamInfo<cas_texte>& info) { return info.param.nom; }

class NettoyageReference : public testing::TestWithParam<cas_texte> {};

TEST_P(NettoyageReference, donne_le_texte_attendu) {
    EXPECT_EQ(nettoyer_reference(GetParam().entree), GetParam().attendu);
}

// A CR or LF counts as one µ, and two in a row, taken from the left, make one space: the three in
// "a\r\n\nb" give "A µB". The ends are trimmed before pairs become spaces, which is why "a\r\n"
// keeps one at its end.
INSTANTIATE_TEST_SUITE_P(
    Cas, NettoyageReference,
    testing::Values(
        cas_texte{"vide", U"", U""},
        cas_texte{"majuscules_et_espaces_autour", U"  été  ", U"ÉTÉ"},
        cas_texte{"accents_et_ligatures", U"œuf ça ÿ", U"ŒUF ÇA Ÿ"},
        cas_texte{"deux_lignes", U"le chat\r\ndort", U"LE CHAT DORT"},
        cas_texte{"ligne_vide_entre_deux", U"a\r\n\r\nb", U"A  B"},
        cas_texte{"saut_final_laisse_une_espace", U"a\r\n", U"A "},
        cas_texte{"saut_initial_laisse_une_espace", U"\r\na", U" A"},
        cas_texte{"espaces_seules", U"    ", U""},
        cas_texte{"un_saut_seul", U"\r\n", U" "},
        cas_texte{"saut_lf_seul", U"a\nb", U"AµB"},
        cas_texte{"lf_seul_tout_le_texte", U"\n", U"µ"},
        cas_texte{"cr_seul_tout_le_texte", U"\r", U"µ"},
        cas_texte{"trois_marqueurs", U"a\r\n\nb", U"A µB"},
        cas_texte{"quatre_marqueurs", U"a\n\n\n\nb", U"A  B"},
        // The micro sign has a one-character capital (Greek MU), so a typed
        // one is upper-cased and never pairs with a line break.
        cas_texte{"micro_tape", U"µ\r\n", U"Μ "},
        cas_texte{"sans_capitale_simple", U"straße", U"STRAßE"},
        cas_texte{"chiffres_et_ponctuation", U"1, 2 ; 3 !", U"1, 2 ; 3 !"},
        cas_texte{"tabulation_gardee", U"\ta ", U"\tA"},
        cas_texte{"emoji", U"a😀b", U"A😀B"}),
    nom_cas);

// The space made from CR LF appears after the trim of the first call, so cleaning twice is not the
// same as cleaning once.
TEST(NettoyageReference, une_espace_laissee_par_un_saut_part_au_second_passage) {
    EXPECT_EQ(nettoyer_reference(nettoyer_reference(U"a\r\n")), U"A");
}

class NormalisationProposition : public testing::TestWithParam<cas_texte> {};

TEST_P(NormalisationProposition, donne_le_texte_attendu) {
    EXPECT_EQ(normaliser_proposition(GetParam().entree), GetParam().attendu);
}

// A ? goes when a character other than a space stands before it and no space follows: "QUOI?"
// loses it, "QUOI ?" and "?a" keep it. Two or three glued ones still leave one, as in a single
// pass that does not look again at the ? sliding into the gap. Backslashes turn into ? after that
// pass, so the one from "A\\B" stays.
INSTANTIATE_TEST_SUITE_P(
    Cas, NormalisationProposition,
    testing::Values(
        cas_texte{"vide", U"", U""},
        cas_texte{"question_et_saut_final", U"c'est quoi ?\r\n", U"C'EST QUOI ? "},
        cas_texte{"question_collee_en_fin", U"QUOI?", U"QUOI"},
        cas_texte{"question_apres_espace", U"QUOI ?", U"QUOI ?"},
        cas_texte{"question_avant_espace", U"QUOI? OUI", U"QUOI? OUI"},
        cas_texte{"question_collee", U"L?HOMME", U"LHOMME"},
        cas_texte{"deux_questions_collees", U"L??HOMME", U"L?HOMME"},
        cas_texte{"trois_questions_collees", U"L???HOMME", U"L?HOMME"},
        cas_texte{"question_en_premiere_position", U"?a", U"?A"},
        cas_texte{"barre_oblique_collee_survit", U"A\\B", U"A?B"},
        cas_texte{"barre_puis_question", U"A\\?", U"A?"},
        cas_texte{"deux_lignes", U"LE CHAT\r\nDORT", U"LE CHAT DORT"},
        cas_texte{"deux_sauts", U"LE CHAT\r\n\r\nDORT", U"LE CHAT DORT"},
        // The lone marker is then upper-cased with the rest (Greek MU).
        cas_texte{"lf_seul_laisse_le_marqueur", U"A\nB", U"AΜB"},
        cas_texte{"espaces_autour_et_dedans", U"  le   chat  ", U"LE CHAT"},
        cas_texte{"neuf_espaces", U"A         B", U"A B"},
        cas_texte{"espaces_seules", U"   ", U""},
        cas_texte{"un_saut_seul", U"\r\n", U" "},
        cas_texte{"saut_initial", U"\r\nchat", U" CHAT"},
        cas_texte{"emoji_colle_a_une_question", U"😀?b", U"😀B"}),
    nom_cas);

TEST(NormalisationProposition, un_million_de_caracteres_passe_d_un_trait) {
    texte long_texte;
    // Each turn adds four characters and the glued ? goes, so 1,000,000 come in and 750,000 are
    // left before the trim.
    for (int i = 0; i < 250'000; ++i) long_texte += U"a?b ";
    const texte resultat = normaliser_proposition(long_texte);
    ASSERT_EQ(resultat.size(), 750'000u - 1);  // the last space is trimmed
    EXPECT_EQ(resultat.substr(0, 6), U"AB AB ");
}

TEST(CollerProposition, le_bouton_droit_colle_dans_une_zone_vide_seulement) {
    int lectures = 0;
    // Passed as a function so that the count shows whether the clipboard was read at all.
    const auto presse_papiers = [&] {
        ++lectures;
        return texte(U"le \\chat");
    };
    // The pasted backslash becomes ?, but the letters keep their case: a paste does not run the
    // whole normalisation.
    EXPECT_EQ(coller_proposition(U"", true, presse_papiers), U"le ?chat");
    EXPECT_EQ(coller_proposition(U"déjà", true, presse_papiers), U"déjà");
    EXPECT_EQ(coller_proposition(U"", false, presse_papiers), U"");
    // Of the three calls above, the one with the right button on an empty area is the one that
    // read.
    EXPECT_EQ(lectures, 1);
    // The backslash is replaced in text already there too, without a paste.
    EXPECT_EQ(coller_proposition(U"a\\b", false, presse_papiers), U"a?b");
}

class RegleApostrophe : public testing::TestWithParam<cas_texte> {};

TEST_P(RegleApostrophe, retire_une_espace_apres_chaque_apostrophe) {
    texte propal = GetParam().entree;
    // This call edits propal, so it has to come before the comparison of the text.
    EXPECT_EQ(retirer_espaces_apres_apostrophes(propal), GetParam().entree != GetParam().attendu);
    EXPECT_EQ(propal, GetParam().attendu);
}

INSTANTIATE_TEST_SUITE_P(
    Cas, RegleApostrophe,
    testing::Values(cas_texte{"droite", U"L' HOMME", U"L'HOMME"},
                    cas_texte{"typographique", U"L’ HOMME", U"L’HOMME"},
                    cas_texte{"deux_espaces", U"L'  HOMME", U"L' HOMME"},
                    cas_texte{"deux_apostrophes", U"L'' A", U"L''A"},
                    cas_texte{"apostrophes_successives", U"' ' A", U"''A"},
                    cas_texte{"apostrophe_finale", U"L'", U"L'"},
                    cas_texte{"sans_apostrophe", U"LE CHAT", U"LE CHAT"}),
    nom_cas);

}  // namespace
}  // namespace vorel
