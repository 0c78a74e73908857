#include "ligne_commande.h"

#include <QApplication>
#include <QCommandLineParser>

#include <cstdio>
#include <cstdlib>
#include <string_view>
#include <vector>

#include "app/systeme_programme.h"
#include "core/catalogue.h"
#include "core/version.h"
#include "jeu/conversion_texte.h"
#include "ui/traduction.h"

namespace vorel {

namespace {

void ecrire(std::FILE* flux, const QString& texte) {
    std::fputs(texte.toUtf8().constData(), flux);
    std::fflush(flux);
}

// A display, or a platform that needs none, was chosen: by the environment
// or by Qt's options. Without one, the window's application cannot start.
bool affichage_choisi(int argc, char* argv[]) {
    if (systeme::bureau_toujours_present()) return true;
    if (!qEnvironmentVariableIsEmpty("DISPLAY") || !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY")) return true;
    const QString plateforme = qEnvironmentVariable("QT_QPA_PLATFORM");
    if (!plateforme.isEmpty() && !plateforme.startsWith(QStringLiteral("xcb")) &&
        !plateforme.startsWith(QStringLiteral("wayland")))
        return true;
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i];
        if (argument == "-platform" || argument == "-display" || argument == "--platform" || argument == "--display")
            return true;
    }
    return false;
}

// The argument in which the parser met the option `nom`, whole as typed.
QString option_tapee(const QStringList& arguments, const QString& nom) {
    for (const QString& argument : arguments.mid(1)) {
        if (argument == QStringLiteral("--")) break;
        const qsizetype tirets = argument.startsWith(QStringLiteral("--")) ? 2 : 1;
        if (argument.startsWith(QLatin1Char('-')) && argument.mid(tirets).section(QLatin1Char('='), 0, 0) == nom)
            return argument;
    }
    return QStringLiteral("--") + nom;
}

// The first error of the command line, empty when there is none.
QString erreur_ligne(const QCommandLineParser& analyseur, bool lue) {
    if (!lue) {
        const QStringList inconnues = analyseur.unknownOptionNames();
        if (inconnues.isEmpty()) return analyseur.errorText();
        return vers_qstring(textes_ligne_commande::option_inconnue)
            .arg(option_tapee(QCoreApplication::arguments(), inconnues.front()));
    }
    if (!analyseur.positionalArguments().isEmpty())
        return vers_qstring(textes_ligne_commande::argument_inattendu).arg(analyseur.positionalArguments().front());
    return {};
}

}  // namespace

std::optional<int> traiter_ligne_commande(int argc, char* argv[]) {
    if (argc <= 1) return std::nullopt;
    systeme::relier_console();

    // Qt takes its own options (-style, -platform, -display, -reverse...)
    // first, as the window's application will, on the same platform. With
    // no display to open, on the offscreen one (the last -platform given
    // wins), so that these answers need none.
    std::vector<char*> arguments(argv, argv + argc);
    char option_plateforme[] = "-platform";
    char hors_ecran[] = "offscreen";
    if (!affichage_choisi(argc, argv)) arguments.insert(arguments.end(), {option_plateforme, hors_ecran});
    int nombre = static_cast<int>(arguments.size());
    arguments.push_back(nullptr);
    QApplication application(nombre, arguments.data());
    QCoreApplication::setApplicationName(vers_qstring(nom_programme));
    QCoreApplication::setApplicationVersion(vers_qstring(version_programme));
    // Qt's own words of the help ("Utilisation", "Options") in French.
    passer_en_francais(application);

    QCommandLineParser analyseur;
    // "-xyz" is one option, named whole in an error, not the letters x, y and z.
    analyseur.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    analyseur.setApplicationDescription(vers_qstring(textes_ligne_commande::description)
                                            .arg(vers_qstring(systeme::dossier_donnees_decrit())));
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
