#include "fichier_partie.h"

#include <QCoreApplication>
#include <QStandardPaths>

#include "store/emplacement_partie.h"
#include "ui/conversion_texte.h"

namespace vorel {

std::variant<std::filesystem::path, message> fichier_partie() {
    const std::filesystem::path programme = QCoreApplication::applicationDirPath().toStdU32String();
    const std::filesystem::path donnees =
        QStandardPaths::writableLocation(QStandardPaths::AppDataLocation).toStdU32String();
    // A package ships its template under share/; a system-wide install, beside the program.
    return trouver_fichier_partie(programme, donnees,
                                  {programme / VOREL_MODELE_DEPUIS_PROGRAMME, programme / "vorel.mdb"});
}

}  // namespace vorel
