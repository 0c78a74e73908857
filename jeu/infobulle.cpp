/*
 * Wraps escaped text in one paragraph whose style keeps spaces and line breaks.
 */
#include "infobulle.h"

namespace vorel {

QString infobulle(const QString& texte_montre) {
    if (texte_montre.isEmpty()) return {};
    return QStringLiteral("<p style=\"white-space:pre-wrap\">") + texte_montre.toHtmlEscaped() + QStringLiteral("</p>");
}

}  // namespace vorel
