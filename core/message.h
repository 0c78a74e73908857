#pragma once

#include "texte.h"

namespace vorel {

enum class icone_message { aucune, erreur, avertissement, question };

// What an operation has to tell the user; the window only shows it,
// in a modal box titled "vorel".
struct message {
    icone_message icone = icone_message::aucune;
    texte texte_message;

    friend bool operator==(const message&, const message&) = default;
};

}  // namespace vorel
