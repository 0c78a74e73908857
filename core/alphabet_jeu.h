#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <optional>

#include "texte.h"

namespace vorel {

// The 42 playable capitals, in the two orders in which hidden letters are listed.
using ordre_lettres = std::array<char32_t, 42>;

inline constexpr ordre_lettres ordre_initialisation{
    U'A', U'B', U'C', U'D', U'E', U'F', U'G', U'H', U'I', U'J', U'K', U'L', U'M', U'N',
    U'O', U'P', U'Q', U'R', U'S', U'T', U'U', U'V', U'W', U'X', U'Y', U'Z', U'À', U'Â',
    U'Ç', U'É', U'È', U'Ê', U'Ù', U'Û', U'Œ', U'Ô', U'Î', U'Ä', U'Ë', U'Ï', U'Ö', U'Ü'};

inline constexpr ordre_lettres ordre_recompte{
    U'A', U'B', U'C', U'D', U'E', U'F', U'G', U'H', U'I', U'J', U'K', U'L', U'M', U'N',
    U'O', U'P', U'Q', U'R', U'S', U'T', U'U', U'V', U'W', U'X', U'Y', U'Z', U'À', U'Ç',
    U'Ù', U'É', U'Û', U'Â', U'Ê', U'È', U'Œ', U'Ô', U'Î', U'Ä', U'Ë', U'Ï', U'Ö', U'Ü'};

// Rank of a playable letter in ordre_initialisation (0 to 41), or nothing
// for any other character: the test is exact, with no folding.
inline std::optional<std::size_t> indice_lettre(char32_t c) {
    // A to Z open the order: only other capitals are searched among the 16
    // accented ones, which keeps a pass over 600 characters in microseconds.
    if (c >= U'A' && c <= U'Z') return static_cast<std::size_t>(c - U'A');
    if (c < 0x80) return std::nullopt;
    const auto rang = std::find(ordre_initialisation.begin() + 26, ordre_initialisation.end(), c);
    if (rang == ordre_initialisation.end()) return std::nullopt;
    return static_cast<std::size_t>(rang - ordre_initialisation.begin());
}

inline bool est_lettre_jouable(char32_t c) { return indice_lettre(c).has_value(); }

// One counter per playable letter, indexed by indice_lettre.
using compteurs_lettres = std::array<int, 42>;

// How many times each playable letter occurs in `t`.
compteurs_lettres compter_lettres(const texte& t);

// The remaining-letter text: for each letter of `ordre` with a positive
// counter, the letter repeated that many times, then one space.
texte lister_lettres(const compteurs_lettres& compteurs, const ordre_lettres& ordre);

// The letters of `t` grouped as the remaining-letter text after a recount
// groups them, without its final space; any other character comes last, in the
// order of `t`, after one more space.
texte grouper_lettres(const texte& t);

}  // namespace vorel
