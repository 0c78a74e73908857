#include "saisie_nom.h"

#include "jeu/conversion_texte.h"
#include "core/nom_joueur.h"

namespace vorel {

QValidator::State saisie_nom::validate(QString& saisie, int&) const {
    // Each character changed is one UTF-16 unit made a space: the cursor stays where it is.
    const QString une_ligne = vers_qstring(nom_sur_une_ligne(depuis_qstring(saisie)));
    if (une_ligne != saisie) saisie = une_ligne;
    return Acceptable;
}

}  // namespace vorel
