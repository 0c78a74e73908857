#pragma once

#include "core/texte.h"

namespace vorel {

// A forum post as the forum shows it, in the HTML subset that a Qt text
// document reads: [b], [i], [u], [color=…], [font=…] and [size=1…7] become
// styles, every line break a line break, and spaces stay as typed. A tag
// that is not closed in order, or whose value is not one the forum takes,
// shows as text, as the forum shows it.
texte rendu_html(const texte& bbcode);

}  // namespace vorel
