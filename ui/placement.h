#pragma once

#include <QList>
#include <QRect>
#include <QSize>

namespace vorel {

// Where a second window goes beside the main window `principale` on the
// screen area `ecran` (frames included), as large as `voulue` where it has
// room and never smaller than `minimale`: below the main window, to its
// right, to its left, above it, or, where no side has room, over a part of
// it that holds none of the rectangles of `a_laisser` (the controls the game
// is played with). Of these places it takes the one that covers none of
// them, then one that covers less than a tenth of the main window, or else
// the one that covers least of `a_menager` (its menus), then the one that
// covers least of the main window, then the largest.
QRect placer_a_cote(const QRect& ecran, const QRect& principale, const QList<QRect>& a_laisser,
                    const QList<QRect>& a_menager, QSize voulue, QSize minimale);

}  // namespace vorel
