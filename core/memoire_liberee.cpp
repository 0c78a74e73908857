#include "memoire_liberee.h"

#include <cstdlib>  // defines __GLIBC__ where the C library is glibc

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
