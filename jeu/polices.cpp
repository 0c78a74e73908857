/*
 * Builds the interface and text area fonts: an area starts from the designed font, takes the
 * stored settings over it, and can then be resolved to the family really installed.
 */
#include "polices.h"

#include <QFontInfo>

namespace vorel {

void substituer_polices() {
    QFont::insertSubstitution(QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans"));
}

QFont police_interface(double points, bool gras) {
    QFont f(QStringLiteral("MS Sans Serif"));
    f.setPointSizeF(points);
    f.setBold(gras);
    return f;
}

QFont police_zone_dessinee() {
    QFont f(QStringLiteral("Courier New"));
    f.setStyleHint(QFont::TypeWriter);
    f.setPointSizeF(14.25);
    return f;
}

QFont police_zone(const QString& nom, double points, bool gras, bool italique) {
    QFont f = police_zone_dessinee();
    f.setFamily(nom);
    // Qt refuses a size of 0 or below, so the designed 14.25 points stay.
    if (points > 0) f.setPointSizeF(points);
    f.setBold(gras);
    f.setItalic(italique);
    return f;
}

QFont police_montree(const QFont& police) {
    const QFontInfo info(police);
    QFont f(info.family());
    // The size is the one asked for; family, weight and slant come from the match.
    f.setPointSizeF(police.pointSizeF());
    f.setBold(info.bold());
    f.setItalic(info.italic());
    return f;
}

}  // namespace vorel
