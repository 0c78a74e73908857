#pragma once

#include <vector>

#include <QWidget>

namespace vorel {

class source_journal;

// A small chart of the letters still hidden after each check of the
// journal: one point a check, oldest on the left, the check and its player
// on hover.
class courbe_restantes : public QWidget {
    Q_OBJECT

public:
    courbe_restantes(QWidget* parent, const source_journal* source);

    QSize sizeHint() const override;
    // Where the point of the check at `rang` is painted.
    QPointF point(int rang) const;

    // Drawn in this colour, which nothing else of the chart uses.
    static QColor couleur_point();

protected:
    void paintEvent(QPaintEvent* e) override;
    bool event(QEvent* e) override;

private:
    // Where the points go: measured once for a whole paint.
    struct echelle {
        QRectF cadre;
        int maximum = 1;
        int points = 0;
    };
    echelle mesurer() const;
    static double abscisse(int rang, const echelle& e);
    QPointF point(int rang, const echelle& e) const;
    // The last check whose point falls in the same pixel column as `rang`'s.
    static int dernier_de_la_colonne(int rang, const echelle& e);
    // The vertices of the line through the points, a few per pixel column.
    QPolygonF ligne(const echelle& e) const;
    // The counts of the rows from `premiere` to `derniere` read again.
    void relire(int premiere, int derniere);
    void relire_tout();

    const source_journal* source_;
    // The one column drawn, kept as the model changes: a paint reads these
    // few kilobytes, not the whole journal's entries.
    std::vector<int> restantes_;
};

}  // namespace vorel
