#include "memoire_liberee.h"

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace vorel {

void rendre_memoire_liberee() {
#if defined(__GLIBC__)
    malloc_trim(0);
#endif
    // Elsewhere the C library keeps to its own policy.
}

}  // namespace vorel
