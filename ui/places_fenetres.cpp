/*
 * Opens the user's settings in the platform's native format, under the program's name.
 */
#include "places_fenetres.h"

#include "jeu/conversion_texte.h"
#include "core/catalogue.h"

namespace vorel {

QSettings places_fenetres() {
    const QString nom = vers_qstring(nom_programme);
    return QSettings(QSettings::NativeFormat, QSettings::UserScope, nom, nom);
}

}  // namespace vorel
