#include <cstdio>
#include <cstdlib>

#include <QApplication>

#include "ui/boite_message.h"
#include "ui/fenetre_principale.h"
#include "ui/polices.h"
#include "ui/traduction.h"

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    vorel::substituer_polices();
    vorel::passer_en_francais(application);

    // Ending is immediate: no close, destructor or later handler may run
    // once the user has chosen to leave. The store is already closed.
    vorel::fenetre_principale fenetre(QCoreApplication::applicationDirPath().toStdU32String(), [] {
        std::fflush(nullptr);
        std::_Exit(EXIT_SUCCESS);
    });
    if (const auto& erreur = fenetre.erreur_demarrage()) {
        vorel::montrer_message(nullptr, *erreur);
        return EXIT_FAILURE;
    }
    fenetre.show();
    return QApplication::exec();
}
