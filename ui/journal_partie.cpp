/*
 * Ties the list of accepted checks to an undo stack and offers both through a menu. Each accepted
 * check is pushed as a command built on the game state, the model and the montrer_ callback; the
 * undo and redo actions call lire_ and then step the stack. Starting or restoring a game empties
 * the stack and replaces the entries together. The menu has to be added before the journal window
 * opens, since that window shares its two actions.
 */
#include "journal_partie.h"

#include <QAction>
#include <QDateTime>
#include <QMenu>
#include <QMenuBar>
#include <QUndoStack>

#include "conversion_texte.h"
#include "core/catalogue.h"
#include "fenetre_journal.h"
#include "modele_journal.h"
#include "verification_annulable.h"

namespace vorel {

// The game state is held by reference and must outlive this object. The model and the stack are
// its children and are deleted with it.
journal_partie::journal_partie(QWidget* fenetre, etat_partie& etat, std::function<void()> lire,
                               std::function<void()> montrer)
    : fenetre_(fenetre),
      etat_(etat),
      lire_(std::move(lire)),
      montrer_(std::move(montrer)),
      modele_(new modele_journal(this)),
      pile_(new QUndoStack(this)) {
    // A named player is part of the game: it waits for the next save.
    connect(modele_, &modele_journal::joueur_modifie, this, [this] { journal_modifie(etat_); });
}

journal_partie::~journal_partie() {
    // The window goes with the main window; it must not outlive its model.
    delete fenetre_journal_;
}

void journal_partie::ajouter_menu(QMenuBar* barre) {
    QMenu* menu = barre->addMenu(vers_qstring(textes_journal::menu_partie));
    menu->setObjectName(QStringLiteral("mnu_partie"));

    // Ctrl+Z and Ctrl+Shift+Z stay with the text boxes, for their own typing.
    annuler_ = menu->addAction(vers_qstring(textes_journal::annuler_verification));
    annuler_->setObjectName(QStringLiteral("mnu_annuler_verification"));
    annuler_->setShortcut(QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_Z));
    // The stack signals only changes, so the action starts disabled by hand to match an empty
    // stack; the connection below takes over from there.
    annuler_->setEnabled(false);
    connect(annuler_, &QAction::triggered, this, [this] {
        lire_();
        pile_->undo();
    });
    connect(pile_, &QUndoStack::canUndoChanged, annuler_, &QAction::setEnabled);

    retablir_ = menu->addAction(vers_qstring(textes_journal::retablir_verification));
    retablir_->setObjectName(QStringLiteral("mnu_retablir_verification"));
    retablir_->setShortcut(QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_Y));
    retablir_->setEnabled(false);
    connect(retablir_, &QAction::triggered, this, [this] {
        lire_();
        pile_->redo();
    });
    connect(pile_, &QUndoStack::canRedoChanged, retablir_, &QAction::setEnabled);

    QAction* ouvrir = menu->addAction(vers_qstring(textes_journal::ouvrir_journal));
    ouvrir->setObjectName(QStringLiteral("mnu_journal"));
    ouvrir->setShortcut(QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_J));
    connect(ouvrir, &QAction::triggered, this, &journal_partie::ouvrir_fenetre);
}

void journal_partie::verification_acceptee(const etat_verification& avant) {
    const texte heure = depuis_qstring(QDateTime::currentDateTime().toString(Qt::ISODate));
    // QUndoStack::push runs the command's redo at once and discards any undone commands. The new
    // entry is worked out before that, from the entries as they stood until this check.
    pile_->push(new verification_annulable(etat_, *modele_, montrer_, avant,
                                           noter_verification(modele_->entrees(), avant, etat_, heure)));
}

void journal_partie::nouvelle_partie() {
    // The commands belong to the entries about to be replaced, so they go first. Clearing also
    // disables both menu actions through the stack's signals.
    pile_->clear();
    modele_->remplacer({});
}

void journal_partie::restaurer(journal j) {
    pile_->clear();
    modele_->remplacer(std::move(j));
}

const journal& journal_partie::entrees() const { return modele_->entrees(); }

void journal_partie::ouvrir_fenetre() {
    // The QPointer turns null if the window is destroyed, so the next call makes a new one;
    // otherwise the same window comes back.
    if (!fenetre_journal_) {
        fenetre_journal_ = new fenetre_journal(fenetre_, modele_);
        // The undo and redo keys work from the journal window as well.
        fenetre_journal_->addAction(annuler_);
        fenetre_journal_->addAction(retablir_);
    }
    fenetre_journal_->show();
    fenetre_journal_->raise();
    fenetre_journal_->activateWindow();
}

}  // namespace vorel
