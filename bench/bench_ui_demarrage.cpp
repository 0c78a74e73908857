// The program's start-up to its first shown window, on the base of the
// folder given as argument.
#include <QApplication>

#include "premiere_image.h"
#include "ui/fenetre_principale.h"
#include "ui/polices.h"

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    vorel::substituer_polices();
    vorel::fenetre_principale fenetre(argc > 1 ? argv[1] : ".", [] {});
    if (fenetre.erreur_demarrage()) return EXIT_FAILURE;
    premiere_image fin(&fenetre);
    fenetre.show();
    return QApplication::exec();
}
