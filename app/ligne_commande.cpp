#include "ligne_commande.h"

#include <QCommandLineParser>
#include <QCoreApplication>

#include <cstdio>
#include <cstdlib>

#include "core/catalogue.h"
#include "core/etat_partie.h"
#include "ui/conversion_texte.h"
#include "ui/traduction.h"

namespace vorel {

namespace {

void ecrire(std::FILE* flux, const QString& texte) {
    std::fputs(texte.toUtf8().constData(), flux);
    std::fflush(flux);
}

// The first error of the command line, empty when there is none.
QString erreur_ligne(const QCommandLineParser& analyseur, bool lue) {
    if (!lue) {
        const QStringList inconnues = analyseur.unknownOptionNames();
        if (inconnues.isEmpty()) return analyseur.errorText();
        const QString& nom = inconnues.front();
        return vers_qstring(textes_ligne_commande::option_inconnue)
            .arg((nom.size() == 1 ? QStringLiteral("-") : QStringLiteral("--")) + nom);
    }
    if (!analyseur.positionalArguments().isEmpty())
        return vers_qstring(textes_ligne_commande::argument_inattendu).arg(analyseur.positionalArguments().front());
    return {};
}

}  // namespace

std::optional<int> traiter_ligne_commande(int argc, char* argv[]) {
    if (argc <= 1) return std::nullopt;

    // A core application only: no display is opened for these answers.
    QCoreApplication application(argc, argv);
    QCoreApplication::setApplicationName(vers_qstring(nom_programme));
    QCoreApplication::setApplicationVersion(vers_qstring(version_programme));
    // Qt's own words of the help ("Utilisation", "Options") in French.
    passer_en_francais(application);

    QCommandLineParser analyseur;
    analyseur.setApplicationDescription(vers_qstring(textes_ligne_commande::description));
    const QCommandLineOption aide({QStringLiteral("h"), QStringLiteral("help")},
                                  vers_qstring(textes_ligne_commande::aide));
    const QCommandLineOption version({QStringLiteral("v"), QStringLiteral("version")},
                                     vers_qstring(textes_ligne_commande::version));
    analyseur.addOption(aide);
    analyseur.addOption(version);

    const bool lue = analyseur.parse(QCoreApplication::arguments());
    if (const QString erreur = erreur_ligne(analyseur, lue); !erreur.isEmpty()) {
        ecrire(stderr, erreur + QStringLiteral("\n\n") + analyseur.helpText());
        return EXIT_FAILURE;
    }
    if (analyseur.isSet(aide)) {
        ecrire(stdout, analyseur.helpText());
        return EXIT_SUCCESS;
    }
    if (analyseur.isSet(version)) {
        ecrire(stdout, QCoreApplication::applicationName() + QLatin1Char(' ') +
                           QCoreApplication::applicationVersion() + QLatin1Char('\n'));
        return EXIT_SUCCESS;
    }
    return std::nullopt;
}

}  // namespace vorel
