#include <cstdlib>

#include <QApplication>

#include "app/arret_systeme.h"
#include "app/bureau.h"
#include "app/fichier_partie.h"
#include "app/ligne_commande.h"
#include "app/systeme_programme.h"
#include "core/catalogue.h"
#include "jeu/messages_base.h"
#include "ui/boite_message.h"
#include "jeu/conversion_texte.h"
#include "app/ouvrir_partie.h"
#include "ui/fenetre_principale.h"
#include "jeu/polices.h"
#include "ui/traduction.h"

int main(int argc, char* argv[]) {
    if (const auto code_sortie = vorel::traiter_ligne_commande(argc, argv)) return *code_sortie;
    QApplication application(argc, argv);
    // Names the user's data folder, whatever the program file is called.
    QCoreApplication::setApplicationName(vorel::vers_qstring(vorel::nom_programme));
    vorel::presenter_au_bureau();
    if (vorel::systeme::polices_a_substituer()) vorel::substituer_polices();
    vorel::choisir_locale_francaise();
    // A start that fails says so in a message box of Qt's, in French.
    const auto echouer = [&application](const vorel::message& erreur) {
        vorel::traduire_qt_en_francais(application);
        vorel::montrer_message(nullptr, erreur);
        return EXIT_FAILURE;
    };

    const auto fichier = vorel::fichier_partie();
    if (const auto* refus = std::get_if<vorel::refus_emplacement>(&fichier))
        return echouer(vorel::message_emplacement(*refus));
    // The store is already closed when the window ends the program. Leaving
    // through the event loop lets QApplication go as Qt means it to: under X11
    // it hands the copied forum post to the desktop's clipboard manager.
    const auto& trouve = std::get<vorel::fichier_trouve>(fichier);
    auto ouverte = vorel::ouvrir_partie(trouve.fichier.parent_path(),
                                                     [] { QCoreApplication::exit(EXIT_SUCCESS); });
    if (const auto* erreur = std::get_if<vorel::message>(&ouverte)) return echouer(*erreur);
    // Which game opens, and why it cannot be saved, told before it is
    // played. Its one button reads "OK" in either language.
    if (const auto avis = vorel::message_avis(trouve)) vorel::montrer_message(nullptr, *avis);
    const auto& fenetre = std::get<std::unique_ptr<vorel::fenetre_principale>>(ouverte);
    // Qt's words show only in what the user opens from the window (message
    // boxes, context menus, pickers), none of them in its first frame: the
    // translation is read once that frame is out, and the icon's large sizes
    // are given then.
    QObject::connect(fenetre.get(), &vorel::fenetre_principale::premiere_image_peinte, &application,
                     [&application] {
                         vorel::traduire_qt_en_francais(application);
                         vorel::presenter_icone_entiere();
                     },
                     Qt::QueuedConnection);
    // The system's requests to end (the terminal closed, a logout) end it as
    // "Quitter" would, with no question: what is not saved is kept aside.
    vorel::arret_systeme arret(nullptr);
    QObject::connect(&arret, &vorel::arret_systeme::arret_demande, fenetre.get(), [&fenetre](int code_sortie) {
        fenetre->arreter();
        QCoreApplication::exit(code_sortie);
    });
    fenetre->show();
    return QApplication::exec();
}
