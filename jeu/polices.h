#pragma once

#include <QFont>
#include <QString>

namespace vorel {

// "MS Sans Serif" is missing here: the nearest width is Liberation Sans
// (fontconfig maps "Courier New" to Liberation Mono by itself).
void substituer_polices();

// The font of labels and buttons.
QFont police_interface(double points, bool gras = false);

// The designed font of the four text areas, that the settings replace.
QFont police_zone_dessinee();

// The font of an area from the four stored settings alone, on the designed
// font; a size of 0 keeps the designed size.
QFont police_zone(const QString& nom, double points, bool gras, bool italique);

// The font that `police` really shows: the installed family that stands in
// for a missing one, so that a picker opens on it.
QFont police_montree(const QFont& police);

}  // namespace vorel
