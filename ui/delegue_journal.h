#pragma once

#include <QStyledItemDelegate>

class QFontMetrics;

namespace vorel {

// The journal's cells, painted as Qt's own delegate paints them but from
// only the start of their text that can show: a cell elides what overflows,
// and laying out two 600-character texts a row at every paint was most of
// what a check cost with the journal window open.
class delegue_journal : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override;
};

// The start of `texte` that overflows `largeur` pixels, with a few characters
// more, so that it elides as the whole text does; the whole text when it fits
// or when it holds a line break (the lines would stand differently).
QString debut_qui_deborde(const QString& texte, const QFontMetrics& mesure, int largeur);

}  // namespace vorel
