#pragma once

#include <QWidget>

class QPushButton;
class QTableView;

namespace vorel {

class modele_journal;

// The non-modal window that lists the checks of the game and lets the game
// master name who proposed each; "Copier le bilan" puts the forum recap on
// the clipboard.
class fenetre_journal : public QWidget {
    Q_OBJECT

public:
    fenetre_journal(QWidget* parent, modele_journal* modele);

private:
    void copier_bilan();

    modele_journal* modele_;
    QTableView* table_ = nullptr;
    QPushButton* bt_copier_bilan_ = nullptr;
};

}  // namespace vorel
