#include "traduction.h"

#include <QCoreApplication>
#include <QLocale>
#include <QTranslator>

namespace vorel {

bool passer_en_francais(QCoreApplication& application, const QString& dossier) {
    QLocale::setDefault(QLocale(QLocale::French, QLocale::France));
    auto* traducteur = new QTranslator(&application);
    if (!traducteur->load(QStringLiteral("qtbase_fr"), dossier)) {
        delete traducteur;
        return false;
    }
    QCoreApplication::installTranslator(traducteur);
    return true;
}

}  // namespace vorel
