#pragma once

#include "message.h"

namespace vorel {

// The texts of the game's refusals, each written once.
inline const message message_reference_absente{
    icone_message::erreur, U"Il n'y a pas de texte de référence !"};

// Two lines joined by a lone carriage return, as the message boxes expect.
inline const message message_taille_depassee{
    icone_message::erreur,
    U"La taille du texte ne peut d'dépasser 600 caractères.\rMerci de réduire votre texte."};

inline const message message_partie_non_initialisee{
    icone_message::avertissement, U"Vous n'avez pas initialisé la liste de proposition !"};

inline const message message_proposition_absente{
    icone_message::avertissement, U"Vous n'avez pas renseigné le texte de proposition !"};

// Longest reference text or proposal accepted, in characters.
inline constexpr std::size_t taille_maximale = 600;

}  // namespace vorel
