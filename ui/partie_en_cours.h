#pragma once

#include <optional>

#include <QObject>

#include "core/journal.h"
#include "core/message.h"
#include "core/quitter_programme.h"
#include "core/verifier_proposition.h"
#include "store/base_partie.h"

class QUndoStack;

namespace vorel {

class commande_verification;
class modele_journal;

// The game in progress: its state, the journal of its checks, their undo
// and redo, the saved marker and the open game file. Each user operation is
// one call; the window reads the shown values into the game before it and
// shows the game again when it announces a change.
class partie_en_cours : public QObject {
    Q_OBJECT

public:
    // The game as start-up restored it from `base`; the journal saved in
    // `base` is read at its first use, or by lire_journal().
    partie_en_cours(etat_partie etat, base_partie base, QObject* parent);
    ~partie_en_cours() override;

    const etat_partie& etat() const { return etat_; }
    // The journal, as its window's table shows it and edits the players.
    modele_journal* journal_verifications() { return &journal(); }
    // Reads the saved journal now, if nothing has needed it yet: the window
    // asks once its first frame is painted, which the journal is no part of.
    void lire_journal() { journal(); }
    // The journal as held now, the saved one read or not yet: for what
    // follows its changes.
    const modele_journal& journal_tenu() const { return *journal_; }
    // Start-up took back a journal kept apart: it is the game's, in place of the saved one.
    void reprendre_journal(vorel::journal j);
    // The checks' undo and redo; the window's actions follow it.
    QUndoStack* pile() const { return pile_; }
    // For the appearance settings, which the window writes as they are chosen.
    base_partie& base() { return *base_; }

    // The three boxes the user edits, as shown; read before each operation.
    void lire(texte ref, texte propal, texte lettres);
    // The user changed the proposal's text.
    void proposition_tapee();

    std::optional<message> initialiser();
    // "Générer". Only an accepted check goes into the journal and can be
    // undone; it takes the name of the next player, who is then unnamed.
    resultat_verification verifier();
    void effacer_proposition();
    void effacer_page();
    void annuler();
    void retablir();
    void nommer_joueur(int rang, texte nom);
    // Who proposes next, as typed; the game is not changed until the check.
    void nommer_joueur_suivant(texte nom);
    const texte& joueur_suivant() const { return joueur_suivant_; }
    std::optional<message> enregistrer();
    // What "Quitter" does with the game as read: stay, ask, or end.
    decision_quitter quitter() const;
    // The store closes before the program ends.
    void fermer();
    // Closed: the program is ending, and no operation may run any more.
    bool fermee() const { return !base_; }

signals:
    // The shown values changed: the window shows them again.
    void partie_changee();
    // The next player's name changed, by a check that took it or an undo
    // that gave it back.
    void joueur_suivant_change();
    // The saved journal has just been read into the game.
    void journal_restaure();

private:
    friend class commande_verification;

    // The next player's name set by the game itself, announced.
    void changer_joueur_suivant(texte nom);
    // A new game, or a cleared page: no entries, nothing to undo.
    void vider_journal();
    // The only way to the journal: the saved one is read the first time, so
    // that no save, recap, check or window ever sees it half or not yet read.
    modele_journal& journal();

    etat_partie etat_;
    // Open from the start to the quit.
    std::optional<base_partie> base_;
    modele_journal* journal_;
    bool journal_lu_ = false;  // read from the store, or emptied by the game
    QUndoStack* pile_;
    texte joueur_suivant_;
    bool joueur_suivant_rendu_ = false;  // given back by an undo, not typed
};

}  // namespace vorel
