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
    return {j.empty() ? 1 : j.back().numero + 1,
            std::move(heure),
            v.proposition,
            lettres_revelees(v.avant.soluce, v.apres.soluce),
            v.apres.soluce,
            v.apres.lettres_trouvees,
            v.apres.lettres_restantes,
            {}};
}

}  // namespace vorel
