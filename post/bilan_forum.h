#pragma once

#include "core/journal.h"
#include "core/texte.h"

namespace vorel {

// The recap of a game for the forum, in the BBCode of the forum post
// (CR LF line ends): every check with its player and the letters it
// revealed, grouped by letter, then each named player's total, best first;
// players with the same total keep the order of their first check. Names
// are trimmed and shown as typed, with no bracket of theirs read as a tag;
// the spellings of one player (case and spacing aside) make one total,
// under the first spelling.
texte bilan_forum(const journal& j);

}  // namespace vorel
