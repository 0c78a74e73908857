#pragma once

#include <QString>

namespace vorel {

// A hover text that shows as the text itself, whatever it holds. Qt reads a
// hover text that looks like markup as rich text (a name "<img src=…>" would
// load that file): the text goes escaped into a rich text of its own, which
// also wraps it and keeps its runs of spaces. Empty stays empty (no hover text).
QString infobulle(const QString& texte_montre);

}  // namespace vorel
