#pragma once

#include <string_view>

#include <QString>

#include "texte.h"
#include "texte_utf8.h"

namespace vorel {

// A game text, or a text of the catalogue, as a QString and back, every
// character kept: QString::fromUcs4 takes a leading U+FEFF for a byte-order
// mark and drops it.
QString vers_qstring(std::u32string_view t);
texte depuis_qstring(const QString& s);
// The same from the journal's UTF-8, without a detour through code points.
QString vers_qstring_utf8(const texte_utf8& t);

}  // namespace vorel
