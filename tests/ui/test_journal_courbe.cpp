// The journal's chart of the letters left hidden: a point for each check,
// the extremes of a dense journal, and the chart kept as the journal changes.
#include <QAbstractItemModelTester>
#include <QApplication>
#include <QTest>
#include <QToolTip>

#include "outils_journal.h"
#include "ui/courbe_restantes.h"
#include "jeu/source_journal.h"
#include "jeu/polices.h"

using namespace vorel::essai;

namespace {

// How many points of the chart's colour are painted: separate blobs of it.
int points_peints(QWidget* courbe) {
    QApplication::processEvents();
    const QImage image = courbe->grab().toImage();
    const QColor voulue = vorel::courbe_restantes::couleur_point();
    const auto est_point = [&](int x, int y) {
        const QColor c = image.pixelColor(x, y);
        return std::abs(c.red() - voulue.red()) < 30 && std::abs(c.green() - voulue.green()) < 30 &&
               std::abs(c.blue() - voulue.blue()) < 30;
    };
    std::vector<bool> vu(static_cast<std::size_t>(image.width() * image.height()), false);
    int taches = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            if (vu[static_cast<std::size_t>(y * image.width() + x)] || !est_point(x, y)) continue;
            ++taches;
            std::vector<QPoint> pile{{x, y}};
            vu[static_cast<std::size_t>(y * image.width() + x)] = true;
            while (!pile.empty()) {
                const QPoint q = pile.back();
                pile.pop_back();
                for (const QPoint d : {QPoint(1, 0), QPoint(-1, 0), QPoint(0, 1), QPoint(0, -1)}) {
                    const QPoint v = q + d;
                    if (!image.rect().contains(v) || vu[static_cast<std::size_t>(v.y() * image.width() + v.x())] ||
                        !est_point(v.x(), v.y()))
                        continue;
                    vu[static_cast<std::size_t>(v.y() * image.width() + v.x())] = true;
                    pile.push_back(v);
                }
            }
        }
    return taches;
}

}  // namespace

class test_journal_courbe : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { vorel::substituer_polices(); }

    // One point a check on the chart, painted in its own colour, and the
    // check and its player on hover.
    void courbe_des_lettres_cachees() {
        dossier_programme dossier;
        fenetre_essai f(dossier);
        QWidget* w = ouvrir_journal(f);
        auto* courbe = w->findChild<vorel::courbe_restantes*>(QStringLiteral("courbe_restantes"));
        QVERIFY(courbe);
        QVERIFY(QTest::qWaitForWindowExposed(w));
        QCOMPARE(points_peints(courbe), 0);
        // The model announces its rows as it changes them.
        QAbstractItemModelTester verifie(source(f), QAbstractItemModelTester::FailureReportingMode::QtTest);
        jouer(f);
        QCOMPARE(points_peints(courbe), 3);
        nommer(f, 1, QStringLiteral("Zoé"));
        // Highest first, on the left; the game solved at the bottom.
        QVERIFY(courbe->point(0).y() < courbe->point(1).y() && courbe->point(1).y() < courbe->point(2).y());
        QVERIFY(courbe->point(0).x() < courbe->point(1).x() && courbe->point(1).x() < courbe->point(2).x());
        const QPoint p = courbe->point(1).toPoint();
        QHelpEvent e(QEvent::ToolTip, p, courbe->mapToGlobal(p));
        QApplication::sendEvent(courbe, &e);
        QTRY_VERIFY(QToolTip::isVisible());
        QCOMPARE(infobulle_lue(), QStringLiteral("Vérification 2, Zoé : 1 lettre encore cachée"));
        QToolTip::hideText();
        f.action("mnu_annuler_verification")->trigger();
        QCOMPARE(points_peints(courbe), 2);
    }

    // With more checks than the chart has pixel columns, a check that left
    // many letters hidden among low ones, or few among many, still shows:
    // its column paints the line up, or down, to its point.
    void courbe_dense_garde_les_extremes_data() {
        QTest::addColumn<int>("autour");
        QTest::addColumn<int>("extreme");
        QTest::newRow("pic") << 10 << 500;
        QTest::newRow("creux") << 500 << 10;
    }
    void courbe_dense_garde_les_extremes() {
        QFETCH(int, autour);
        QFETCH(int, extreme);
        vorel::source_journal source(nullptr);
        constexpr int checks = 3000, pic = 1700;
        for (int i = 0; i < checks; ++i) {
            vorel::entree_journal e;
            e.numero = i + 1;
            e.lettres_restantes = i == pic ? extreme : autour;
            source.ajouter(std::move(e));
        }
        vorel::courbe_restantes courbe(nullptr, &source);
        courbe.resize(240, 150);
        const QImage image = courbe.grab().toImage();
        const QPoint sommet = courbe.point(pic).toPoint();
        const QColor fond = image.pixelColor(1, 1);
        // The line's end nearest the point, in the point's columns; a dip
        // looks no lower than the point, where the axis runs.
        const bool creux = extreme < autour;
        int bout = creux ? -1 : image.height();
        for (int x = sommet.x() - 1; x <= sommet.x() + 1; ++x)
            for (int y = 0; y < (creux ? sommet.y() + 2 : image.height()); ++y)
                if (image.pixelColor(x, y) != fond) bout = creux ? std::max(bout, y) : std::min(bout, y);
        QVERIFY2(creux ? bout >= sommet.y() - 1 : bout <= sommet.y() + 1,
                 qPrintable(QStringLiteral("line ends at %1, point at %2").arg(bout).arg(sommet.y())));
    }

    // The chart keeps the counts it draws as the journal changes: after each
    // change it paints as a chart made afresh on the same journal.
    void courbe_suit_le_journal() {
        const auto entree = [](int numero, int restantes) {
            vorel::entree_journal e;
            e.numero = numero;
            e.lettres_restantes = restantes;
            return e;
        };
        vorel::source_journal source(nullptr);
        vorel::courbe_restantes suivie(nullptr, &source);
        suivie.resize(240, 150);
        const auto comme_neuve = [&](const char* apres) {
            vorel::courbe_restantes neuve(nullptr, &source);
            neuve.resize(suivie.size());
            QVERIFY2(suivie.grab().toImage() == neuve.grab().toImage(), apres);
        };
        for (int i = 0; i < 5; ++i) source.ajouter(entree(i + 1, 40 - 7 * i));
        comme_neuve("checks");
        source.retirer_derniere();
        comme_neuve("an undo");
        QVERIFY(source.nommer(1, U"Zoé"));
        comme_neuve("a player named");
        vorel::journal lu;
        for (int i = 0; i < 700; ++i) lu.push_back(entree(i + 1, (i * 37) % 90));
        source.remplacer(std::move(lu));
        comme_neuve("a journal read");
        source.ajouter(entree(701, 200));
        comme_neuve("a check above the others");
        source.remplacer({});
        comme_neuve("a journal emptied");
    }
};

int main(int argc, char** argv) { return executer_sur_ecran_du_meneur<test_journal_courbe>(argc, argv); }
#include "test_journal_courbe.moc"
