#include "fenetre_principale.h"

#include <optional>

#include <QAction>
#include <QClipboard>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QStatusBar>

#include "apercu_forum.h"
#include "boite_message.h"
#include "core/catalogue.h"
#include "core/version.h"
#include "dialogue_ecart.h"
#include "fenetre_journal.h"
#include "jeu/conversion_texte.h"
#include "jeu/partie_en_cours.h"
#include "jeu/recuperation_partie.h"
#include "menus_principaux.h"
#include "post/message_forum.h"
#include "presse_papiers.h"
#include "tenir_dans_ecran.h"
#include "zone_proposition.h"
#include "zone_simple.h"

namespace vorel {

namespace {

// How long the status bar tells that the game was saved.
constexpr int duree_annonce_ms = 4000;

}  // namespace

void fenetre_principale::arreter() {
    if (partie_->fermee()) return;
    recuperation_->garder();
    terminer();
}

fenetre_principale::fenetre_principale(partie_en_cours* partie, recuperation_partie* recuperation,
                                       const apparence& reglages, std::function<void()> terminer,
                                       std::unique_ptr<selecteur_apparence> selecteur)
    : partie_(partie), recuperation_(recuperation), terminer_(std::move(terminer)),
      apparence_(this, partie, formulaire_, std::move(selecteur)) {
    setObjectName(QStringLiteral("Form1"));
    partie_->setParent(this);
    formulaire_ = creer_controles(*this);
    connecter(creer_menus(*this, *partie_, apparence_));
    demarrer(reglages);
    // A saved journal that could not be read is told over the shown window.
    if (const std::optional<message>& avertissement = partie_->avertissement_journal()) {
        connect(this, &fenetre_principale::premiere_image_peinte, this,
                [this, m = *avertissement] { montrer_message(this, m); }, Qt::QueuedConnection);
    }
}

// Left to Qt, the window would be deleted with the other children in the base class's own order,
// perhaps after the game whose journal it reads. If the journal was never opened the pointer is
// null and the delete does nothing.
fenetre_principale::~fenetre_principale() {
    // The journal window goes with the main window; it must not outlive the journal.
    delete fenetre_journal_;
}

const etat_partie& fenetre_principale::etat() const { return partie_->etat(); }

// Makes the dialog on the first call and returns the same one afterwards. Code that only wants to
// act on an existing dialog tests `dialogue_ecart_` instead, as action_de_pile() does, so as not
// to create it.
dialogue_ecart& fenetre_principale::dialogue_mots() {
    // Most games never meet a mismatch: the dialog is no part of start-up.
    if (!dialogue_ecart_) {
        dialogue_ecart_ = new dialogue_ecart(this);
        // Connected inside the creation branch, hence once; a connection at each call would run
        // the colouring several times for one OK.
        connect(dialogue_ecart_, &dialogue_ecart::ok_presse, this, &fenetre_principale::colorer_mot_propose);
    }
    return *dialogue_ecart_;
}

void fenetre_principale::connecter(const menus_principaux& menus) {
    const formulaire_principal& f = formulaire_;
    connect(f.zone_ref, &zone_simple::focus_quitte, partie_, &partie_en_cours::quitter_ref);
    connect(f.zone_propal, &zone_proposition::focus_quitte, partie_, &partie_en_cours::quitter_propal);
    connect(f.zone_propal, &zone_proposition::bouton_presse, partie_, [this](bool bouton_droit) {
        partie_->presser_propal(bouton_droit, [] { return depuis_qstring(QGuiApplication::clipboard()->text()); });
    });
    connect(f.bouton_initialiser, &QPushButton::clicked, this, &fenetre_principale::initialiser);
    connect(f.bouton_enregistrer, &QPushButton::clicked, this, &fenetre_principale::enregistrer);
    connect(f.bouton_copier, &QPushButton::clicked, this, &fenetre_principale::copier_message);
    connect(f.bouton_generer, &QPushButton::clicked, this, &fenetre_principale::verifier);
    connect(f.bouton_quitter, &QPushButton::clicked, this, &fenetre_principale::quitter);
    connect(f.bouton_effacer_proposition, &QPushButton::clicked, this, &fenetre_principale::effacer_proposition);

    connect(menus.effacer_donnees, &QAction::triggered, this, &fenetre_principale::effacer_donnees_page);
    connect(menus.quitter_menu, &QAction::triggered, this, [this] { presser(formulaire_.bouton_quitter); });
    connect(menus.enregistrer_touche, &QAction::triggered, this,
            [this] { presser(formulaire_.bouton_enregistrer); });
    connect(menus.version, &QAction::triggered, this, &fenetre_principale::afficher_version);
    const auto de_pile = [this](void (partie_en_cours::*operation)()) {
        return [this, operation] {
            // The dialog would show a word of a check no longer in the game, and
            // its OK would colour a word of another proposal.
            if (dialogue_ecart_) dialogue_ecart_->hide();
            (partie_->*operation)();
        };
    };
    connect(menus.annuler, &QAction::triggered, this, de_pile(&partie_en_cours::annuler));
    connect(menus.retablir, &QAction::triggered, this, de_pile(&partie_en_cours::retablir));
    connect(menus.ouvrir_journal, &QAction::triggered, this, &fenetre_principale::ouvrir_journal);
    connect(menus.apercu, &QAction::triggered, this, &fenetre_principale::montrer_apercu);

    connect(partie_, &partie_en_cours::modifiee_changee, this, &QWidget::setWindowModified);
    // A desktop logout waits on no message box of the program.
    connect(qApp, &QGuiApplication::commitDataRequest, this, [this] { fin_de_session(); }, Qt::DirectConnection);
}

// Once the restored game is shown, every edit of an area the user types in
// goes to the game, and every value it announces to its area or count. An area
// that already shows the value is left as it is: its caret and its own undo
// history stay, and the edit the game announces back stops there.
void fenetre_principale::suivre_valeurs() {
    const formulaire_principal& f = formulaire_;
    connect(f.zone_ref, &QPlainTextEdit::textChanged, partie_,
            [this] { partie_->changer_ref(lire_zone(formulaire_.zone_ref->texte_exact())); });
    connect(f.zone_propal, &zone_proposition::texte_modifie, partie_,
            [this] { partie_->changer_propal(lire_zone(formulaire_.zone_propal->texte_exact())); });
    connect(f.zone_lettres, &QPlainTextEdit::textChanged, partie_,
            [this] { partie_->changer_lettres(lire_zone(formulaire_.zone_lettres->texte_exact())); });
    const auto montrer = [this](zone_jeu* zone, texte etat_partie::*valeur) {
        return [this, zone, valeur] { zone->remplacer_texte(ecrire_zone(partie_->etat().*valeur)); };
    };
    connect(partie_, &partie_en_cours::ref_change, this, montrer(f.zone_ref, &etat_partie::ref));
    connect(partie_, &partie_en_cours::soluce_change, this, montrer(f.zone_soluce, &etat_partie::soluce));
    connect(partie_, &partie_en_cours::propal_change, this, montrer(f.zone_propal, &etat_partie::propal));
    connect(partie_, &partie_en_cours::lettres_change, this, montrer(f.zone_lettres, &etat_partie::lettres));
    connect(partie_, &partie_en_cours::lettres_trouvees_change, this,
            [this] { formulaire_.compte_trouvees->setText(QString::number(partie_->etat().lettres_trouvees)); });
    connect(partie_, &partie_en_cours::lettres_restantes_change, this,
            [this] { formulaire_.compte_restantes->setText(QString::number(partie_->etat().lettres_restantes)); });
}

void fenetre_principale::fin_de_session() { session_finissante_ = true; }

// A key of the program presses its button, focus first, as a click does.
// From another window of the program this window's area lost no focus that
// counts: it is cleaned up here, as the click's focus would have.
void fenetre_principale::presser(QPushButton* bouton) {
    if (!isActiveWindow()) {
        if (focusWidget() == formulaire_.zone_ref) partie_->quitter_ref();
        else if (focusWidget() == formulaire_.zone_propal) partie_->quitter_propal();
    }
    bouton->setFocus(Qt::ShortcutFocusReason);
    bouton->click();
}

void fenetre_principale::demarrer(const apparence& reglages) {
    // "[*]" shows, as the desktop does, whether the game holds what
    // "Enregistrer" has not written.
    setWindowTitle(vers_qstring(remplir(textes_fenetre::titre, {version_programme})) + QStringLiteral("[*]"));
    // There from the start: the message of a save moves no edge of the window.
    statusBar();
    tenir_dans_ecran(*this);
    verifier_premier_cadre(*this);
    // The saved appearance before the texts: each area lays its text out once, in its own font.
    apparence_.appliquer_apparence(reglages);
    montrer_valeurs();
    suivre_valeurs();
}

void fenetre_principale::montrer_valeurs() {
    const etat_partie& etat = partie_->etat();
    const formulaire_principal& f = formulaire_;
    f.zone_ref->remplacer_texte(ecrire_zone(etat.ref));
    f.zone_soluce->remplacer_texte(ecrire_zone(etat.soluce));
    f.zone_propal->remplacer_texte(ecrire_zone(etat.propal));
    f.zone_lettres->remplacer_texte(ecrire_zone(etat.lettres));
    f.compte_trouvees->setText(QString::number(etat.lettres_trouvees));
    f.compte_restantes->setText(QString::number(etat.lettres_restantes));
}

void fenetre_principale::initialiser() {
    if (const std::optional<message> refus = partie_->initialiser()) montrer_message(this, *refus);
}

void fenetre_principale::enregistrer() {
    if (const std::optional<message> refus = partie_->enregistrer()) {
        montrer_message(this, *refus);
        return;
    }
    statusBar()->showMessage(vers_qstring(textes_fenetre::partie_enregistree), duree_annonce_ms);
}

void fenetre_principale::copier_message() {
    copier_texte(message_forum(partie_->etat()));
}

void fenetre_principale::verifier() {
    const resultat_verification r = partie_->verifier();
    if (r.refus) montrer_message(this, *r.refus);
    if (r.ecart_trouve) dialogue_mots().montrer(partie_->etat().ecart_mots);
}

void fenetre_principale::quitter() {
    if (partie_->fermee()) return;  // already ending: a late close request changes nothing
    const decision_quitter decision = partie_->quitter();
    if (decision.suite == suite_quitter::demander && !montrer_message(this, decision.message_a_montrer)) return;
    // A signal met while the question was open has ended the program already,
    // its recovery copy kept: the message box's return is no answer.
    if (partie_->fermee()) return;
    recuperation_->partie_quittee();
    terminer();
}

void fenetre_principale::terminer() {
    partie_->fermer();
    // The event loop may still hand out a few queued clicks and keys before it returns.
    setEnabled(false);
    terminer_();
}

void fenetre_principale::effacer_proposition() {
    partie_->effacer_proposition();
    formulaire_.zone_propal->setFocus(Qt::OtherFocusReason);
}

void fenetre_principale::effacer_donnees_page() {
    partie_->effacer_page();
    formulaire_.zone_ref->setFocus(Qt::OtherFocusReason);
}

void fenetre_principale::ouvrir_journal() {
    if (!fenetre_journal_) {
        fenetre_journal_ = new fenetre_journal(this, partie_->journal_verifications());
        fenetre_journal_->montrer_joueur_suivant(partie_->joueur_suivant());
        connect(fenetre_journal_, &fenetre_journal::joueur_suivant_tape, partie_,
                &partie_en_cours::nommer_joueur_suivant);
        connect(partie_, &partie_en_cours::joueur_suivant_change, fenetre_journal_,
                [this] { fenetre_journal_->montrer_joueur_suivant(partie_->joueur_suivant()); });
    }
    fenetre_journal_->ouvrir();
}

void fenetre_principale::montrer_apercu() {
    if (!apercu_forum_) apercu_forum_ = new apercu_forum(this, textes_journal::titre_apercu_message);
    apercu_forum_->montrer(message_forum(partie_->etat()));
}

void fenetre_principale::afficher_version() {
    montrer_message(this, {icone_message::aucune, remplir(textes_fenetre::texte_version, {version_programme})});
}

void fenetre_principale::colorer_mot_propose() {
    const ecart_mots& ecart = partie_->etat().ecart_mots;
    if (ecart.mot_propose.empty()) return;
    const plage_document plage = plage_dans_document(formulaire_.zone_propal->texte_exact(),
                                                     ecart.debut_mot_propose,
                                                     static_cast<int>(ecart.mot_propose.size()));
    formulaire_.zone_propal->colorer(plage.debut, plage.fin, Qt::red);
}

void fenetre_principale::closeEvent(QCloseEvent* e) {
    e->ignore();
    // The end of the desktop session: no question that it would wait on.
    if (session_finissante_) {
        if (!partie_->fermee()) terminer();
        return;
    }
    quitter();
}

// Reports the first paint of the window, once. The flag is set before the signal, and the
// connection is queued, so the journal is read after this event is done and does not delay the
// first image.
bool fenetre_principale::event(QEvent* e) {
    if (e->type() == QEvent::Paint && !image_peinte_) {
        image_peinte_ = true;
        emit premiere_image_peinte();
    }
    return QMainWindow::event(e);
}

}  // namespace vorel
