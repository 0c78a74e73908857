#pragma once

#include <QString>

#include "core/texte.h"
#include "core/texte_qt.h"

namespace vorel {

// A text area keeps each line break as one paragraph break ("\n" in
// toPlainText); the game counts a line break as CR LF.
texte lire_zone(const QString& texte_boite);
QString ecrire_zone(const texte& t);

// The document range [debut, fin) (UTF-16 positions) of the game characters
// from position `debut` (from 1) over `longueur` characters of the area's text,
// stopped at the text's end. An emoji is one game character and two
// document positions; a paragraph break is two game characters and one
// document position.
struct plage_document {
    int debut = 0;
    int fin = 0;
};
plage_document plage_dans_document(const QString& texte_boite, int debut, int longueur);

}  // namespace vorel
