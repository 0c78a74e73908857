#pragma once

#include <functional>
#include <memory>
#include <optional>

#include <QObject>

#include "core/texte.h"
#include "partie_en_cours.h"

class QTimer;

namespace vorel {

class copie_recuperation;

// At start-up, with `partie` as restored from its file: a recovery copy that
// holds something else than the game file is offered through `reprendre`,
// asked with the copy's file name. Yes: the game takes back what the copy
// holds; no: the copy is removed and the saved game stays. An unreadable
// copy is left as it is, for the next write to replace. Whether the game
// took the copy back.
bool reprendre_au_demarrage(partie_en_cours& partie, const std::function<bool(const texte& nom_copie)>& reprendre);

// Keeps the recovery copy of the game in progress: a few seconds after each
// change that "Enregistrer" has not written, the copy holds what it would
// write; once the game is back to what the game file holds (saved, or
// undone to it), there is no copy. What changed is the game's own count of
// it: its saved marker says when to look, its contents what to write.
class recuperation_partie : public QObject {
    Q_OBJECT

public:
    // `copie_reprise`: start-up took the copy back, and it still holds the game.
    recuperation_partie(partie_en_cours& partie, bool copie_reprise, QObject* parent);
    ~recuperation_partie() override;

    // The program ends as the user asked, or the game is saved: the copy goes.
    void partie_quittee();
    // Now, before the program ends without a question (a signal, a logout).
    void garder();

    // Every this often a game with changes is looked at.
    static constexpr int intervalle_ms = 2000;

private:
    void supprimer();

    partie_en_cours& partie_;
    std::unique_ptr<copie_recuperation> copie_;
    QTimer* minuterie_;
    // What the copy holds, when there is one that this run wrote or took back.
    std::optional<partie_en_cours::contenu_enregistre> dans_la_copie_;
};

}  // namespace vorel
