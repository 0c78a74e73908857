/*
 * Swaps two recorded states of a check in the game, and moves its entry out of the journal and
 * back in the same step. `montrer_` runs after both are up to date.
 */
#include "verification_annulable.h"

#include "modele_journal.h"

namespace vorel {

verification_annulable::verification_annulable(etat_partie& etat, modele_journal& modele,
                                               std::function<void()> montrer, etat_verification avant,
                                               entree_journal entree)
    : etat_(etat),
      modele_(modele),
      montrer_(std::move(montrer)),
      avant_(std::move(avant)),
      apres_(lire_verification(etat)),
      entree_(std::move(entree)) {
    // Undone, the box holds the checked proposal again, ready to be corrected.
    avant_.propal = apres_.propal;
}

void verification_annulable::undo() {
    // Taken back from the journal rather than kept from the start, so a player renamed meanwhile
    // returns with redo().
    entree_ = modele_.retirer_derniere();
    remettre_verification(etat_, avant_);
    montrer_();
}

void verification_annulable::redo() {
    modele_.ajouter(entree_);
    if (deja_faite_) {
        deja_faite_ = false;
        return;
    }
    remettre_verification(etat_, apres_);
    montrer_();
}

}  // namespace vorel
