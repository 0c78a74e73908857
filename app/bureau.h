#pragma once

namespace vorel {

// The program's icon for its windows, and its desktop entry's id, so that
// the desktop shows the window under the entry that started it.
void presenter_au_bureau();

}  // namespace vorel
