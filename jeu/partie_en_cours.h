#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include <QObject>

#include "core/journal.h"
#include "core/message.h"
#include "core/quitter_programme.h"
#include "core/verification_faite.h"
#include "core/verifier_proposition.h"
#include "core/apparence.h"
#include "core/textes_partie.h"

class QUndoStack;

namespace vorel {

class base_partie;
struct journal_lu;
struct partie_gardee;
class source_journal;

// The game in progress: its state, the journal of its checks, their undo
// and redo, the saved marker and the open game file. It holds every value
// the window shows, the three texts the user edits included: each edit of an
// area is one call, each user operation is one call, and each shown value
// that really changed is announced by its own signal.
//
// Whether the game holds what "Enregistrer" has not written lives here
// alone: every operation compares what a save writes (the four texts, the
// remaining count, the journal) with what the last save or the start-up
// left in the file. The saved marker that "Quitter" reads is set only by a
// save, and emptied by any change and by a save that failed.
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
    // Whether an undo or a redo of a check or a page clear can run now.
    bool annulable() const;
    bool retablissable() const;
    // The open game file, where the recovery copy goes beside it.
    const std::filesystem::path& fichier() const;
    // The appearance as the user picks it, written at once: the message to show
    // when the store refused it.
    std::optional<message> ecrire_couleur(zone_texte zone, genre_couleur genre, couleur_colorref couleur);
    std::optional<message> ecrire_police(zone_texte zone, const police_choisie& police);

    // The user edited an area: its whole text, as the game counts it. The
    // same text again (the area showing what the game announced) is no change.
    void changer_ref(texte ref);
    void changer_propal(texte propal);
    void changer_lettres(texte lettres);
    // An area left for another control of the window: its text cleaned up.
    void quitter_ref();
    void quitter_propal();
    // A mouse button pressed in the proposal area: the paste rule. The
    // clipboard is read through `lire_presse_papiers`, and only when the
    // press pastes.
    void presser_propal(bool bouton_droit, const std::function<texte()>& lire_presse_papiers);
    // Whether the game holds changes that "Enregistrer" has not written.
    bool modifiee() const { return modifiee_; }
    // The saved marker that "Quitter" reads: a save of this run, and no
    // change since. Nothing is saved yet at start-up.
    bool marque_enregistre() const { return marque_enregistre_; }

    // What "Enregistrer" writes: the four texts and the remaining count, and
    // the journal by one number per entry, new each time an entry comes in
    // or changes. Two of them are compared without reading the journal's
    // texts; an entry taken out and put back (an undo, then a redo) counts
    // as changed.
    struct contenu_enregistre {
        textes_partie textes;
        std::vector<std::uint64_t> journal;

        friend bool operator==(const contenu_enregistre&, const contenu_enregistre&) = default;
    };
    contenu_enregistre contenu() const;
    // Whether the game holds something else than `c`, or than the game file.
    bool differe_de(const contenu_enregistre& c) const;
    bool differe_du_fichier() const { return differe_de(dans_le_fichier_); }
    // Start-up took back a recovery copy: its texts, its count and its
    // journal are the game now, which the game file lacks.
    void reprendre_copie(partie_gardee gardee);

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
    bool fermee() const { return !ouverte_; }

    // The work of the undo stack's steps, which run them on their undo and
    // redo: a check comes into the game with its journal entry, or goes.
    void appliquer_verification(const verification_faite& v, entree_journal entree);
    entree_journal retirer_verification(const verification_faite& v);
    // The page emptied, journal included, or given back as it stood.
    void appliquer_effacement();
    void retirer_effacement(const etat_partie& avant, const vorel::journal& j);

signals:
    // One shown value changed, by an operation or an edit; read it in etat().
    void ref_change();
    void soluce_change();
    void propal_change();
    void lettres_change();
    void lettres_trouvees_change();
    void lettres_restantes_change();
    // The next player's name changed, by a check that took it or an undo
    // that gave it back.
    void joueur_suivant_change();
    // What the undo and the redo can do now, or what they would undo or
    // redo, changed.
    void annulations_changees();
    // "Enregistrer" wrote the game.
    void enregistree();
    // The game now holds, or no longer holds, changes not yet saved.
    void modifiee_changee(bool modifiee);

private:
    // The six shown values as last announced.
    struct valeurs_montrees {
        texte ref;
        texte soluce;
        texte propal;
        texte lettres;
        int lettres_trouvees = 0;
        int lettres_restantes = 0;
    };
    // Announces each shown value that moved since the last announce.
    void annoncer_valeurs();
    // After every change: compares the game with the file, empties the
    // marker and announces the state when it moved.
    void suivre_modifications();
    void marquer_modifiee();
    // An edit of an area, the same text being none.
    void changer_texte(texte etat_partie::*champ, texte nouveau);
    void suivre_journal();
    std::uint64_t nouvelle_version() { return ++derniere_version_; }

    // The next player's name set by the game itself, announced.
    void changer_joueur_suivant(texte nom);
    // A new game: no entries, nothing to undo.
    void vider_journal();
    source_journal& journal() { return *journal_; }

    // The game file and what this run knows of its journal, kept out of
    // sight of the windows.
    struct partie_ouverte;

    etat_partie etat_;
    // Open from the start to the quit.
    std::unique_ptr<partie_ouverte> ouverte_;
    source_journal* journal_;
    std::optional<message> avertissement_journal_;
    QUndoStack* pile_;
    valeurs_montrees montrees_;
    // The journal's entries by their numbers, kept as it changes.
    std::vector<std::uint64_t> versions_journal_;
    std::uint64_t derniere_version_ = 0;
    // What the file holds as far as this run knows: the game restored, then
    // each save.
    contenu_enregistre dans_le_fichier_;
    bool modifiee_ = false;
    bool marque_enregistre_ = false;
    texte joueur_suivant_;
    bool joueur_suivant_rendu_ = false;  // given back by an undo, not typed
};

}  // namespace vorel
