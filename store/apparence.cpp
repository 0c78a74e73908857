#include "apparence.h"

#include <cmath>

namespace vorel {

// lrint rounds in the current mode, which is to nearest with ties to even.
int arrondir_taille_police(double points) { return static_cast<int>(std::lrint(points)); }

}  // namespace vorel
