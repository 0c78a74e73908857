#pragma once

#include <string_view>

#include "etat_partie.h"
#include "texte.h"

namespace vorel {

// The 55 characters that belong to words; every other character separates words.
inline constexpr std::u32string_view caracteres_valides =
    U".,(’)]'[²/*-ABCDEFGHIJKLMNOPQRSTUVWXYZÀÉÈÙÂÊÎÔÛÄËÏÖÜÇŒÆ";

bool est_caractere_valide(char32_t c);

// Removes the space that follows each apostrophe (' or ’) of the proposal.
texte appliquer_regle_apostrophe(const texte& propal);

// Checks that the words of etat.propal have the lengths of the words of
// etat.soluce, after the apostrophe rule (which may rewrite etat.propal and
// then counts as a change of the proposal). On the first mismatch fills
// etat.ecart_mots, sets etat.erreur_mots and returns true; otherwise empties
// the two words of ecart_mots and leaves erreur_mots as it was.
bool verifier_mots(etat_partie& etat);

}  // namespace vorel
