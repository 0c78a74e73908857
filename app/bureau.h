#pragma once

namespace vorel {

// The program's icon for its windows, and its desktop entry's id, so that
// the desktop shows the window under the entry that started it. At start
// the icon offers the window system its small sizes only, those of a title
// bar, a task bar and a task switcher.
void presenter_au_bureau();

// Once the first frame is out: the icon offers every size, for a desktop
// that shows windows large.
void presenter_icone_entiere();

}  // namespace vorel
