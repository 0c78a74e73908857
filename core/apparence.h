#pragma once

#include <array>
#include <cmath>
#include <cstdint>
#include <optional>

#include "texte.h"

namespace vorel {

// The four text areas, named in the store's field names after their control.
enum class zone_texte { ref, soluce, propal, lettres };
inline constexpr std::array<zone_texte, 4> zones_texte{zone_texte::ref, zone_texte::soluce,
                                                      zone_texte::propal, zone_texte::lettres};

// A colour in the Windows COLORREF layout: red in the lowest byte, then green, then blue.
using couleur_colorref = std::uint32_t;

enum class genre_couleur { fond, texte };  // background or text colour

// The font of one area as read at start-up, each of its four settings on its own.
struct police_lue {
    std::optional<texte> nom;
    std::optional<float> taille;  // points
    std::optional<bool> gras;
    std::optional<bool> italique;

    friend bool operator==(const police_lue&, const police_lue&) = default;
};

// The settings of one area as read at start-up: each one that could not be
// read, had no value or could not be turned into its kind is left empty,
// and the window keeps its designed value for it.
struct reglages_zone {
    std::optional<couleur_colorref> fond;
    std::optional<couleur_colorref> couleur_texte;
    police_lue police;

    friend bool operator==(const reglages_zone&, const reglages_zone&) = default;
};

struct apparence {
    std::array<reglages_zone, 4> zones{};  // indexed by zone_texte

    reglages_zone& operator[](zone_texte z) { return zones[static_cast<std::size_t>(z)]; }
    const reglages_zone& operator[](zone_texte z) const { return zones[static_cast<std::size_t>(z)]; }
};

// A font taken from the font picker, as it is stored.
struct police_choisie {
    texte nom;
    int taille = 0;  // whole points, see arrondir_taille_police
    bool gras = false;
    bool italique = false;
};

// Points made a whole number: to the nearest, a half to the even neighbour
// (10.5 gives 10, 11.5 gives 12). lrint rounds in the current mode, which is
// to nearest with ties to even.
inline int arrondir_taille_police(double points) { return static_cast<int>(std::lrint(points)); }

}  // namespace vorel
