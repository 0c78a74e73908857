#include "zone_jeu.h"

#include <QTextDocument>

namespace vorel {

QString texte_exact(const QTextDocument& document) {
    QString texte = document.toRawText();
    texte.replace(QChar::ParagraphSeparator, u'\n');
    texte.replace(QChar::LineSeparator, u'\n');
    return texte;
}

}  // namespace vorel
