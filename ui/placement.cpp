/*
 * Builds one candidate rectangle for each side of the main window, moves each back onto the
 * screen, scores it and returns the one with the lowest score. Scores are tuples compared from
 * left to right, so a later criterion only decides between places that tie on the earlier ones.
 * The result depends on the arguments alone.
 */
#include "placement.h"

#include <algorithm>
#include <tuple>

namespace vorel {

namespace {

// Two rectangles that do not meet intersect in an empty one, which counts as 0. Widening before
// the multiplication keeps the product out of int range limits.
long long aire(const QRect& r) { return r.isEmpty() ? 0 : static_cast<long long>(r.width()) * r.height(); }

// `r` moved, not shrunk, until it lies on the screen (its top left wins on a
// screen smaller than it).
QRect dans_ecran(QRect r, const QRect& ecran) {
    // The order matters: the left and top moves come last, so they override the right and bottom
    // ones when both cannot hold.
    if (r.right() > ecran.right()) r.moveRight(ecran.right());
    if (r.bottom() > ecran.bottom()) r.moveBottom(ecran.bottom());
    if (r.left() < ecran.left()) r.moveLeft(ecran.left());
    if (r.top() < ecran.top()) r.moveTop(ecran.top());
    return r;
}

}  // namespace

QRect placer_a_cote(const QRect& ecran, const QRect& principale, const QList<QRect>& a_laisser, QSize voulue,
                    QSize minimale) {
    // The minimum is applied last and so wins even over the screen's size. It also keeps `voulue`
    // at least `minimale`, which std::clamp below needs for its bounds.
    voulue = voulue.boundedTo(ecran.size()).expandedTo(minimale);
    // The room on each side of the main window, within the screen.
    const int dessous = ecran.bottom() - principale.bottom();
    // QRect::right() is the last column inside, so the difference is the exact free width: 1919 -
    // 1499 leaves 420. With a minimum of 300 and a wish of 600, that side gets 420; with only 100
    // free it gets 300, and dans_ecran then pushes it 200 back over the main window.
    const int droite = ecran.right() - principale.right();
    const int gauche = principale.left() - ecran.left();
    const int dessus = principale.top() - ecran.top();
    const auto hauteur = [&](int place) { return std::clamp(place, minimale.height(), voulue.height()); };
    const auto largeur = [&](int place) { return std::clamp(place, minimale.width(), voulue.width()); };
    const QRect places[] = {
        QRect(QPoint(principale.left(), principale.bottom() + 1), QSize(voulue.width(), hauteur(dessous))),
        QRect(QPoint(principale.right() + 1, principale.top()), QSize(largeur(droite), voulue.height())),
        QRect(QPoint(principale.left() - largeur(gauche), principale.top()), QSize(largeur(gauche), voulue.height())),
        QRect(QPoint(principale.left(), principale.top() - hauteur(dessus)), QSize(voulue.width(), hauteur(dessus))),
    };

    QRect meilleure;
    std::tuple<bool, long long, long long> note_meilleure{true, 0, 0};
    // The first place is taken whatever its score, so the starting values above never compete and
    // the result is always one of the four.
    bool premiere = true;
    for (const QRect& p : places) {
        const QRect r = dans_ecran(p, ecran);
        const bool couvre = std::any_of(a_laisser.begin(), a_laisser.end(),
                                        [&](const QRect& b) { return r.intersects(b); });
        // false sorts before true, and the area is negated so that the larger place has the
        // smaller score.
        const std::tuple<bool, long long, long long> note{couvre, aire(r & principale), -aire(r)};
        // Strictly less: on a full tie the earlier place stays, in the order below, right, left,
        // above.
        if (premiere || note < note_meilleure) {
            meilleure = r;
            note_meilleure = note;
            premiere = false;
        }
    }
    return meilleure;
}

}  // namespace vorel
