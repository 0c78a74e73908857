#pragma once

#include <cstddef>

#include "alphabet_jeu.h"
#include "texte.h"

namespace vorel {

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

// What a check sets in the game, besides the proposal: the part of the game
// that the undo and the redo of a check put back.
struct etat_verification {
    // Shown in the window.
    texte soluce;
    texte lettres;
    int lettres_trouvees = 0;
    int lettres_restantes = 0;

    // Not shown.
    vorel::instantane instantane;
    bool erreur_mots = false;
    compteurs_lettres compteurs{};

    friend bool operator==(const etat_verification&, const etat_verification&) = default;
};

// Everything an operation needs to know about the game. The window reads
// ref, propal and lettres into it before an operation (the user may have
// edited them) and shows the six shown values again after it.
struct etat_partie : etat_verification {
    // Shown in the window, with soluce, lettres and both counts.
    texte ref;
    texte propal;

    // Not shown.
    // Set by a save; cleared since by a change of the proposal's text, a
    // player named or a check undone or redone (partie_modifiee), and by the
    // holder of the game for every other change of what a save writes (the
    // other texts, the count, the journal) and for a save that failed.
    bool marque_enregistre = false;
    vorel::ecart_mots ecart_mots;
};

// A change of the proposal's text or of the journal: the game no longer
// counts as saved.
void partie_modifiee(etat_partie& etat);

// Copies soluce, lettres and both counts into the snapshot.
void prendre_instantane(etat_partie& etat);

// Empties the game before an initialisation: soluce, lettres, propal,
// the remaining count and the counters.
void vider_partie(etat_partie& etat);

void remettre_compteurs(compteurs_lettres& compteurs);

}  // namespace vorel
