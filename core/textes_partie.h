#pragma once

#include "etat_partie.h"

namespace vorel {

// What "Enregistrer" writes of the game besides its journal.
struct textes_partie {
    texte ref;
    texte soluce;
    texte propal;
    texte lettres;
    int lettres_restantes = 0;

    friend bool operator==(const textes_partie&, const textes_partie&) = default;
};

inline textes_partie textes_de(const etat_partie& etat) {
    return {etat.ref, etat.soluce, etat.propal, etat.lettres, etat.lettres_restantes};
}

}  // namespace vorel
