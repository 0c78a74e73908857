#pragma once

#include "core/journal.h"
#include "core/texte.h"

namespace vorel {

// The recap of a game for the forum, in the BBCode of the forum message
// (CR LF line ends, texts as they are): every check with its player and the
// letters it revealed, then each named player's total, best first; players
// with the same total keep the order of their first check.
texte bilan_forum(const journal& j);

}  // namespace vorel
