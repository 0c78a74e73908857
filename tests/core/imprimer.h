/*
 * Lets GoogleTest print two game types field by field in failure messages. It finds `PrintTo` by
 * argument-dependent lookup, so these overloads must stay in the namespace of the types.
 */
#pragma once

#include <gtest/gtest.h>

#include <ostream>

#include "core/etat_partie.h"

namespace vorel {

inline void PrintTo(const ecart_mots& e, std::ostream* os) {
    *os << "{" << testing::PrintToString(e.mot_trouve) << ", " << testing::PrintToString(e.mot_propose)
        << ", " << e.numero_mot << ", " << e.debut_mot_propose << "}";
}

inline void PrintTo(const instantane& i, std::ostream* os) {
    *os << "{" << testing::PrintToString(i.soluce) << ", " << testing::PrintToString(i.lettres) << ", "
        << i.lettres_trouvees << ", " << i.lettres_restantes << "}";
}

}  // namespace vorel
