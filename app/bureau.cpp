#include "bureau.h"

#include <QApplication>

#include "ui/icone_programme.h"

namespace vorel {

namespace {

QIcon icone(std::set<int> annoncees) {
    std::map<int, QString> fichiers;
    for (const int taille : {VOREL_TAILLES_ICONE})
        fichiers.emplace(taille, QStringLiteral(":/icones/%1-%2.png").arg(QStringLiteral(VOREL_ID_BUREAU)).arg(taille));
    return icone_programme(std::move(fichiers), std::move(annoncees));
}

}  // namespace

void presenter_au_bureau() {
    QGuiApplication::setDesktopFileName(QStringLiteral(VOREL_ID_BUREAU));
    // Under X11 each size offered is decoded and sent to the server before
    // the first frame: all of them cost it 10 M instructions more than these.
    QApplication::setWindowIcon(icone({16, 32, 48}));
}

void presenter_icone_entiere() { QApplication::setWindowIcon(icone({})); }

}  // namespace vorel
