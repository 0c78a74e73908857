#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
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

namespace detail {
// Œ (U+0152) is the highest playable letter: one slot per code point below it,
// so that the test on every character of a text is a single look-up.
inline constexpr char32_t fin_table_lettres = U'Œ' + 1;
inline constexpr std::int8_t hors_alphabet = 42;
inline constexpr auto table_lettres = [] {
    std::array<std::int8_t, fin_table_lettres> table{};
    table.fill(hors_alphabet);
    for (std::size_t i = 0; i < ordre_initialisation.size(); ++i)
        table[ordre_initialisation[i]] = static_cast<std::int8_t>(i);
    return table;
}();
}  // namespace detail

// Rank of a playable letter in ordre_initialisation (0 to 41), or nothing
// for any other character: the test is exact, with no folding.
inline std::optional<std::size_t> indice_lettre(char32_t c) {
    if (c >= detail::fin_table_lettres || detail::table_lettres[c] == detail::hors_alphabet)
        return std::nullopt;
    return static_cast<std::size_t>(detail::table_lettres[c]);
}

inline bool est_lettre_jouable(char32_t c) { return indice_lettre(c).has_value(); }

// One counter per playable letter, indexed by indice_lettre.
using compteurs_lettres = std::array<int, 42>;

// The counters with one more slot, 42, that takes every other character, so
// that counting a text needs no test per character.
using pointage_lettres = std::array<int, 43>;

inline std::size_t case_pointage(char32_t c) {
    return static_cast<std::size_t>(detail::table_lettres[c < detail::fin_table_lettres ? c : 0]);
}

// How many times each playable letter occurs in `t`, in the last slot every other character.
pointage_lettres compter_lettres(const texte& t);

inline compteurs_lettres sans_case_hors_alphabet(const pointage_lettres& pointage) {
    compteurs_lettres compteurs;
    std::copy_n(pointage.begin(), compteurs.size(), compteurs.begin());
    return compteurs;
}

// The remaining-letter text: for each letter of `ordre` with a positive
// counter, the letter repeated that many times, then one space.
texte lister_lettres(const compteurs_lettres& compteurs, const ordre_lettres& ordre);

}  // namespace vorel
