#include "partie_en_cours.h"

#include <QDateTime>
#include <QUndoStack>

#include "conversion_texte.h"
#include "core/effacer_page.h"
#include "core/initialiser_partie.h"
#include "core/memoire_liberee.h"
#include "core/nom_joueur.h"
#include "core/proposition.h"
#include "core/verification_faite.h"
#include "modele_journal.h"
#include "store/enregistrer_partie.h"
#include "store/journal_base.h"

namespace vorel {

// One accepted check on the undo stack: its record and its journal entry,
// which lives in the journal while the check is in the game.
class commande_verification : public QUndoCommand {
public:
    commande_verification(partie_en_cours& partie, verification_faite v, entree_journal entree)
        : partie_(partie), verification_(std::move(v)), entree_(std::move(entree)) {}

    void undo() override {
        entree_ = partie_.journal().retirer_derniere();
        defaire_verification(partie_.etat_, verification_);
        // Its player comes back with the proposal, for the corrected check,
        // unless the game master has typed another name since.
        if (partie_.joueur_suivant_.empty() || partie_.joueur_suivant_rendu_) {
            partie_.changer_joueur_suivant(entree_.joueur);
            partie_.joueur_suivant_rendu_ = true;
        }
        emit partie_.partie_changee();
    }

    void redo() override {
        if (!poussee_ && partie_.joueur_suivant_rendu_) partie_.changer_joueur_suivant({});
        partie_.journal().ajouter(std::move(entree_));
        if (poussee_) {
            poussee_ = false;  // pushing runs redo(): the check is already in the game
            return;
        }
        refaire_verification(partie_.etat_, verification_);
        emit partie_.partie_changee();
    }

private:
    partie_en_cours& partie_;
    verification_faite verification_;
    entree_journal entree_;
    bool poussee_ = true;
};

partie_en_cours::partie_en_cours(etat_partie etat, base_partie base, journal_lu journal_restaure, QObject* parent)
    : QObject(parent),
      etat_(std::move(etat)),
      base_(std::move(base)),
      journal_(new modele_journal(this)),
      journal_en_fichier_(std::move(journal_restaure.fichier)),
      avertissement_journal_(std::move(journal_restaure.avertissement)),
      pile_(new QUndoStack(this)) {
    journal_->restaurer(std::move(journal_restaure.entrees));
    connect(journal_, &modele_journal::joueur_saisi, this, &partie_en_cours::nommer_joueur);
}

partie_en_cours::~partie_en_cours() {
    // The commands refer to the journal: they go first.
    delete pile_;
}

void partie_en_cours::lire(texte ref, texte propal, texte lettres) {
    etat_.ref = std::move(ref);
    etat_.propal = std::move(propal);
    etat_.lettres = std::move(lettres);
}

void partie_en_cours::proposition_tapee() { partie_modifiee(etat_); }

std::optional<message> partie_en_cours::initialiser() {
    std::optional<message> refus = initialiser_partie(etat_);
    if (!refus) vider_journal();
    emit partie_changee();
    return refus;
}

resultat_verification partie_en_cours::verifier() {
    verification_jouee jouee = jouer_verification(etat_);
    emit partie_changee();
    if (jouee.faite) {
        const texte heure = depuis_qstring(QDateTime::currentDateTime().toString(Qt::ISODate));
        entree_journal entree = noter_verification(journal().entrees(), *jouee.faite, heure);
        entree.joueur = nom_joueur(joueur_suivant_);
        pile_->push(new commande_verification(*this, std::move(*jouee.faite), std::move(entree)));
        // The next post is another player's: a name left would go to the wrong one.
        changer_joueur_suivant({});
    }
    return jouee.resultat;
}

void partie_en_cours::effacer_proposition() {
    remplacer_proposition(etat_, {});
    emit partie_changee();
}

void partie_en_cours::effacer_page() {
    vorel::effacer_page(etat_);
    vider_journal();
    emit partie_changee();
}

void partie_en_cours::annuler() { pile_->undo(); }

void partie_en_cours::retablir() { pile_->redo(); }

void partie_en_cours::nommer_joueur_suivant(texte nom) {
    joueur_suivant_ = std::move(nom);
    joueur_suivant_rendu_ = false;
}

void partie_en_cours::changer_joueur_suivant(texte nom) {
    joueur_suivant_ = std::move(nom);
    joueur_suivant_rendu_ = false;
    emit joueur_suivant_change();
}

void partie_en_cours::nommer_joueur(int rang, texte nom) {
    if (journal().nommer(rang, nom_joueur(nom))) partie_modifiee(etat_);
}

std::optional<message> partie_en_cours::enregistrer() {
    auto refus = enregistrer_partie(*base_, etat_, journal_->entrees(), journal_->changements(), journal_en_fichier_);
    if (!refus) journal_->enregistre();
    return refus;
}

decision_quitter partie_en_cours::quitter() const { return quitter_programme(etat_); }

void partie_en_cours::fermer() { base_.reset(); }

void partie_en_cours::vider_journal() {
    pile_->clear();
    // The saved one is no longer the game's: the next save replaces it.
    journal_->remplacer({});
    // A long game's journal and undo stack are gone: the system has them back.
    rendre_memoire_liberee();
}

}  // namespace vorel
