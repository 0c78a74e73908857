#pragma once

#include <cstdint>
#include <optional>

#include <QObject>

#include "core/journal.h"
#include "core/message.h"
#include "core/quitter_programme.h"
#include "core/verifier_proposition.h"
#include "store/base_partie.h"

class QUndoStack;

namespace vorel {

class commande_effacement;
class commande_verification;
class modele_journal;

// The game in progress: its state, the journal of its checks, their undo
// and redo, the saved marker and the open game file. Each user operation is
// one call; the window reads the shown values into the game before it and
// shows the game again when it announces a change.
//
// Whether the game holds what "Enregistrer" has not written lives here
// alone: every operation compares what a save writes (the four texts, the
// remaining count, the journal) with what the last save or the start-up
// left in the file. The saved marker that "Quitter" reads is set only by a
// save, and emptied by any such change and by a save that failed.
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
    // The undo and redo of the checks and of the page clears; the window's
    // actions follow it.
    QUndoStack* pile() const { return pile_; }
    // For the appearance settings, which the window writes as they are chosen.
    base_partie& base() { return *base_; }

    // The three boxes the user edits, as shown; read before each operation.
    void lire(texte ref, texte propal, texte lettres);
    // The user changed the proposal's text.
    void proposition_tapee();
    // The user changed the reference or the remaining letters, which the
    // game reads at the next operation.
    void zone_tapee();
    // Whether the game holds changes that "Enregistrer" has not written.
    bool modifiee() const { return modifiee_; }

    std::optional<message> initialiser();
    // "Générer". Only an accepted check goes into the journal and can be
    // undone; it takes the name of the next player, who is then unnamed.
    resultat_verification verifier();
    void effacer_proposition();
    // One step of the undo stack, as a check is.
    void effacer_page();
    void annuler();
    void retablir();
    // What the undo and the redo would do now, as their menu entries say it.
    const char32_t* libelle_annuler() const;
    const char32_t* libelle_retablir() const;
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
    // The game now holds, or no longer holds, changes not yet saved.
    void modifiee_changee(bool modifiee);
    // The saved journal has just been read into the game.
    void journal_restaure();

private:
    friend class commande_effacement;
    friend class commande_verification;

    // What "Enregistrer" writes; the journal by the count of its changes.
    struct ecrit_par_enregistrer {
        texte ref;
        texte soluce;
        texte propal;
        texte lettres;
        int lettres_restantes = 0;
        std::uint64_t version_journal = 0;

        friend bool operator==(const ecrit_par_enregistrer&, const ecrit_par_enregistrer&) = default;
    };
    ecrit_par_enregistrer ecrit() const;
    // After every change: compares the game with the file, empties the
    // marker and announces the state when it moved.
    void suivre_modifications();
    void marquer_modifiee();

    // The next player's name set by the game itself, announced.
    void changer_joueur_suivant(texte nom);
    // A new game: no entries, nothing to undo.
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
    // What the file holds as far as this run knows: the game restored, then
    // each save.
    ecrit_par_enregistrer dans_le_fichier_;
    std::uint64_t version_journal_ = 0;
    bool lecture_journal_ = false;  // the saved journal read in is no change
    bool modifiee_ = false;
    bool marque_vue_ = false;  // the marker at the last look
    texte joueur_suivant_;
    bool joueur_suivant_rendu_ = false;  // given back by an undo, not typed
};

}  // namespace vorel
