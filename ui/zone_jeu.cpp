#include "zone_jeu.h"

#include <QTextDocument>
#include <QWidget>

namespace vorel {

QString texte_exact(const QTextDocument& document) {
    QString texte = document.toRawText();
    texte.replace(QChar::ParagraphSeparator, u'\n');
    texte.replace(QChar::LineSeparator, u'\n');
    return texte;
}

void changer_couleur_palette(QWidget& boite, QPalette::ColorRole role, const QColor& couleur) {
    QPalette p = boite.palette();
    p.setColor(role, couleur);
    boite.setPalette(p);
}

}  // namespace vorel
