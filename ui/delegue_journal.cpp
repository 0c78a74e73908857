/*
 * Shortens a cell's text before it is painted: the base class fills the option, then an
 * overflowing text is cut to a start still too wide for the cell.
 */
#include "delegue_journal.h"

#include <algorithm>

#include <QFontMetrics>

namespace vorel {

QString debut_qui_deborde(const QString& texte, const QFontMetrics& mesure, int largeur) {
    // Past the cut, so that the last characters shown are shaped with what follows them.
    constexpr qsizetype marge = 8;
    const auto saut = [](QChar c) {
        return c == u'\n' || c == u'\r' || c == QChar::LineSeparator || c == QChar::ParagraphSeparator;
    };
    if (std::any_of(texte.begin(), texte.end(), saut)) return texte;
    // A first guess: 200 pixels at 8 a character give 25, then 50, 100 and so on until the start
    // overflows. The floor of 16 keeps n above zero for the doubling.
    qsizetype n = std::max<qsizetype>(largeur / std::max(1, mesure.averageCharWidth()), 16);
    for (; n < texte.size(); n *= 2) {
        if (mesure.horizontalAdvance(texte.left(n)) <= largeur) continue;
        // The margin may end inside a surrogate pair; the loop then takes its second half too.
        n += marge;
        while (n < texte.size() && texte[n].isLowSurrogate()) ++n;
        return n >= texte.size() ? texte : texte.left(n);
    }
    return texte;
}

void delegue_journal::initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const {
    QStyledItemDelegate::initStyleOption(option, index);
    if (option->rect.width() > 0)
        option->text = debut_qui_deborde(option->text, option->fontMetrics, option->rect.width());
}

}  // namespace vorel
