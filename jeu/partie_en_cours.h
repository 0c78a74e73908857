#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>

#include <QObject>

#include "core/journal.h"
#include "core/message.h"
#include "core/quitter_programme.h"
#include "core/verification_faite.h"
#include "core/verifier_proposition.h"
#include "core/apparence.h"
#include "store/base_partie.h"
#include "store/journal_base.h"

class QUndoStack;

namespace vorel {

class source_journal;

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
    // The game as start-up restored it from `base`, with its journal.
    partie_en_cours(etat_partie etat, base_partie base, journal_lu journal_restaure, QObject* parent);
    ~partie_en_cours() override;

    const etat_partie& etat() const { return etat_; }
    // The journal, as its window's table shows it and edits the players.
    source_journal* journal_verifications() { return journal_; }
    // Why start-up could not read the saved journal, or some of its rows;
    // the window tells it once.
    const std::optional<message>& avertissement_journal() const { return avertissement_journal_; }
    // Start-up took back a journal kept apart: it is the game's, in place of the saved one.
    void reprendre_journal(vorel::journal j);
    // Whether an undo or a redo of a check or a page clear can run now.
    bool annulable() const;
    bool retablissable() const;
    // The open game file, where the recovery copy goes beside it.
    const std::filesystem::path& fichier() const { return base_->fichier(); }
    // The appearance as the user picks it, written at once: the message to show
    // when the store refused it.
    std::optional<message> ecrire_couleur(zone_texte zone, genre_couleur genre, couleur_colorref couleur);
    std::optional<message> ecrire_police(zone_texte zone, const police_choisie& police);

    // The three areas the user edits, as shown; read before each operation.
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

    // The work of the undo stack's steps, which run them on their undo and
    // redo: a check comes into the game with its journal entry, or goes.
    void appliquer_verification(const verification_faite& v, entree_journal entree);
    entree_journal retirer_verification(const verification_faite& v);
    // The page emptied, journal included, or given back as it stood.
    void appliquer_effacement();
    void retirer_effacement(const etat_partie& avant, const vorel::journal& j);

signals:
    // The shown values changed: the window shows them again.
    void partie_changee();
    // The next player's name changed, by a check that took it or an undo
    // that gave it back.
    void joueur_suivant_change();
    // What the undo and the redo can do now, or what they would undo or
    // redo, changed.
    void annulations_changees();
    // The game now holds, or no longer holds, changes not yet saved.
    void modifiee_changee(bool modifiee);

private:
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
    source_journal& journal() { return *journal_; }

    etat_partie etat_;
    // Open from the start to the quit.
    std::optional<base_partie> base_;
    source_journal* journal_;
    // The file's journal as last read or written, for the next save.
    journal_en_fichier journal_en_fichier_;
    std::optional<message> avertissement_journal_;
    QUndoStack* pile_;
    // What the file holds as far as this run knows: the game restored, then
    // each save.
    ecrit_par_enregistrer dans_le_fichier_;
    std::uint64_t version_journal_ = 0;
    bool modifiee_ = false;
    bool marque_vue_ = false;  // the marker at the last look
    texte joueur_suivant_;
    bool joueur_suivant_rendu_ = false;  // given back by an undo, not typed
};

}  // namespace vorel
