#pragma once

#include <optional>

#include <QObject>

#include "core/journal.h"
#include "core/message.h"
#include "core/quitter_programme.h"
#include "core/verifier_proposition.h"
#include "store/base_partie.h"
#include "store/journal_base.h"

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
    // The game as start-up restored it from `base`, with its journal.
    partie_en_cours(etat_partie etat, base_partie base, journal_lu journal_restaure, QObject* parent);
    ~partie_en_cours() override;

    const etat_partie& etat() const { return etat_; }
    // The journal, as its window's table shows it and edits the players.
    modele_journal* journal_verifications() { return journal_; }
    // Why start-up could not read the saved journal, or some of its rows;
    // the window tells it once.
    const std::optional<message>& avertissement_journal() const { return avertissement_journal_; }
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

private:
    friend class commande_verification;

    // The next player's name set by the game itself, announced.
    void changer_joueur_suivant(texte nom);
    // A new game, or a cleared page: no entries, nothing to undo.
    void vider_journal();
    modele_journal& journal() { return *journal_; }

    etat_partie etat_;
    // Open from the start to the quit.
    std::optional<base_partie> base_;
    modele_journal* journal_;
    // The file's journal as last read or written, for the next save.
    journal_en_fichier journal_en_fichier_;
    std::optional<message> avertissement_journal_;
    QUndoStack* pile_;
    texte joueur_suivant_;
    bool joueur_suivant_rendu_ = false;  // given back by an undo, not typed
};

}  // namespace vorel
