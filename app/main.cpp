#include <cstdlib>

#include <QApplication>

#include "app/bureau.h"
#include "app/fichier_partie.h"
#include "app/ligne_commande.h"
#include "core/catalogue.h"
#include "ui/boite_message.h"
#include "ui/conversion_texte.h"
#include "ui/fenetre_principale.h"
#include "ui/polices.h"
#include "ui/traduction.h"

int main(int argc, char* argv[]) {
    if (const auto code_sortie = vorel::traiter_ligne_commande(argc, argv)) return *code_sortie;
    QApplication application(argc, argv);
    // Names the user's data folder, whatever the program file is called.
    QCoreApplication::setApplicationName(vorel::vers_qstring(vorel::nom_programme));
    vorel::presenter_au_bureau();
    vorel::substituer_polices();
    vorel::passer_en_francais(application);

    const auto fichier = vorel::fichier_partie();
    if (const auto* erreur = std::get_if<vorel::message>(&fichier)) {
        vorel::montrer_message(nullptr, *erreur);
        return EXIT_FAILURE;
    }
    // The store is already closed when the window ends the program. Leaving
    // through the event loop lets QApplication go as Qt means it to: under X11
    // it hands the copied forum post to the desktop's clipboard manager.
    auto ouverte = vorel::fenetre_principale::ouvrir(std::get<std::filesystem::path>(fichier).parent_path(),
                                                     [] { QCoreApplication::exit(EXIT_SUCCESS); });
    if (const auto* erreur = std::get_if<vorel::message>(&ouverte)) {
        vorel::montrer_message(nullptr, *erreur);
        return EXIT_FAILURE;
    }
    const auto& fenetre = std::get<std::unique_ptr<vorel::fenetre_principale>>(ouverte);
    fenetre->show();
    return QApplication::exec();
}
