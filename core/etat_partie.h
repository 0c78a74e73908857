#pragma once

#include <cstddef>

#include "alphabet_jeu.h"
#include "texte.h"

namespace vorel {

inline constexpr char32_t version_programme[] = U"2.6.8";

// Longest reference text or proposal accepted, in characters.
inline constexpr std::size_t taille_maximale = 600;

// The game as it stood after the last start-up, initialisation or accepted check.
struct instantane {
    texte soluce;
    texte lettres;
    int lettres_trouvees = 0;
    int lettres_restantes = 0;

    friend bool operator==(const instantane&, const instantane&) = default;
};

// The details of the last word mismatch, kept for the mismatch dialog.
struct ecart_mots {
    texte mot_trouve;
    texte mot_propose;
    int numero_mot = 0;
    int debut_mot_propose = 0;  // position of mot_propose in the proposal, from 1

    friend bool operator==(const ecart_mots&, const ecart_mots&) = default;
};

// Everything an operation needs to know about the game. The window copies
// ref, propal and lettres in before an operation (the user may have edited
// them) and shows the six shown values again after it.
struct etat_partie {
    // Shown in the window.
    texte ref;
    texte soluce;
    texte propal;
    texte lettres;
    int lettres_trouvees = 0;
    int lettres_restantes = 0;

    // Not shown.
    vorel::instantane instantane;
    bool erreur_mots = false;
    compteurs_lettres compteurs{};
    bool marque_enregistre = false;  // the game was saved since the proposal last changed
    vorel::ecart_mots ecart_mots;
};

// Copies soluce, lettres and both counts into the snapshot.
void prendre_instantane(etat_partie& etat);

// Empties the game before an initialisation: soluce, lettres, propal,
// the remaining count and the counters.
void vider_partie(etat_partie& etat);

void remettre_compteurs(compteurs_lettres& compteurs);

}  // namespace vorel
