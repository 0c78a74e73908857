#pragma once

#include <QList>
#include <QRect>
#include <QSize>

namespace vorel {

// Where a second window goes beside the main window `principale` on the
// screen area `ecran` (frames included): below it, to its right, to its left
// or above it, as large as `voulue` where that side has room and never
// smaller than `minimale`, moved onto the screen where it has no room there.
// Of these places it takes the one that covers no rectangle of `a_laisser`
// (the controls the game is played with), then the one that covers least of
// the main window, then the largest.
QRect placer_a_cote(const QRect& ecran, const QRect& principale, const QList<QRect>& a_laisser, QSize voulue,
                    QSize minimale);

}  // namespace vorel
