#pragma once

#include <optional>

namespace vorel {

// Reads the options before any window or display is needed, once Qt has
// taken its own (which the window's application takes again). --help and
// --version print to the standard output; a mistake prints a French error
// and the help to the standard error. Each gives the exit code of the
// program, which ends there. Without arguments: nothing, the window opens.
std::optional<int> traiter_ligne_commande(int argc, char* argv[]);

}  // namespace vorel
