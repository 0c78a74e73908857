/*
 * Decides how a request to quit is answered, from the reference text and the saved mark alone; the
 * game is only read.
 */
#include "quitter_programme.h"

namespace vorel {

decision_quitter quitter_programme(const etat_partie& etat) {
    // Tested before the saved mark, so an empty reference keeps the program open even when the
    // game is marked as saved.
    if (etat.ref.empty()) {
        return {suite_quitter::rester,
                {icone_message::avertissement,
                 U"Vous ne pouvez pas quitter le programme sans avoir au moins renseigné le texte de "
                 U"référence"}};
    }
    if (etat.marque_enregistre) return {suite_quitter::fermer_et_quitter, {}};
    return {suite_quitter::demander,
            {icone_message::question,
             U"Vos données n'ont pas été enregistrées.\rVoulez-vous quand même quitter le programme ?"}};
}

}  // namespace vorel
