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

QString vers_qstring_utf8(const texte_utf8& t) {
    const std::string& o = t.octets();
    // QString::fromUtf8 would drop a leading byte-order mark.
    if (o.starts_with("\xEF\xBB\xBF")) return vers_qstring(t.en_texte());
    return QString::fromUtf8(o.data(), static_cast<qsizetype>(o.size()));
}

}  // namespace vorel
