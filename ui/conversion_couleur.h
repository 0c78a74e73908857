#pragma once

#include <QColor>

#include "core/apparence.h"

namespace vorel {

// COLORREF keeps red in the lowest byte, then green, then blue.
inline QColor vers_qcolor(couleur_colorref c) {
    return QColor(static_cast<int>(c & 0xFFu), static_cast<int>((c >> 8) & 0xFFu),
                  static_cast<int>((c >> 16) & 0xFFu));
}

inline couleur_colorref vers_colorref(const QColor& c) {
    return static_cast<couleur_colorref>(c.red()) | static_cast<couleur_colorref>(c.green()) << 8 |
           static_cast<couleur_colorref>(c.blue()) << 16;
}

}  // namespace vorel
