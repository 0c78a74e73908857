#pragma once

#include <QRect>
#include <QSize>
#include <QWidget>

namespace vorel {

// The layout is given in twips; 15 twips make a pixel at 96 dpi, and Qt
// scales pixels on high-DPI screens.
inline int pixels(int twips) { return (twips + 7) / 15; }

inline QRect rectangle_twips(int gauche, int haut, int largeur, int hauteur) {
    return {pixels(gauche), pixels(haut), pixels(largeur), pixels(hauteur)};
}

inline QSize taille_twips(int largeur, int hauteur) { return {pixels(largeur), pixels(hauteur)}; }

// The controls the game is played with, which no other window of the
// program may cover when it opens: they are marked where they are made.
inline constexpr char propriete_a_laisser_voir[] = "vorel_a_laisser_voir";
inline void laisser_voir(QWidget* w) { w->setProperty(propriete_a_laisser_voir, true); }
inline bool a_laisser_voir(const QWidget* w) { return w->property(propriete_a_laisser_voir).toBool(); }

}  // namespace vorel
