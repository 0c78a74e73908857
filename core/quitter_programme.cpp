#include "quitter_programme.h"

#include "catalogue.h"

namespace vorel {

decision_quitter quitter_programme(const etat_partie& etat, bool enregistree) {
    // Never a program that cannot be left: without a reference there is no
    // game to keep, and staying is only the default answer.
    if (etat.ref.empty()) return {suite_quitter::demander, message_quitter_sans_reference};
    if (enregistree) return {suite_quitter::fermer_et_quitter, {}};
    return {suite_quitter::demander, message_quitter_sans_enregistrer};
}

}  // namespace vorel
