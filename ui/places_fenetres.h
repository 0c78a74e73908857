#pragma once

#include <QSettings>

namespace vorel {

// Where the program's windows were left: the user's settings of the
// desktop, never the game file, which only the game's own commands write.
QSettings places_fenetres();

}  // namespace vorel
