/*
 * Builds a journal entry from a recorded check, whose states before and after are unpacked and
 * compared to list the revealed letters.
 */
#include "journal.h"

#include <algorithm>

namespace vorel {

texte lettres_revelees(const texte& soluce_avant, const texte& soluce_apres) {
    texte revelees;
    const std::size_t n = std::min(soluce_avant.size(), soluce_apres.size());
    for (std::size_t i = 0; i < n; ++i)
        if (soluce_avant[i] == U'*' && soluce_apres[i] != U'*') revelees += soluce_apres[i];
    return revelees;
}

entree_journal noter_verification(const journal& j, const verification_faite& v, texte heure) {
    instantane apres = v.apres();
    texte revelees = lettres_revelees(v.avant().soluce, apres.soluce);
    // Numbered from the last entry rather than the size: a journal ending at 7 gives 8, an empty
    // one gives 1.
    return {j.empty() ? 1 : j.back().numero + 1,
            std::move(heure),
            v.proposition(),
            std::move(revelees),
            std::move(apres.soluce),
            apres.lettres_trouvees,
            apres.lettres_restantes,
            {}};
}

}  // namespace vorel
