#pragma once

#include <array>
#include <cstddef>
#include <optional>

#include "texte.h"

namespace vorel {

// The 42 playable capitals, in the two orders in which hidden letters are listed.
using ordre_lettres = std::array<char32_t, 42>;

extern const ordre_lettres ordre_initialisation;
extern const ordre_lettres ordre_recompte;

// Rank of a playable letter in ordre_initialisation (0 to 41), or nothing
// for any other character: the test is exact, with no folding.
std::optional<std::size_t> indice_lettre(char32_t c);

inline bool est_lettre_jouable(char32_t c) { return indice_lettre(c).has_value(); }

// One counter per playable letter, indexed by indice_lettre.
using compteurs_lettres = std::array<int, 42>;

// The remaining-letter text: for each letter of `ordre` with a positive
// counter, the letter repeated that many times, then one space.
texte lister_lettres(const compteurs_lettres& compteurs, const ordre_lettres& ordre);

}  // namespace vorel
