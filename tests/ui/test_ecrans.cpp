// The main window and the journal window on the screens the game masters
// have: laptops scaled to 125 or 150 %, larger fonts. Each case starts this
// program again on a screen of its own (the scale of a screen is fixed when
// the application starts), with a desktop panel taken off its height; the
// start on that screen runs the checks of `sur_ecran`.
#include <QApplication>
#include <QHeaderView>
#include <QLabel>
#include <QPainter>
#include <QMenuBar>
#include <QProcess>
#include <QPushButton>
#include <QScreen>
#include <QSettings>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>

#include "outils_fenetre.h"
#include "jeu/source_journal.h"
#include "jeu/polices.h"

using namespace vorel::essai;

namespace {

// The height a desktop panel takes, in the screen's own pixels.
constexpr int panneau = 48;

QString decrire(const QRect& r) {
    return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

QRect sur_ecran_global(const QWidget* w) { return {w->mapToGlobal(QPoint(0, 0)), w->size()}; }

// The bounding box of what stands out, by more than `ecart` on a channel,
// from the left end of its own row of `dans` (a face shaded from top to
// bottom), in the widget's pixels.
QRect encre_sur_fond(const QImage& image, const QRect& dans, int ecart) {
    const qreal echelle = image.devicePixelRatio();
    QRect boite;
    for (int y = int(dans.top() * echelle); y < int((dans.bottom() + 1) * echelle); ++y) {
        const QColor fond = image.pixelColor(int(dans.left() * echelle), y);
        for (int x = int(dans.left() * echelle); x < int((dans.right() + 1) * echelle); ++x) {
            const QColor c = image.pixelColor(x, y);
            if (std::abs(c.red() - fond.red()) > ecart || std::abs(c.green() - fond.green()) > ecart ||
                std::abs(c.blue() - fond.blue()) > ecart)
                boite |= QRect(QPoint(int(x / echelle), int(y / echelle)), QSize(1, 1));
        }
    }
    return boite;
}

// The frame of a window as the screen shows it.
QRect cadre(const QWidget* w) { return w->frameGeometry(); }

}  // namespace

// Runs in the program started for one screen.
class sur_ecran : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { vorel::substituer_polices(); }

    // The whole window on the free area, every caption whole, every area
    // usable; the journal beside it or over a part of it that the game is
    // not played with, its columns' headers whole.
    void fenetre_et_journal() {
        dossier_programme dossier;
        executer_sql(dossier.fichier(), "INSERT INTO journal VALUES "
                                        "(1234, '2026-09-30T23:59:58', 'LE CHAT', 'ACDHLLMORT', 'L* CHAT', 600, 600, 'Zoé')");
        fenetre_essai f(dossier);
        const QRect libre = f.fenetre->screen()->availableGeometry();
        QVERIFY2(libre.contains(cadre(f.fenetre.get())), qPrintable(decrire(cadre(f.fenetre.get())) + " / " + decrire(libre)));
        QVERIFY(f.fenetre->width() <= 1036 && f.fenetre->centralWidget()->height() <= 653);

        for (QLabel* l : f.fenetre->centralWidget()->findChildren<QLabel*>()) {
            QVERIFY2(l->width() >= l->sizeHint().width() && l->height() >= l->sizeHint().height(),
                     qPrintable(l->objectName()));
            // All the ink of the caption is painted: none of it cut off.
            const QRect peinte = encre_sur_fond(l->grab().toImage(), l->rect(), 60);
            const QRect attendue = l->fontMetrics().tightBoundingRect(l->text());
            // Drawn at a fractional scale, the hinted glyphs differ by a few pixels.
            QVERIFY2(peinte.width() >= attendue.width() * 9 / 10, qPrintable(l->objectName() + ": " + decrire(peinte)));
        }
        for (QPushButton* b : f.fenetre->centralWidget()->findChildren<QPushButton*>()) {
            QVERIFY2(b->width() >= b->sizeHint().width() && b->height() >= b->fontMetrics().height() + 4,
                     qPrintable(b->objectName()));
            // The caption's ink, all of it, clear of the button's border.
            const QRect peinte = encre_sur_fond(b->grab().toImage(), b->rect().adjusted(3, 3, -3, -3), 60);
            QVERIFY2(b->rect().adjusted(4, 4, -4, -4).contains(peinte), qPrintable(b->objectName() + ": " + decrire(peinte)));
            QVERIFY2(peinte.width() >= b->fontMetrics().tightBoundingRect(b->text()).width() * 9 / 10,
                     qPrintable(b->objectName() + ": " + decrire(peinte)));
        }
        for (const char* nom : {"ref", "soluce", "propal", "lettres"}) {
            QWidget* zone = f.controle(nom);
            QVERIFY2(zone->height() >= zone->minimumHeight() && zone->width() >= zone->minimumWidth(), nom);
            QVERIFY(f.fenetre->centralWidget()->rect().contains(zone->geometry()));
        }

        QList<QWidget*> a_laisser{f.controle("propal"), f.controle("Label2"), f.controle("Label5"),
                                  f.controle("Label4"), f.controle("lettres_trouvées"), f.controle("lettres_restantes")};
        for (QPushButton* b : f.fenetre->centralWidget()->findChildren<QPushButton*>()) a_laisser << b;
        QCOMPARE(a_laisser.size(), 12);
        a_laisser << f.fenetre->menuBar();
        f.action("mnu_journal")->trigger();
        auto* journal = f.fenetre->findChild<QWidget*>(QStringLiteral("fenetre_journal"));
        QVERIFY(journal && QTest::qWaitForWindowExposed(journal));
        QVERIFY2(libre.contains(cadre(journal)), qPrintable(decrire(cadre(journal))));
        QVERIFY(journal->width() >= journal->minimumWidth() && journal->height() >= journal->minimumHeight());
        for (const QWidget* w : a_laisser)
            QVERIFY2(!cadre(journal).intersects(sur_ecran_global(w)),
                     qPrintable(w->objectName() + ": " + decrire(cadre(journal)) + " / " + decrire(sur_ecran_global(w))));
        // With room below the main window, there.
        if (libre.bottom() - cadre(f.fenetre.get()).bottom() >= journal->minimumHeight() + 4)
            QCOMPARE(cadre(journal).top(), cadre(f.fenetre.get()).bottom() + 1);

        // Headers whole, and the cells of dates, times and counts.
        auto* table = journal->findChild<QTableView*>(QStringLiteral("table_journal"));
        QAbstractItemModel* m = table->model();
        QTRY_COMPARE(m->rowCount(), 1);
        for (int c = 0; c < m->columnCount(); ++c) {
            const QString entete = m->headerData(c, Qt::Horizontal).toString();
            QVERIFY2(table->columnWidth(c) >= table->horizontalHeader()->sectionSizeHint(c), qPrintable(entete));
            // The game's texts and names have any length: the hover text shows them whole.
            if (c == vorel::source_journal::proposition || c == vorel::source_journal::soluce ||
                c == vorel::source_journal::joueur || c == vorel::source_journal::revelees)
                continue;
            // Painted whole, by the table's own delegate: as much ink as in a
            // column wider than it needs.
            const auto encre_cellule = [&](int largeur) {
                const qreal echelle = table->devicePixelRatioF();
                // As the table gives it, its grid line off the cell.
                largeur -= table->showGrid() ? 1 : 0;
                QImage image(QSize(largeur, table->rowHeight(0)) * echelle, QImage::Format_RGB32);
                image.setDevicePixelRatio(echelle);
                image.fill(Qt::white);
                QStyleOptionViewItem option;
                option.initFrom(table->viewport());
                option.rect = QRect(0, 0, largeur, table->rowHeight(0));
                option.widget = table;
                option.font = table->font();
                QPainter peintre(&image);
                table->itemDelegateForIndex(m->index(0, c))->paint(&peintre, option, m->index(0, c));
                peintre.end();
                return encre_sur_fond(image, option.rect, 60).width();
            };
            const int peinte = encre_cellule(table->columnWidth(c));
            const int entiere = encre_cellule(table->columnWidth(c) + 40);
            QVERIFY2(peinte == entiere, qPrintable(QStringLiteral("%1: %2 %3 / %4").arg(entete, m->index(0, c).data().toString())
                                                       .arg(peinte).arg(entiere)));
        }
    }

    // Where the journal was left, read by the next start from the settings
    // of VOREL_PLACES; the game file is not written.
    void laisser_journal() {
        dossier_programme dossier;
        const std::string avant = octets_fichier(dossier.fichier());
        {
            fenetre_essai f(dossier);
            QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, qEnvironmentVariable("VOREL_PLACES"));
            f.action("mnu_journal")->trigger();
            auto* journal = f.fenetre->findChild<QWidget*>(QStringLiteral("fenetre_journal"));
            QVERIFY(QTest::qWaitForWindowExposed(journal));
            journal->setGeometry(QRect(500, 600, 700, 300));
            QTRY_COMPARE(journal->geometry(), QRect(500, 600, 700, 300));
            // The program ends with the window open.
        }
        QVERIFY(octets_fichier(dossier.fichier()) == avant);
    }

    void retrouver_journal() {
        dossier_programme dossier;
        fenetre_essai f(dossier);
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, qEnvironmentVariable("VOREL_PLACES"));
        f.action("mnu_journal")->trigger();
        auto* journal = f.fenetre->findChild<QWidget*>(QStringLiteral("fenetre_journal"));
        QVERIFY(QTest::qWaitForWindowExposed(journal));
        const QRect attendue = qEnvironmentVariable("VOREL_PLACE_ATTENDUE") == QLatin1String("gardee")
                                   ? QRect(500, 600, 700, 300)
                                   : QRect();
        if (attendue.isValid()) {
            QCOMPARE(journal->geometry(), attendue);
        } else {
            // Not held by this screen: placed anew, whole and clear of the proposal.
            QVERIFY2(journal->screen()->availableGeometry().contains(cadre(journal)), qPrintable(decrire(cadre(journal))));
            QVERIFY(!cadre(journal).intersects(sur_ecran_global(f.controle("propal"))));
        }
    }
};

// Starts this program on each screen.
class test_ecrans : public QObject {
    Q_OBJECT

    // Runs `fonction` of `sur_ecran` on a screen of `taille` device pixels
    // (a panel taken off) at `echelle`, fonts at `dpi_polices` when set.
    static bool lancer(const QString& fonction, QSize taille, double echelle, int dpi_polices,
                       const QMap<QString, QString>& en_plus = {}) {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("VOREL_ECRAN"),
                   QStringLiteral("%1x%2").arg(taille.width()).arg(taille.height() - panneau));
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        env.insert(QStringLiteral("QT_SCALE_FACTOR"), QString::number(echelle));
        if (dpi_polices) env.insert(QStringLiteral("QT_FONT_DPI"), QString::number(dpi_polices));
        for (auto i = en_plus.begin(); i != en_plus.end(); ++i) env.insert(i.key(), i.value());
        QProcess p;
        p.setProcessEnvironment(env);
        p.setProcessChannelMode(QProcess::MergedChannels);
        p.start(QCoreApplication::applicationFilePath(), {fonction});
        const bool fini = p.waitForFinished(60000);
        const QByteArray sortie = p.readAll();
        if (!fini || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0) {
            qWarning("%s", sortie.constData());
            return false;
        }
        return true;
    }

private slots:
    void ecrans_data() {
        QTest::addColumn<QSize>("taille");
        QTest::addColumn<double>("echelle");
        QTest::addColumn<int>("dpi_polices");
        QTest::newRow("1366 x 768 à 125 %") << QSize(1366, 768) << 1.25 << 0;
        QTest::newRow("1280 x 1024") << QSize(1280, 1024) << 1.0 << 0;
        QTest::newRow("1920 x 1080 à 150 %") << QSize(1920, 1080) << 1.5 << 0;
        QTest::newRow("1366 x 768") << QSize(1366, 768) << 1.0 << 0;
        QTest::newRow("1280 x 1024, grandes polices") << QSize(1280, 1024) << 1.0 << 120;
    }
    void ecrans() {
        QFETCH(QSize, taille);
        QFETCH(double, echelle);
        QFETCH(int, dpi_polices);
        QVERIFY(lancer(QStringLiteral("fenetre_et_journal"), taille, echelle, dpi_polices));
    }

    // The journal opens where the last run left it, when the screen of the
    // new run still holds it there.
    void place_gardee_data() {
        QTest::addColumn<QSize>("ecran_suivant");
        QTest::addColumn<double>("echelle_suivante");
        QTest::addColumn<QString>("attendue");
        QTest::newRow("même écran") << QSize(1280, 1024) << 1.0 << "gardee";
        QTest::newRow("écran plus petit") << QSize(1366, 768) << 1.25 << "nouvelle";
    }
    void place_gardee() {
        QFETCH(QSize, ecran_suivant);
        QFETCH(double, echelle_suivante);
        QFETCH(QString, attendue);
        QTemporaryDir places;
        const QMap<QString, QString> env{{QStringLiteral("VOREL_PLACES"), places.path()},
                                         {QStringLiteral("VOREL_PLACE_ATTENDUE"), attendue}};
        QVERIFY(lancer(QStringLiteral("laisser_journal"), QSize(1280, 1024), 1.0, 0, env));
        QVERIFY(lancer(QStringLiteral("retrouver_journal"), ecran_suivant, echelle_suivante, 0, env));
    }
};

int main(int argc, char** argv) {
    const QString ecran = qEnvironmentVariable("VOREL_ECRAN");
    if (ecran.isEmpty()) {
        QCoreApplication app(argc, argv);
        test_ecrans t;
        return QTest::qExec(&t, argc, argv);
    }
    simuler_ecran(ecran.section(u'x', 0, 0).toInt(), ecran.section(u'x', 1, 1).toInt());
    QApplication app(argc, argv);
    sur_ecran t;
    return QTest::qExec(&t, argc, argv);
}

#include "test_ecrans.moc"
