#pragma once

#include <QDialog>

#include "core/etat_partie.h"

class QLabel;

namespace vorel {

// The mismatch dialog: the found word, the proposed word and the word's
// number. It does not block the main window.
class dialogue_ecart : public QDialog {
    Q_OBJECT

public:
    explicit dialogue_ecart(QWidget* parent);

    // Opens the dialog with the texts of `ecart`, or refreshes it when open.
    void montrer(const ecart_mots& ecart);

signals:
    // OK was pressed and the dialog closed; the close button does not emit it.
    void ok_presse();

private:
    QLabel* mot_trouve_;
    QLabel* mot_propose_;
    QLabel* numero_mot_;
};

}  // namespace vorel
