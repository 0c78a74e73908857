/*
 * One id serves as the desktop file name and as the prefix of the icon resources, one PNG for each
 * size, keyed by that size.
 */
#include "bureau.h"

#include <QApplication>

#include "ui/icone_programme.h"

namespace vorel {

void presenter_au_bureau() {
    const QString id = QStringLiteral(VOREL_ID_BUREAU);
    QGuiApplication::setDesktopFileName(id);
    std::map<int, QString> fichiers;
    for (const int taille : {VOREL_TAILLES_ICONE})
        fichiers.emplace(taille, QStringLiteral(":/icones/%1-%2.png").arg(id).arg(taille));
    QApplication::setWindowIcon(icone_programme(std::move(fichiers)));
}

}  // namespace vorel
