#pragma once

#include <QFont>

namespace vorel {

// "MS Sans Serif" is missing here: the nearest width is Liberation Sans
// (fontconfig maps "Courier New" to Liberation Mono by itself).
void substituer_polices();

// The font of labels and buttons.
QFont police_interface(double points, bool gras = false);

// The designed font of the four text areas, that the settings replace.
QFont police_zone_dessinee();

}  // namespace vorel
