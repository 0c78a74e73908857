#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "base_partie.h"

namespace vorel {

// One field of a table's first row. A field without a value (NULL) is told
// apart from one that cannot be read (no row, no such field, a store error),
// as the restore treats them differently.
struct champ_lu {
    enum class etat { valeur, nul, illisible };

    etat etat_champ = etat::illisible;
    int type = 0;             // SQLite's storage class of the value (SQLITE_INTEGER, ...)
    std::int64_t entier = 0;  // the value as SQLite turns it into each kind
    double reel = 0;
    std::string utf8;
};

// A stored text or blob longer than this, in bytes, counts as unreadable: far
// above what the game can use (its checks stop at 600 characters), and it
// keeps a store edited by other means from holding up start-up.
inline constexpr int octets_champ_maximum = 100'000;

// The first row is the one with the lowest rowid; the others are never read.
champ_lu lire_champ(const base_partie& base, std::string_view table, std::string_view champ);

}  // namespace vorel
