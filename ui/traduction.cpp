/*
 * Sets the default locale and installs Qt's French catalogue, two steps that can also run apart.
 */
#include "traduction.h"

#include <QCoreApplication>
#include <QLocale>
#include <QTranslator>

namespace vorel {

bool passer_en_francais(QCoreApplication& application, const QString& dossier) {
    // The locale changes even if the translation then fails to load; the result reports only the
    // latter.
    choisir_locale_francaise();
    return traduire_qt_en_francais(application, dossier);
}

void choisir_locale_francaise() { QLocale::setDefault(QLocale(QLocale::French, QLocale::France)); }

bool traduire_qt_en_francais(QCoreApplication& application, const QString& dossier) {
    // installTranslator() does not take ownership: the application, as parent, keeps the
    // translator alive.
    auto* traducteur = new QTranslator(&application);
    if (!traducteur->load(QStringLiteral("qtbase_fr"), dossier)) {
        delete traducteur;
        return false;
    }
    QCoreApplication::installTranslator(traducteur);
    return true;
}

}  // namespace vorel
