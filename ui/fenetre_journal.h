#pragma once

#include <optional>

#include <QMargins>
#include <QRect>
#include <QWidget>

#include "core/texte.h"

class QLineEdit;
class QStringListModel;
class QPushButton;
class QTableView;

namespace vorel {

class apercu_forum;
class courbe_restantes;
class source_journal;

// The non-modal window that lists the checks of the game and lets the game
// master name who proposed each, and who proposes next; a chart shows the
// letters still hidden after each check; "Copier le bilan" puts the forum
// recap on the clipboard, and its preview shows it as the forum will.
class fenetre_journal : public QWidget {
    Q_OBJECT

public:
    fenetre_journal(QWidget* parent, source_journal* source);
    ~fenetre_journal() override;

    // Shows the window, without taking the keyboard from the window in
    // use: where and as large as it was left, in this run or the last one,
    // when a screen still holds it there; otherwise beside its main window,
    // covering none of the controls the game is played with.
    void ouvrir();

    // The game's next player, shown in the field that names them.
    void montrer_joueur_suivant(const texte& nom);

signals:
    // The game master typed the name of the next check's player.
    void joueur_suivant_tape(const texte& nom);

public:
protected:
    bool eventFilter(QObject* objet, QEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void hideEvent(QHideEvent* e) override;

private:
    void placer();
    QMargins bords_principale() const;
    std::optional<QRect> place_gardee() const;
    void garder_place();
    void copier_bilan();
    void montrer_bilan();

    source_journal* source_;
    QLineEdit* joueur_suivant_ = nullptr;
    QTableView* table_ = nullptr;
    courbe_restantes* courbe_ = nullptr;
    QPushButton* bouton_apercu_bilan_ = nullptr;
    QPushButton* bouton_copier_bilan_ = nullptr;
    apercu_forum* apercu_bilan_ = nullptr;
    QStringListModel* noms_connus_ = nullptr;
    bool noms_a_jour_ = false;
    std::optional<QRect> laissee_;  // where the user left it, frame excluded
};

}  // namespace vorel
