// The program's start-up to its first shown window, on the base of the
// folder given as argument.
#include <QApplication>

#include "premiere_image.h"
#include "fenetre_ouverte.h"
#include "ui/polices.h"

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    vorel::substituer_polices();
    const auto fenetre = ouvrir_fenetre(argc > 1 ? argv[1] : ".");
    premiere_image fin(fenetre.get());
    fenetre->show();
    return QApplication::exec();
}
