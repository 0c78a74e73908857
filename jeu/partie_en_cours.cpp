#include "partie_en_cours.h"

#include <QDateTime>
#include <QUndoStack>

#include "conversion_texte.h"
#include "core/catalogue.h"
#include "core/effacer_page.h"
#include "core/initialiser_partie.h"
#include "core/memoire_liberee.h"
#include "core/nettoyer_reference.h"
#include "core/nom_joueur.h"
#include "core/proposition.h"
#include "core/refus_enregistrer.h"
#include "core/verification_faite.h"
#include "messages_base.h"
#include "source_journal.h"
#include "store/base_partie.h"
#include "store/copie_recuperation.h"
#include "store/ecrire_apparence.h"
#include "store/enregistrer_partie.h"
#include "store/journal_base.h"

namespace vorel {

struct partie_en_cours::partie_ouverte {
    base_partie base;
    // The file's journal as last read or written, for the next save.
    journal_en_fichier journal;
};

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
      ouverte_(new partie_ouverte{std::move(base), std::move(journal_restaure.fichier)}),
      journal_(new source_journal(this)),
      avertissement_journal_(message_journal_lu(journal_restaure)),
      pile_(new QUndoStack(this)) {
    journal_->restaurer(std::move(journal_restaure.entrees));
    connect(journal_, &source_journal::joueur_saisi, this, &partie_en_cours::nommer_joueur);
    versions_journal_.resize(journal_->entrees().size());
    for (std::uint64_t& v : versions_journal_) v = nouvelle_version();
    suivre_journal();
    connect(pile_, &QUndoStack::indexChanged, this, &partie_en_cours::suivre_modifications);
    // Pushing, undoing, redoing and clearing each move the index.
    connect(pile_, &QUndoStack::indexChanged, this, &partie_en_cours::annulations_changees);
    dans_le_fichier_ = contenu();
    montrees_ = {etat_.ref, etat_.soluce, etat_.propal, etat_.lettres, etat_.lettres_trouvees,
                 etat_.lettres_restantes};
}

void partie_en_cours::suivre_journal() {
    // Whatever changes the journal changes what a save writes: the game no
    // longer counts as saved, even when the entries come back as they were.
    connect(journal_, &QAbstractItemModel::rowsInserted, this, [this](const QModelIndex&, int premier, int dernier) {
        std::vector<std::uint64_t> nouvelles;
        for (int i = premier; i <= dernier; ++i) nouvelles.push_back(nouvelle_version());
        versions_journal_.insert(versions_journal_.begin() + premier, nouvelles.begin(), nouvelles.end());
        marquer_modifiee();
    });
    connect(journal_, &QAbstractItemModel::rowsRemoved, this, [this](const QModelIndex&, int premier, int dernier) {
        versions_journal_.erase(versions_journal_.begin() + premier, versions_journal_.begin() + dernier + 1);
        marquer_modifiee();
    });
    connect(journal_, &QAbstractItemModel::dataChanged, this, [this](const QModelIndex& haut, const QModelIndex& bas) {
        for (int i = haut.row(); i <= bas.row(); ++i)
            versions_journal_[static_cast<std::size_t>(i)] = nouvelle_version();
        marquer_modifiee();
    });
    connect(journal_, &QAbstractItemModel::modelReset, this, [this] {
        versions_journal_.resize(journal_->entrees().size());
        for (std::uint64_t& v : versions_journal_) v = nouvelle_version();
        marquer_modifiee();
    });
}

partie_en_cours::~partie_en_cours() {
    // The commands refer to the journal: they go first. The stack's last
    // signals would reach a window already half gone.
    pile_->disconnect();
    delete pile_;
}

void partie_en_cours::changer_texte(texte etat_partie::*champ, texte nouveau) {
    if (etat_.*champ == nouveau) return;
    etat_.*champ = std::move(nouveau);
    marquer_modifiee();
    annoncer_valeurs();
}

void partie_en_cours::changer_ref(texte ref) { changer_texte(&etat_partie::ref, std::move(ref)); }

// Every change of the proposal empties the marker (marquer_modifiee).
void partie_en_cours::changer_propal(texte propal) { changer_texte(&etat_partie::propal, std::move(propal)); }

void partie_en_cours::changer_lettres(texte lettres) { changer_texte(&etat_partie::lettres, std::move(lettres)); }

void partie_en_cours::quitter_ref() { changer_ref(nettoyer_reference(etat_.ref)); }

void partie_en_cours::quitter_propal() { changer_propal(normaliser_proposition(etat_.propal)); }

void partie_en_cours::presser_propal(bool bouton_droit, const std::function<texte()>& lire_presse_papiers) {
    changer_propal(coller_proposition(etat_.propal, bouton_droit, lire_presse_papiers));
}

void partie_en_cours::annoncer_valeurs() {
    // Each value is noted before its signal: a slot that edits the game
    // again sees the announce made.
    const auto annoncer = [this]<typename T>(T valeurs_montrees::*montree, const T& valeur,
                                             void (partie_en_cours::*signal)()) {
        if (montrees_.*montree == valeur) return;
        montrees_.*montree = valeur;
        emit(this->*signal)();
    };
    annoncer(&valeurs_montrees::ref, etat_.ref, &partie_en_cours::ref_change);
    annoncer(&valeurs_montrees::soluce, etat_.soluce, &partie_en_cours::soluce_change);
    annoncer(&valeurs_montrees::propal, etat_.propal, &partie_en_cours::propal_change);
    annoncer(&valeurs_montrees::lettres, etat_.lettres, &partie_en_cours::lettres_change);
    annoncer(&valeurs_montrees::lettres_trouvees, etat_.lettres_trouvees, &partie_en_cours::lettres_trouvees_change);
    annoncer(&valeurs_montrees::lettres_restantes, etat_.lettres_restantes,
             &partie_en_cours::lettres_restantes_change);
}

std::optional<message> partie_en_cours::initialiser() {
    std::optional<message> refus = initialiser_partie(etat_);
    if (!refus) vider_journal();
    suivre_modifications();
    annoncer_valeurs();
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
    annoncer_valeurs();
    return jouee.resultat;
}

void partie_en_cours::appliquer_verification(const verification_faite& v, entree_journal entree) {
    if (joueur_suivant_rendu_) changer_joueur_suivant({});
    journal().ajouter(std::move(entree));
    retablir_verification(etat_, v);
    annoncer_valeurs();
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
    annoncer_valeurs();
    return entree;
}

void partie_en_cours::effacer_proposition() {
    remplacer_proposition(etat_, {});
    suivre_modifications();
    annoncer_valeurs();
}

void partie_en_cours::effacer_page() {
    pile_->push(new commande_effacement(*this, etat_, journal().entrees()));
    suivre_modifications();
}

void partie_en_cours::appliquer_effacement() {
    vorel::effacer_page(etat_);
    journal_->remplacer({});
    annoncer_valeurs();
}

void partie_en_cours::retirer_effacement(const etat_partie& avant, const vorel::journal& j) {
    etat_.ref = avant.ref;
    etat_.soluce = avant.soluce;
    remplacer_proposition(etat_, avant.propal);
    etat_.lettres = avant.lettres;
    etat_.lettres_restantes = avant.lettres_restantes;
    journal_->remplacer(j);
    annoncer_valeurs();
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
    journal().nommer(rang, nom_joueur(nom));
}

std::optional<message> partie_en_cours::enregistrer() {
    std::optional<message> refus = refus_enregistrer(etat_);
    if (refus) return refus;
    if (const auto erreur = enregistrer_partie(ouverte_->base, etat_, journal_->entrees(), journal_->changements(),
                                               ouverte_->journal)) {
        refus = message_enregistrement(*erreur);
        // What the file holds is no longer sure: nothing counts as saved.
        marquer_modifiee();
        return refus;
    }
    journal_->enregistre();
    marque_enregistre_ = true;
    dans_le_fichier_ = contenu();
    if (modifiee_) {
        modifiee_ = false;
        emit modifiee_changee(false);
    }
    emit enregistree();
    return refus;
}

std::optional<message> partie_en_cours::ecrire_couleur(zone_texte zone, genre_couleur genre,
                                                       couleur_colorref couleur) {
    if (const auto refus = vorel::ecrire_couleur(ouverte_->base, zone, genre, couleur)) return message_reglage(*refus);
    return std::nullopt;
}

std::optional<message> partie_en_cours::ecrire_police(zone_texte zone, const police_choisie& police) {
    if (const auto refus = vorel::ecrire_police(ouverte_->base, zone, police)) return message_reglage(*refus);
    return std::nullopt;
}

decision_quitter partie_en_cours::quitter() const { return quitter_programme(etat_, marque_enregistre_); }

void partie_en_cours::fermer() { ouverte_.reset(); }

const std::filesystem::path& partie_en_cours::fichier() const { return ouverte_->base.fichier(); }

void partie_en_cours::reprendre_copie(partie_gardee gardee) {
    textes_partie& t = gardee.textes;
    etat_.ref = std::move(t.ref);
    etat_.soluce = std::move(t.soluce);
    etat_.propal = std::move(t.propal);
    etat_.lettres = std::move(t.lettres);
    etat_.lettres_restantes = t.lettres_restantes;
    prendre_instantane(etat_);
    // Not the file's: the next save writes it whole.
    journal_->remplacer(std::move(gardee.journal));
    marquer_modifiee();
    annoncer_valeurs();
}

void partie_en_cours::vider_journal() {
    pile_->clear();
    // The saved one is no longer the game's: the next save replaces it.
    journal_->remplacer({});
    // A long game's journal and undo stack are gone: the system has them back.
    rendre_memoire_liberee();
}

partie_en_cours::contenu_enregistre partie_en_cours::contenu() const {
    return {textes_de(etat_), versions_journal_};
}

bool partie_en_cours::differe_de(const contenu_enregistre& c) const {
    return c.journal != versions_journal_ || c.textes != textes_de(etat_);
}

void partie_en_cours::suivre_modifications() {
    if (!modifiee_ && differe_du_fichier()) marquer_modifiee();
}

void partie_en_cours::marquer_modifiee() {
    marque_enregistre_ = false;
    if (modifiee_) return;
    modifiee_ = true;
    emit modifiee_changee(true);
}

}  // namespace vorel
