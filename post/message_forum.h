#pragma once

#include "core/etat_partie.h"
#include "core/texte.h"

namespace vorel {

// The BBCode post for the forum, each line ending with CR LF: the found text,
// then the counts and the remaining letters, or a congratulation once no
// letter remains hidden.
texte message_forum(const texte& soluce, int lettres_trouvees, int lettres_restantes,
                    const texte& lettres);

// The post of the game as `etat` holds it: what "Copier" puts on the clipboard.
inline texte message_forum(const etat_partie& etat) {
    return message_forum(etat.soluce, etat.lettres_trouvees, etat.lettres_restantes, etat.lettres);
}

}  // namespace vorel
