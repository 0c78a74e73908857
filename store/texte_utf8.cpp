/*
 * Converts between code points and UTF-8 through QString, so both directions pass through UTF-16
 * in between.
 */
#include "texte_utf8.h"

#include <QString>

namespace vorel {

std::string en_utf8(const texte& t) { return QString::fromStdU32String(t).toUtf8().toStdString(); }

texte depuis_utf8(std::string_view octets) {
    return QString::fromUtf8(QByteArrayView(octets.data(), static_cast<qsizetype>(octets.size())))
        .toStdU32String();
}

}  // namespace vorel
