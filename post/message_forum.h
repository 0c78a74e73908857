#pragma once

#include "core/texte.h"

namespace vorel {

// The BBCode post for the forum, each line ending with CR LF: the found text,
// then the counts and the remaining letters, or a congratulation once no
// letter remains hidden.
texte message_forum(const texte& soluce, int lettres_trouvees, int lettres_restantes,
                    const texte& lettres);

}  // namespace vorel
