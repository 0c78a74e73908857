#include "fichier_partie.h"

#include <QCoreApplication>
#include <QDir>
#include <QStandardPaths>

#include "jeu/conversion_texte.h"

namespace vorel {

std::filesystem::path dossier_donnees() {
    // The desktop's rules have a relative XDG_DATA_HOME ignored; Qt 6.4
    // would put the game under whatever folder the program started in.
    if (const QString xdg = qEnvironmentVariable("XDG_DATA_HOME"); !xdg.isEmpty() && QDir::isRelativePath(xdg)) {
        qunsetenv("XDG_DATA_HOME");
    }
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation).toStdU32String();
}

std::variant<fichier_trouve, refus_emplacement> fichier_partie() {
    const std::filesystem::path programme = QCoreApplication::applicationDirPath().toStdU32String();
    // A package ships its template under share/; a system-wide install, beside the program.
    return trouver_fichier_partie(programme, dossier_donnees(),
                                  {programme / VOREL_MODELE_DEPUIS_PROGRAMME, programme / "vorel.mdb"});
}

}  // namespace vorel
