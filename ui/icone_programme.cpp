/*
 * Supplies a QIcon whose pixmaps come from a map of square image files, each read only when a
 * request needs it. Painting and size queries both go through pixmap(), which picks a side, takes
 * the decoded image from the engine's cache or fills it, and scales a local copy down when it is
 * too large. Listing the sizes reads the map's keys and decodes nothing.
 */
#include "icone_programme.h"

#include <QIconEngine>
#include <QPainter>
#include <QPixmap>

namespace vorel {

namespace {

class icone_a_la_demande : public QIconEngine {
public:
    icone_a_la_demande(std::map<int, QString> fichiers, std::set<int> annoncees)
        : fichiers_(std::move(fichiers)), annoncees_(std::move(annoncees)) {}

    QPixmap pixmap(const QSize& taille, QIcon::Mode, QIcon::State) override {
        // With no files, cote_pour would dereference rbegin() of an empty map, so this test must
        // come first.
        if (fichiers_.empty() || taille.isEmpty()) return {};
        QPixmap p = dessin(cote_pour(taille));
        // As Qt's own engine: a size between two drawn ones is the larger scaled down.
        if (!p.isNull() && (p.width() > taille.width() || p.height() > taille.height()))
            p = p.scaled(taille, Qt::KeepAspectRatio, Qt::SmoothTransformation);
        return p;
    }

    void paint(QPainter* peintre, const QRect& cadre, QIcon::Mode mode, QIcon::State etat) override {
        // `cadre` is in logical pixels: at a ratio of 2, a 24x24 frame asks for 48x48 and stays
        // sharp.
        const qreal rapport = peintre->device() ? peintre->device()->devicePixelRatio() : 1.0;
        peintre->drawPixmap(cadre, pixmap((QSizeF(cadre.size()) * rapport).toSize(), mode, etat));
    }

    QSize actualSize(const QSize& taille, QIcon::Mode mode, QIcon::State etat) override {
        return pixmap(taille, mode, etat).size();
    }

    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override {
        QList<QSize> tailles;
        for (const auto& entree : fichiers_)
            if (annoncees_.empty() || annoncees_.count(entree.first)) tailles.append(QSize(entree.first, entree.first));
        return tailles;
    }

    QIconEngine* clone() const override { return new icone_a_la_demande(*this); }

private:
    // The smallest drawn side that covers `taille`, else the largest.
    int cote_pour(const QSize& taille) const {
        // With sides 16, 32 and 64, a request for 20x40 looks up 40 and gets 64; a request for 100
        // also gets 64.
        const auto i = fichiers_.lower_bound(std::max(taille.width(), taille.height()));
        return i == fichiers_.end() ? fichiers_.rbegin()->first : i->first;
    }

    const QPixmap& dessin(int cote) {
        // An image that fails to load is cached as a null pixmap, so it is not read again.
        auto [i, nouveau] = decodes_.try_emplace(cote);
        if (nouveau) i->second = QPixmap(fichiers_.at(cote));
        return i->second;
    }

    std::map<int, QString> fichiers_;
    std::set<int> annoncees_;
    std::map<int, QPixmap> decodes_;
};

}  // namespace

QIcon icone_programme(std::map<int, QString> fichiers, std::set<int> annoncees) {
    return QIcon(new icone_a_la_demande(std::move(fichiers), std::move(annoncees)));
}

}  // namespace vorel
