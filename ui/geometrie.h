#pragma once

#include <QRect>
#include <QSize>

namespace vorel {

// The layout is given in twips; 15 twips make a pixel at 96 dpi, and Qt
// scales pixels on high-DPI screens.
inline int pixels(int twips) { return (twips + 7) / 15; }

inline QRect rectangle_twips(int gauche, int haut, int largeur, int hauteur) {
    return {pixels(gauche), pixels(haut), pixels(largeur), pixels(hauteur)};
}

inline QSize taille_twips(int largeur, int hauteur) { return {pixels(largeur), pixels(hauteur)}; }

}  // namespace vorel
