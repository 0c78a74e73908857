#pragma once

#include <functional>

#include <QUndoCommand>

#include "core/journal.h"

namespace vorel {

class modele_journal;

// One accepted check on the undo stack. The check itself is done by the
// game logic before the command is pushed; the command only swaps the
// recorded states and keeps the journal in step, its player name included.
class verification_annulable : public QUndoCommand {
public:
    verification_annulable(etat_partie& etat, modele_journal& modele, std::function<void()> montrer,
                           etat_verification avant, entree_journal entree);

    void undo() override;
    void redo() override;

private:
    etat_partie& etat_;
    modele_journal& modele_;
    std::function<void()> montrer_;
    etat_verification avant_;
    etat_verification apres_;
    entree_journal entree_;
    bool deja_faite_ = true;  // pushing runs redo(): the check is already in the game
};

}  // namespace vorel
