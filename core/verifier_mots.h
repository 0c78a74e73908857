#pragma once

#include <array>
#include <string_view>

#include "etat_partie.h"
#include "texte.h"

namespace vorel {

// The 55 characters that belong to words; every other character separates words.
inline constexpr std::u32string_view caracteres_valides =
    U".,(’)]'[²/*-ABCDEFGHIJKLMNOPQRSTUVWXYZÀÉÈÙÂÊÎÔÛÄËÏÖÜÇŒÆ";

// One look-up per character: a search of the 55 for each character of both
// texts made the word check of a 600-character game take 25 µs instead of 4.
// All of them but "’" (U+2019) stand below U+0153.
inline constexpr char32_t fin_table_mots = U'Œ' + 1;
inline constexpr auto table_caracteres_valides = [] {
    std::array<bool, fin_table_mots> table{};
    for (const char32_t c : caracteres_valides)
        if (c < fin_table_mots) table[c] = true;
    return table;
}();

inline bool est_caractere_valide(char32_t c) {
    return c < fin_table_mots ? table_caracteres_valides[c] : c == U'’';
}

// Rewrites the proposal: removes the space that follows each apostrophe
// (' or ’); tells whether it removed any.
bool retirer_espaces_apres_apostrophes(texte& propal);

// Rewrites etat.propal by the apostrophe rule (a change of the proposal when
// it removes a space), then checks that its words have the lengths of the
// words of etat.soluce. On the first mismatch fills
// etat.ecart_mots, sets etat.erreur_mots and returns true; otherwise empties
// the two words of ecart_mots and leaves erreur_mots as it was.
bool verifier_mots(etat_partie& etat);

}  // namespace vorel
