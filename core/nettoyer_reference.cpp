#include "nettoyer_reference.h"

#include "outils_texte.h"

namespace vorel {

texte nettoyer_reference(const texte& ref) {
    // Trimmed before line breaks become spaces: a space left at an end by a
    // line break goes only at the next focus loss.
    return remplacer_sauts_de_ligne(rogner_espaces(mettre_en_majuscules(ref)));
}

}  // namespace vorel
