#include "bureau.h"

#include <QApplication>
#include <QIcon>

namespace vorel {

void presenter_au_bureau() {
    const QString id = QStringLiteral(VOREL_ID_BUREAU);
    QGuiApplication::setDesktopFileName(id);
    QIcon icone;
    for (const int taille : {VOREL_TAILLES_ICONE})
        icone.addFile(QStringLiteral(":/icones/%1-%2.png").arg(id).arg(taille), QSize(taille, taille));
    QApplication::setWindowIcon(icone);
}

}  // namespace vorel
