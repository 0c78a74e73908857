/*
 * Draws the letters still hidden after each check as a line with dots, and describes the nearest
 * check in a tooltip. The counts are copied from the journal model into `restantes_`, one per
 * entry at the same index, and the model's signals keep the copy in step and ask for a repaint.
 * Painting and tooltips each take a fresh scale from mesurer() and place points through it, so
 * both agree on where a check lies. The model is not owned and must outlive its use here.
 */
#include "courbe_restantes.h"

#include <algorithm>
#include <cmath>

#include <QHelpEvent>
#include <QPainter>
#include <QToolTip>

#include "jeu/conversion_texte.h"
#include "core/catalogue.h"
#include "core/nom_joueur.h"
#include "jeu/infobulle.h"
#include "jeu/source_journal.h"

namespace vorel {

namespace {

constexpr double rayon = 3.0;

// The letters hidden after a check, as drawn.
int restantes(const entree_journal& v) { return std::max(0, v.lettres_restantes); }

}  // namespace

courbe_restantes::courbe_restantes(QWidget* parent, const source_journal* source)
    : QWidget(parent), source_(source) {
    setObjectName(QStringLiteral("courbe_restantes"));
    setAccessibleName(vers_qstring(textes_journal::courbe));
    setToolTip(vers_qstring(textes_journal::courbe));
    setMinimumSize(160, 90);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);
    // Qt no longer clears the background, so paintEvent must fill the whole rectangle itself.
    setAttribute(Qt::WA_OpaquePaintEvent);
    // The signal comes once the model holds the new rows. Zeros first open the gap, which moves
    // later counts to their new index, then relire fills it: rows 5 to 7 insert three zeros at 5.
    connect(source_, &QAbstractItemModel::rowsInserted, this, [this](const QModelIndex&, int premiere, int derniere) {
        restantes_.insert(restantes_.begin() + premiere, static_cast<std::size_t>(derniere - premiere + 1), 0);
        relire(premiere, derniere);
    });
    connect(source_, &QAbstractItemModel::rowsRemoved, this, [this](const QModelIndex&, int premiere, int derniere) {
        // The model's last row is inclusive and erase's end is not, hence the + 1.
        restantes_.erase(restantes_.begin() + premiere, restantes_.begin() + derniere + 1);
        update();
    });
    connect(source_, &QAbstractItemModel::dataChanged, this,
            [this](const QModelIndex& haut, const QModelIndex& bas) { relire(haut.row(), bas.row()); });
    connect(source_, &QAbstractItemModel::modelReset, this, &courbe_restantes::relire_tout);
    relire_tout();
}

void courbe_restantes::relire_tout() {
    restantes_.assign(source_->entrees().size(), 0);
    // An empty journal gives the range 0 to -1: nothing is read, but the repaint is still asked
    // for.
    relire(0, static_cast<int>(restantes_.size()) - 1);
}

void courbe_restantes::relire(int premiere, int derniere) {
    for (int i = premiere; i <= derniere; ++i)
        restantes_[static_cast<std::size_t>(i)] = restantes(source_->entrees()[static_cast<std::size_t>(i)]);
    update();
}

QSize courbe_restantes::sizeHint() const { return {240, 150}; }

QColor courbe_restantes::couleur_point() { return QColor(0x1F, 0x5F, 0xBF); }

courbe_restantes::echelle courbe_restantes::mesurer() const {
    echelle e;
    e.points = static_cast<int>(restantes_.size());
    // The maximum starts from the default in `echelle` and can only grow. point() divides by it,
    // so that default must stay above zero.
    if (!restantes_.empty()) e.maximum = std::max(e.maximum, *std::max_element(restantes_.begin(), restantes_.end()));
    // Room on the left for the highest count, written beside its axis.
    const double marge = fontMetrics().horizontalAdvance(QString::number(e.maximum)) + 10;
    // The frame is inset by the radius as well, so dots centred on its edges are not clipped.
    e.cadre = QRectF(rect()).adjusted(marge + rayon, 8 + rayon, -(8 + rayon), -(10 + rayon));
    return e;
}

QPointF courbe_restantes::point(int rang) const { return point(rang, mesurer()); }

double courbe_restantes::abscisse(int rang, const echelle& e) {
    // A single check sits in the centre, which also avoids dividing by zero. With 5 points over
    // 200 pixels, rank 2 lies 100 pixels from the left.
    return e.points <= 1 ? e.cadre.center().x() : e.cadre.left() + e.cadre.width() * rang / (e.points - 1);
}

QPointF courbe_restantes::point(int rang, const echelle& e) const {
    const int r = restantes_[static_cast<std::size_t>(rang)];
    return {abscisse(rang, e), e.cadre.bottom() - e.cadre.height() * r / e.maximum};
}

// Returns the last rank in the same pixel column as `rang`. With a frame from 40, 100 wide, and
// 1001 points, rank 0 is in column 40 and the guess is 10; that point lies at 41, so the walk
// steps back to 9, at 40.9.
int courbe_restantes::dernier_de_la_colonne(int rang, const echelle& e) {
    // The points go left to right: a guess from the scale, then the points' own places.
    const double colonne = std::floor(abscisse(rang, e));
    const auto dans_la_colonne = [&](int r) { return std::floor(abscisse(r, e)) == colonne; };
    int fin = rang;
    // With no width there is nothing to divide by: `fin` starts at `rang` and the forward walk
    // takes all the remaining points.
    if (e.cadre.width() > 0)
        fin = static_cast<int>(std::clamp((colonne + 1 - e.cadre.left()) * (e.points - 1) / e.cadre.width(),
                                          double(rang), double(e.points - 1)));
    while (fin > rang && !dans_la_colonne(fin)) --fin;
    while (fin + 1 < e.points && dans_la_colonne(fin + 1)) ++fin;
    return fin;
}

QPolygonF courbe_restantes::ligne(const echelle& e) const {
    QPolygonF sommets;
    if (e.points <= e.cadre.width()) {
        sommets.reserve(e.points);
        for (int i = 0; i < e.points; ++i) sommets << point(i, e);
        return sommets;
    }
    // More checks than pixel columns: the first, highest, lowest and last
    // vertex of each column paint what all of its vertices paint, so a check
    // repaints a few hundred segments, not one per check of the journal.
    for (int debut = 0; debut < e.points;) {
        const int fin = dernier_de_la_colonne(debut, e);
        // Counts 5, 9, 2, 7 at ranks 10 to 13 give all four vertices; four equal counts give only
        // 10 and 13. The strict comparisons below keep the first of equal extremes.
        int haut = debut, bas = debut;
        int plus_haut = restantes_[static_cast<std::size_t>(debut)], plus_bas = plus_haut;
        for (int i = debut + 1; i <= fin; ++i) {
            const int r = restantes_[static_cast<std::size_t>(i)];
            if (r > plus_haut) plus_haut = r, haut = i;
            if (r < plus_bas) plus_bas = r, bas = i;
        }
        // In the order of the checks, each vertex once.
        sommets << point(debut, e);
        // Ranks are added in rising order, so comparing with the previous one is enough to drop
        // duplicates.
        int precedent = debut;
        const auto ajouter = [&](int rang) {
            if (rang != precedent) sommets << point(rang, e);
            precedent = rang;
        };
        if (haut < bas) ajouter(haut), ajouter(bas);
        else ajouter(bas), ajouter(haut);
        ajouter(fin);
        debut = fin + 1;
    }
    return sommets;
}

void courbe_restantes::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), palette().base());
    const echelle e = mesurer();
    const QRectF& cadre = e.cadre;
    // The axes: letters hidden upwards, the checks to the right.
    p.setPen(QPen(palette().color(QPalette::Mid), 1));
    p.drawLine(QPointF(cadre.left() - rayon - 4, cadre.top() - rayon),
               QPointF(cadre.left() - rayon - 4, cadre.bottom() + rayon + 4));
    p.drawLine(QPointF(cadre.left() - rayon - 4, cadre.bottom() + rayon + 4),
               QPointF(cadre.right() + rayon, cadre.bottom() + rayon + 4));

    const double gauche_texte = cadre.left() - rayon - 8;
    p.setPen(palette().color(QPalette::Text));
    const QRectF haut(0, cadre.top() - 8, gauche_texte, 16);
    const QRectF bas(0, cadre.bottom() - 8, gauche_texte, 16);
    p.drawText(haut, Qt::AlignRight | Qt::AlignVCenter, QString::number(e.maximum));
    p.drawText(bas, Qt::AlignRight | Qt::AlignVCenter, QString::number(0));

    const int n = e.points;
    // An empty journal still shows its axes and both labels.
    if (n == 0) return;
    const QPolygonF sommets = ligne(e);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(palette().color(QPalette::Dark), 1));
    p.drawPolyline(sommets);
    // Points closer than their size would only paint a thick line: the line
    // says it already, at the cost of one path.
    if (n > 1 && cadre.width() / (n - 1) < 2 * rayon + 1) return;
    // Dots are drawn only for a lone check or at a spacing of at least 2 * 3 + 1 = 7 pixels. So
    // few points are not reduced by ligne(), and `sommets` has one vertex per check.
    p.setPen(Qt::NoPen);
    p.setBrush(couleur_point());
    for (const QPointF& centre : sommets) p.drawEllipse(centre, rayon, rayon);
}

bool courbe_restantes::event(QEvent* e) {
    if (e->type() != QEvent::ToolTip) return QWidget::event(e);
    const QPoint ou = static_cast<QHelpEvent*>(e)->pos();
    const echelle mesure = mesurer();
    int proche = -1;
    double distance = 8.0;  // a little more than a point's size
    // Searches all the checks, not the reduced vertices, so one without a dot can still be found.
    // The limit shrinks to each nearer point, and on a tie the later check wins.
    for (int i = 0; i < mesure.points; ++i) {
        const QPointF d = point(i, mesure) - QPointF(ou);
        const double l = std::hypot(d.x(), d.y());
        if (l <= distance) {
            distance = l;
            proche = i;
        }
    }
    if (proche < 0) {
        QToolTip::showText(static_cast<QHelpEvent*>(e)->globalPos(), toolTip(), this);
        return true;
    }
    // Valid because `restantes_` and the journal's entries share their indexes.
    const entree_journal& v = source_->entrees()[static_cast<std::size_t>(proche)];
    const texte nom = nom_joueur(v.joueur);
    const texte numero = depuis_qstring(QString::number(v.numero));
    const texte restantes = depuis_qstring(QString::number(v.lettres_restantes));
    QToolTip::showText(static_cast<QHelpEvent*>(e)->globalPos(),
                       infobulle(vers_qstring(textes_journal::point_courbe(
                           numero, nom.empty() ? texte(textes_forum::joueur_sans_nom) : nom, restantes,
                           v.lettres_restantes))),
                       this);
    return true;
}

}  // namespace vorel
