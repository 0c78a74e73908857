#pragma once

namespace vorel {

// Gives the system back the memory that the program has freed, where the C
// library keeps it for itself otherwise (glibc keeps a freed heap: after a
// long game is re-initialised, the process would stay at its peak). The
// platform's own call, and nothing where none is needed or known.
void rendre_memoire_liberee();

}  // namespace vorel
