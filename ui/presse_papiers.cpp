/*
 * Replaces the clipboard's content through QGuiApplication, which must already exist when this
 * runs.
 */
#include "presse_papiers.h"

#include <QClipboard>
#include <QGuiApplication>

#include "jeu/conversion_texte.h"

namespace vorel {

void copier_texte(const texte& t) {
    QClipboard* presse_papiers = QGuiApplication::clipboard();
    presse_papiers->clear();
    presse_papiers->setText(vers_qstring(t));
}

}  // namespace vorel
