#pragma once

#include <functional>

#include <QObject>
#include <QPointer>

#include "core/journal.h"

class QAction;
class QMenuBar;
class QUndoStack;
class QWidget;

namespace vorel {

class fenetre_journal;
class modele_journal;

// The journal of the game's checks, their undo and redo, and the menu
// "Partie" that reaches them. The game state stays with the window; this
// only records the checks and swaps states back and forth.
class journal_partie : public QObject {
    Q_OBJECT

public:
    // `lire` takes the shown values into the game state (the user may have
    // edited them), `montrer` shows the game state in the window again.
    journal_partie(QWidget* fenetre, etat_partie& etat, std::function<void()> lire,
                   std::function<void()> montrer);
    ~journal_partie() override;

    void ajouter_menu(QMenuBar* barre);

    // A check accepted on `avant`; the game state holds its result.
    void verification_acceptee(const etat_verification& avant);
    // A new game, or a cleared page: no entries, nothing to undo.
    void nouvelle_partie();
    void restaurer(journal j);

    const journal& entrees() const;

private:
    void ouvrir_fenetre();

    QWidget* fenetre_;
    etat_partie& etat_;
    std::function<void()> lire_;
    std::function<void()> montrer_;
    modele_journal* modele_;
    QUndoStack* pile_;
    QAction* annuler_ = nullptr;
    QAction* retablir_ = nullptr;
    QPointer<fenetre_journal> fenetre_journal_;
};

}  // namespace vorel
