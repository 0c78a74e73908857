#pragma once

#include <string>

namespace vorel {

// One element per Unicode code point: lengths and positions of the game
// count characters as the player sees them, an emoji included.
using texte = std::u32string;

}  // namespace vorel
