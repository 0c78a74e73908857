/*
 * Converts game texts to and from Qt strings, one code point at a time towards UTF-16.
 */
#include "texte_qt.h"

namespace vorel {

QString vers_qstring(std::u32string_view t) {
    QString s;
    s.reserve(static_cast<qsizetype>(t.size()));
    for (const char32_t c : t) {
        // Surrogate values and those past U+10FFFF have no UTF-16 form; one U+FFFD takes the place
        // of each.
        if (c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) {
            s += QChar(QChar::ReplacementCharacter);  // no character of its own
        } else if (QChar::requiresSurrogates(c)) {
            s += QChar(QChar::highSurrogate(c));
            s += QChar(QChar::lowSurrogate(c));
        } else {
            s += QChar(static_cast<char16_t>(c));
        }
    }
    return s;
}

texte depuis_qstring(const QString& s) { return s.toStdU32String(); }

}  // namespace vorel
