#include "placement.h"

#include <algorithm>
#include <tuple>
#include <vector>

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

// The rectangles of the screen, as large as the edges of the screen and of
// `a_laisser` and `a_menager` bound them, that hold none of `a_laisser` and
// at least `minimale`.
std::vector<QRect> places_libres(const QRect& ecran, const QList<QRect>& a_laisser, const QList<QRect>& a_menager,
                                 QSize minimale) {
    std::vector<int> xs{ecran.left(), ecran.right() + 1}, ys{ecran.top(), ecran.bottom() + 1};
    for (const QRect& r : a_laisser + a_menager) {
        xs.insert(xs.end(), {r.left(), r.right() + 1});
        ys.insert(ys.end(), {r.top(), r.bottom() + 1});
    }
    const auto ranger = [](std::vector<int>& bords, int premier, int dernier) {
        std::erase_if(bords, [&](int v) { return v < premier || v > dernier; });
        std::sort(bords.begin(), bords.end());
        bords.erase(std::unique(bords.begin(), bords.end()), bords.end());
    };
    ranger(xs, ecran.left(), ecran.right() + 1);
    ranger(ys, ecran.top(), ecran.bottom() + 1);
    std::vector<QRect> libres;
    for (std::size_t g = 0; g < xs.size(); ++g)
        for (std::size_t d = g + 1; d < xs.size(); ++d) {
            if (xs[d] - xs[g] < minimale.width()) continue;
            for (std::size_t h = 0; h < ys.size(); ++h)
                for (std::size_t b = h + 1; b < ys.size(); ++b) {
                    if (ys[b] - ys[h] < minimale.height()) continue;
                    const QRect r(QPoint(xs[g], ys[h]), QPoint(xs[d] - 1, ys[b] - 1));
                    if (std::none_of(a_laisser.begin(), a_laisser.end(), [&](const QRect& o) { return r.intersects(o); }))
                        libres.push_back(r);
                }
        }
    return libres;
}

}  // namespace

QRect placer_a_cote(const QRect& ecran, const QRect& principale, const QList<QRect>& a_laisser,
                    const QList<QRect>& a_menager, QSize voulue, QSize minimale) {
    voulue = voulue.boundedTo(ecran.size()).expandedTo(minimale);
    // The room on each side of the main window, within the screen.
    const int dessous = ecran.bottom() - principale.bottom();
    const int droite = ecran.right() - principale.right();
    const int gauche = principale.left() - ecran.left();
    const int dessus = principale.top() - ecran.top();
    const auto hauteur = [&](int place) { return std::clamp(place, minimale.height(), voulue.height()); };
    const auto largeur = [&](int place) { return std::clamp(place, minimale.width(), voulue.width()); };
    std::vector<QRect> places{
        QRect(QPoint(principale.left(), principale.bottom() + 1), QSize(voulue.width(), hauteur(dessous))),
        QRect(QPoint(principale.right() + 1, principale.top()), QSize(largeur(droite), voulue.height())),
        QRect(QPoint(principale.left() - largeur(gauche), principale.top()), QSize(largeur(gauche), voulue.height())),
        QRect(QPoint(principale.left(), principale.top() - hauteur(dessus)), QSize(voulue.width(), hauteur(dessus))),
    };
    // Over the main window: in a corner of each free part of the screen,
    // as large as the part allows.
    for (const QRect& libre : places_libres(ecran, a_laisser, a_menager, minimale)) {
        const QSize taille = voulue.boundedTo(libre.size());
        for (const QPoint coin : {libre.topLeft(), libre.topRight(), libre.bottomLeft(), libre.bottomRight()}) {
            QRect r(QPoint(), taille);
            r.moveLeft(coin.x() == libre.left() ? libre.left() : libre.right() - taille.width() + 1);
            r.moveTop(coin.y() == libre.top() ? libre.top() : libre.bottom() - taille.height() + 1);
            places.push_back(r);
        }
    }

    QRect meilleure;
    std::tuple<bool, bool, long long, long long, long long> note_meilleure{true, true, 0, 0, 0};
    bool premiere = true;
    for (const QRect& p : places) {
        const QRect r = dans_ecran(p, ecran);
        const bool couvre = std::any_of(a_laisser.begin(), a_laisser.end(),
                                        [&](const QRect& b) { return r.intersects(b); });
        long long menage = 0;
        for (const QRect& m : a_menager) menage += aire(r & m);
        // Over a tenth of the main window, the window sits on it anyway:
        // its menus matter more than how much more of it is covered.
        const long long couverte = aire(r & principale);
        const bool dessus_principale = couverte * 10 >= aire(principale);
        const std::tuple<bool, bool, long long, long long, long long> note{couvre, dessus_principale,
                                                                           dessus_principale ? menage : 0, couverte,
                                                                           -aire(r)};
        if (premiere || note < note_meilleure) {
            meilleure = r;
            note_meilleure = note;
            premiere = false;
        }
    }
    return meilleure;
}

}  // namespace vorel
