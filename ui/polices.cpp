/*
 * Builds the interface's fonts by family name, with a substitute registered for one of them.
 */
#include "polices.h"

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
    // If the family is missing, Qt looks for a typewriter-style one.
    f.setStyleHint(QFont::TypeWriter);
    f.setPointSizeF(14.25);
    return f;
}

}  // namespace vorel
