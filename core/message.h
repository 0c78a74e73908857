#pragma once

#include "texte.h"

namespace vorel {

enum class icone_message { aucune, erreur, avertissement, question };

// What an operation has to tell the user; the window only shows it,
// in a modal box titled "vorel".
struct message {
    icone_message icone = icone_message::aucune;
    texte texte_message;
    // Asked with Yes and No, No the default, whatever the icon: the answer
    // that loses nothing is the one Enter gives.
    bool non_par_defaut = false;

    friend bool operator==(const message&, const message&) = default;
};

}  // namespace vorel
