#include "partie_en_cours.h"

#include <QDateTime>
#include <QUndoStack>

#include "conversion_texte.h"
#include "core/catalogue.h"
#include "core/effacer_page.h"
#include "core/initialiser_partie.h"
#include "core/memoire_liberee.h"
#include "core/nom_joueur.h"
#include "core/proposition.h"
#include "core/refus_enregistrer.h"
#include "core/verification_faite.h"
#include "messages_base.h"
#include "source_journal.h"
#include "store/ecrire_apparence.h"
#include "store/enregistrer_partie.h"
#include "store/journal_base.h"

namespace vorel {

// One accepted check on the undo stack: its record and its journal entry,
// which lives in the journal while the check is in the game.
class commande_verification : public QUndoCommand {
public:
    commande_verification(partie_en_cours& partie, verification_faite v, entree_journal entree)
        : partie_(partie), verification_(std::move(v)), entree_(std::move(entree)) {}

    void undo() override { entree_ = partie_.retirer_verification(verification_); }
    void redo() override { partie_.appliquer_verification(verification_, std::move(entree_)); }

private:
    partie_en_cours& partie_;
    verification_faite verification_;
    entree_journal entree_;
};

// "Effacer les données de la page" on the undo stack: the page it emptied,
// journal included, comes back with the undo.
class commande_effacement : public QUndoCommand {
public:
    commande_effacement(partie_en_cours& partie, etat_partie avant, journal journal_avant)
        : partie_(partie), avant_(std::move(avant)), journal_avant_(std::move(journal_avant)) {}

    void undo() override { partie_.retirer_effacement(avant_, journal_avant_); }
    void redo() override { partie_.appliquer_effacement(); }

private:
    partie_en_cours& partie_;
    etat_partie avant_;
    journal journal_avant_;
};

partie_en_cours::partie_en_cours(etat_partie etat, base_partie base, journal_lu journal_restaure, QObject* parent)
    : QObject(parent),
      etat_(std::move(etat)),
      base_(std::move(base)),
      journal_(new source_journal(this)),
      journal_en_fichier_(std::move(journal_restaure.fichier)),
      avertissement_journal_(message_journal_lu(journal_restaure)),
      pile_(new QUndoStack(this)) {
    journal_->restaurer(std::move(journal_restaure.entrees));
    connect(journal_, &source_journal::joueur_saisi, this, &partie_en_cours::nommer_joueur);
    // Whatever changes the journal changes what a save writes.
    const auto journal_change = [this] {
        ++version_journal_;
        suivre_modifications();
    };
    connect(journal_, &QAbstractItemModel::rowsInserted, this, journal_change);
    connect(journal_, &QAbstractItemModel::rowsRemoved, this, journal_change);
    connect(journal_, &QAbstractItemModel::modelReset, this, journal_change);
    connect(journal_, &QAbstractItemModel::dataChanged, this, journal_change);
    connect(pile_, &QUndoStack::indexChanged, this, &partie_en_cours::suivre_modifications);
    // Pushing, undoing, redoing and clearing each move the index.
    connect(pile_, &QUndoStack::indexChanged, this, &partie_en_cours::annulations_changees);
    dans_le_fichier_ = ecrit();
    marque_vue_ = etat_.marque_enregistre;
}

partie_en_cours::~partie_en_cours() {
    // The commands refer to the journal: they go first. The stack's last
    // signals would reach a window already half gone.
    pile_->disconnect();
    delete pile_;
}

void partie_en_cours::lire(texte ref, texte propal, texte lettres) {
    etat_.ref = std::move(ref);
    etat_.propal = std::move(propal);
    etat_.lettres = std::move(lettres);
    suivre_modifications();
}

void partie_en_cours::proposition_tapee() {
    partie_modifiee(etat_);
    marquer_modifiee();
}

void partie_en_cours::zone_tapee() { marquer_modifiee(); }

std::optional<message> partie_en_cours::initialiser() {
    std::optional<message> refus = initialiser_partie(etat_);
    if (!refus) vider_journal();
    suivre_modifications();
    emit partie_changee();
    return refus;
}

resultat_verification partie_en_cours::verifier() {
    verification_jouee jouee = jouer_verification(etat_);
    if (jouee.faite) {
        // Pushing runs the redo, which sets again the values the check left
        // and enters it in the journal.
        const texte heure = depuis_qstring(QDateTime::currentDateTime().toString(Qt::ISODate));
        entree_journal entree = noter_verification(journal().entrees(), *jouee.faite, heure);
        entree.joueur = nom_joueur(joueur_suivant_);
        pile_->push(new commande_verification(*this, std::move(*jouee.faite), std::move(entree)));
        // The next post is another player's: a name left would go to the wrong one.
        changer_joueur_suivant({});
    }
    suivre_modifications();
    emit partie_changee();
    return jouee.resultat;
}

void partie_en_cours::appliquer_verification(const verification_faite& v, entree_journal entree) {
    if (joueur_suivant_rendu_) changer_joueur_suivant({});
    journal().ajouter(std::move(entree));
    retablir_verification(etat_, v);
    emit partie_changee();
}

entree_journal partie_en_cours::retirer_verification(const verification_faite& v) {
    entree_journal entree = journal().retirer_derniere();
    annuler_verification(etat_, v);
    // Its player comes back with the proposal, for the corrected check,
    // unless the game master has typed another name since.
    if (joueur_suivant_.empty() || joueur_suivant_rendu_) {
        changer_joueur_suivant(entree.joueur);
        joueur_suivant_rendu_ = true;
    }
    emit partie_changee();
    return entree;
}

void partie_en_cours::effacer_proposition() {
    remplacer_proposition(etat_, {});
    suivre_modifications();
    emit partie_changee();
}

void partie_en_cours::effacer_page() {
    pile_->push(new commande_effacement(*this, etat_, journal().entrees()));
    suivre_modifications();
}

void partie_en_cours::appliquer_effacement() {
    vorel::effacer_page(etat_);
    journal_->remplacer({});
    emit partie_changee();
}

void partie_en_cours::retirer_effacement(const etat_partie& avant, const vorel::journal& j) {
    etat_.ref = avant.ref;
    etat_.soluce = avant.soluce;
    remplacer_proposition(etat_, avant.propal);
    etat_.lettres = avant.lettres;
    etat_.lettres_restantes = avant.lettres_restantes;
    journal_->remplacer(j);
    emit partie_changee();
}

void partie_en_cours::annuler() {
    pile_->undo();
    suivre_modifications();
}

void partie_en_cours::retablir() {
    pile_->redo();
    suivre_modifications();
}

namespace {

bool est_effacement(const QUndoCommand* commande) {
    return dynamic_cast<const commande_effacement*>(commande) != nullptr;
}

}  // namespace

bool partie_en_cours::annulable() const { return pile_->canUndo(); }

bool partie_en_cours::retablissable() const { return pile_->canRedo(); }

const char32_t* partie_en_cours::libelle_annuler() const {
    return est_effacement(pile_->command(pile_->index() - 1)) ? textes_journal::annuler_effacement
                                                                : textes_journal::annuler_verification;
}

const char32_t* partie_en_cours::libelle_retablir() const {
    return est_effacement(pile_->command(pile_->index())) ? textes_journal::retablir_effacement
                                                            : textes_journal::retablir_verification;
}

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
    std::optional<message> refus = refus_enregistrer(etat_);
    if (refus) return refus;
    if (const auto erreur =
            enregistrer_partie(*base_, etat_, journal_->entrees(), journal_->changements(), journal_en_fichier_)) {
        refus = message_enregistrement(*erreur);
        // What the file holds is no longer sure: nothing counts as saved.
        partie_modifiee(etat_);
        marquer_modifiee();
        return refus;
    }
    journal_->enregistre();
    dans_le_fichier_ = ecrit();
    marque_vue_ = etat_.marque_enregistre;
    if (modifiee_) {
        modifiee_ = false;
        emit modifiee_changee(false);
    }
    return refus;
}

std::optional<message> partie_en_cours::ecrire_couleur(zone_texte zone, genre_couleur genre,
                                                       couleur_colorref couleur) {
    if (const auto refus = vorel::ecrire_couleur(*base_, zone, genre, couleur)) return message_reglage(*refus);
    return std::nullopt;
}

std::optional<message> partie_en_cours::ecrire_police(zone_texte zone, const police_choisie& police) {
    if (const auto refus = vorel::ecrire_police(*base_, zone, police)) return message_reglage(*refus);
    return std::nullopt;
}

decision_quitter partie_en_cours::quitter() const { return quitter_programme(etat_); }

void partie_en_cours::fermer() { base_.reset(); }

void partie_en_cours::reprendre_journal(vorel::journal j) {
    // Not the file's: the next save writes it whole.
    journal_->remplacer(std::move(j));
}

void partie_en_cours::vider_journal() {
    pile_->clear();
    // The saved one is no longer the game's: the next save replaces it.
    journal_->remplacer({});
    // A long game's journal and undo stack are gone: the system has them back.
    rendre_memoire_liberee();
}

partie_en_cours::ecrit_par_enregistrer partie_en_cours::ecrit() const {
    return {etat_.ref, etat_.soluce, etat_.propal, etat_.lettres, etat_.lettres_restantes, version_journal_};
}

void partie_en_cours::suivre_modifications() {
    // A marker that the game's own rules emptied (a change of the proposal,
    // a check undone) is a change as well.
    const bool marque_perdue = marque_vue_ && !etat_.marque_enregistre;
    if (!modifiee_ && (marque_perdue || ecrit() != dans_le_fichier_)) marquer_modifiee();
    marque_vue_ = etat_.marque_enregistre;
}

void partie_en_cours::marquer_modifiee() {
    partie_modifiee(etat_);
    marque_vue_ = false;
    if (modifiee_) return;
    modifiee_ = true;
    emit modifiee_changee(true);
}

}  // namespace vorel
