// The journal window as painted and placed: its rows, its place beside
// the main window, the texts and times of its table.
#include <ctime>

#include <QApplication>
#include <QScrollBar>
#include <QTableView>
#include <QTest>
#include <QTextDocument>
#include <QToolTip>

#include "outils_journal.h"
#include "jeu/source_journal.h"
#include "jeu/polices.h"

using namespace vorel::essai;

class test_journal_fenetre : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { vorel::substituer_polices(); }

    // The window shows its rows: text painted in the table, newest in sight.
    void fenetre_peinte() {
        dossier_programme dossier;
        fenetre_essai f(dossier);
        jouer(f);
        nommer(f, 2, QStringLiteral("Zoé"));
        QWidget* w = ouvrir_journal(f);
        QVERIFY(QTest::qWaitForWindowExposed(w));
        QCOMPARE(w->windowTitle(), QStringLiteral("Journal des vérifications"));
        QVERIFY(!w->isModal());
        auto* table = w->findChild<QTableView*>(QStringLiteral("table_journal"));
        QCOMPARE(table->model()->headerData(vorel::source_journal::joueur, Qt::Horizontal).toString(),
                 QStringLiteral("Joueur"));
        const QRect rangee = table->visualRect(table->model()->index(2, vorel::source_journal::joueur));
        QVERIFY(table->viewport()->rect().contains(rangee));
        const QImage image = table->viewport()->grab(rangee).toImage();
        const QRgb fond = image.pixel(image.width() - 1, image.height() / 2);
        int encre = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) encre += std::abs(qGray(image.pixel(x, y)) - qGray(fond)) > 80;
        QVERIFY2(encre > 20, "the player's name is not painted");
        // The cell of a player without a name paints nothing but its background.
        const QImage vide = table->viewport()
                                ->grab(table->visualRect(table->model()->index(1, vorel::source_journal::joueur)))
                                .toImage();
        int encre_vide = 0;
        const QRgb fond_vide = vide.pixel(vide.width() / 2, vide.height() / 2);
        for (int y = 2; y < vide.height() - 2; ++y)
            for (int x = 2; x < vide.width() - 2; ++x) encre_vide += vide.pixel(x, y) != fond_vide;
        QCOMPARE(encre_vide, 0);
        // The main window stays usable while the journal is open.
        proposer(f, QStringLiteral("LE CHAT DORT SUR LA MER"));
        QCOMPARE(table->model()->rowCount(), 4);
        QVERIFY(table->viewport()->rect().contains(table->visualRect(table->model()->index(3, 0))));
    }

    // Beside or below the main window wherever it stands on the screen:
    // none of its buttons covered, less than a tenth of it; then where the
    // user left it, as large.
    void place_de_la_fenetre_data() {
        QTest::addColumn<QPoint>("principale");
        QTest::addColumn<bool>("place_dessous");
        QTest::newRow("à sa place de départ") << QPoint() << true;
        QTest::newRow("basse") << QPoint(13, 320) << false;
        QTest::newRow("au milieu") << QPoint(120, 200) << false;
        QTest::newRow("à droite") << QPoint(240, 13) << true;
    }
    void place_de_la_fenetre() {
        QFETCH(QPoint, principale);
        QFETCH(bool, place_dessous);
        QCOMPARE(QGuiApplication::primaryScreen()->geometry(), QRect(0, 0, 1280, 1024));
        dossier_programme dossier;
        fenetre_essai f(dossier);
        if (!principale.isNull()) f.fenetre->move(principale);
        QWidget* w = ouvrir_journal(f);
        QVERIFY(QTest::qWaitForWindowExposed(w));
        const QRect cadre = f.fenetre->frameGeometry();
        const QRect journal = w->frameGeometry();
        QVERIFY2(QGuiApplication::primaryScreen()->availableGeometry().contains(journal),
                 qPrintable(QStringLiteral("%1,%2 %3x%4").arg(journal.x()).arg(journal.y()).arg(journal.width()).arg(journal.height())));
        const QList<QPushButton*> boutons = f.fenetre->findChildren<QPushButton*>();
        int vus = 0;
        for (const QPushButton* b : boutons) {
            if (b->window() != f.fenetre.get()) continue;
            ++vus;
            QVERIFY2(!journal.intersects(QRect(b->mapToGlobal(QPoint(0, 0)), b->size())), qPrintable(b->text()));
        }
        QCOMPARE(vus, 6);
        const QRect commun = journal & cadre;
        QVERIFY2(qint64(commun.width()) * commun.height() * 10 < qint64(cadre.width()) * cadre.height(),
                 qPrintable(QStringLiteral("%1x%2").arg(commun.width()).arg(commun.height())));
        QVERIFY(journal.width() >= 640 && journal.height() >= 200);
        // With room below the main window, right under its frame: not a row
        // of it covered, not a row between them.
        if (place_dessous) {
            QVERIFY(!journal.intersects(cadre));
            QCOMPARE(journal.top(), cadre.bottom() + 1);
        }

        const QRect laissee(300, 420, 900, 380);
        w->setGeometry(laissee);
        QTest::keyClick(w, Qt::Key_Escape);
        QVERIFY(!w->isVisible());
        QCOMPARE(ouvrir_journal(f)->geometry(), laissee);
    }

    // What the table shows of a restored journal: the day where it changes,
    // the time to the second, counts in words, and on hover the whole time
    // and the whole of a long proposal; its columns fit the screen.
    void textes_du_tableau() {
        dossier_programme dossier;
        const QString longue = QStringLiteral("LE CHAT DORT ").repeated(46);
        executer_sql(dossier.fichier(),
                     "INSERT INTO journal VALUES "
                     "(1, '2026-12-21T23:59:58', 'LE CHAT', 'LCHAT', 'L* CHAT', 5, 1, 'Zoé'),"
                     "(2, '2026-12-22T00:00:03', '" + longue.toStdString() + "', 'E', 'LE CHAT', 6, 0, ''),"
                     "(3, '2026-12-22T08:57:41', 'LE CHAT', '', 'LE CHAT', 6, 0, 'Max')");
        fenetre_essai f(dossier);
        QWidget* w = ouvrir_journal(f);
        QVERIFY(QTest::qWaitForWindowExposed(w));
        auto* table = w->findChild<QTableView*>(QStringLiteral("table_journal"));
        QAbstractItemModel* m = table->model();
        using c = vorel::source_journal;
        const QStringList attendues[] = {
            {"1", "21 décembre 2026", "23:59:58", "Zoé", "A C H L T", "5 lettres", "5 lettres", "1 lettre"},
            {"2", "22 décembre 2026", "00:00:03", "", "E", "1 lettre", "6 lettres", "0 lettre"},
            {"3", "", "08:57:41", "Max", "", "0 lettre", "6 lettres", "0 lettre"},
        };
        for (int i = 0; i < 3; ++i)
            QCOMPARE((QStringList{cellule(m, i, c::numero), cellule(m, i, c::jour), cellule(m, i, c::heure),
                                  cellule(m, i, c::joueur), cellule(m, i, c::revelees), cellule(m, i, c::nombre),
                                  cellule(m, i, c::trouvees), cellule(m, i, c::restantes)}),
                     attendues[i]);
        QCOMPARE(table->horizontalScrollBar()->maximum(), 0);
        QVERIFY(w->frameGeometry().width() <= 1280);

        // The real hover text, as the user reads it.
        const auto survol = [&](int ligne, int colonne) {
            const QRect r = table->visualRect(m->index(ligne, colonne));
            QHelpEvent e(QEvent::ToolTip, r.center(), table->viewport()->mapToGlobal(r.center()));
            QApplication::sendEvent(table->viewport(), &e);
            if (!QToolTip::isVisible()) return QStringLiteral("(rien)");
            QTextDocument lu;
            lu.setHtml(QToolTip::text());
            return lu.toRawText();
        };
        QCOMPARE(survol(2, c::heure), QStringLiteral("22 décembre 2026 à 08:57:41"));
        QCOMPARE(survol(2, c::jour), QStringLiteral("22 décembre 2026 à 08:57:41"));
        QCOMPARE(survol(1, c::proposition), longue);
        QVERIFY(cellule(m, 1, c::proposition) == longue);
        QCOMPARE(survol(0, c::soluce), QStringLiteral("L* CHAT"));
        QToolTip::hideText();
    }

    // A stored time is shown as it was stored, in French, in any time zone;
    // anything else is shown as it is.
    void heure_montree_data() {
        QTest::addColumn<QString>("stockee");
        QTest::addColumn<QString>("montree");
        QTest::newRow("heure") << "2024-05-01T14:03:22" << QStringLiteral("1 mai 2024 à 14:03:22");
        QTest::newRow("sautée par l'heure d'été") << "2024-03-31T02:30:00" << QStringLiteral("31 mars 2024 à 02:30:00");
        QTest::newRow("jour seul") << "2024-05-01" << "2024-05-01";
        QTest::newRow("heure impossible") << "2024-05-01T25:00:00" << "2024-05-01T25:00:00";
        QTest::newRow("séparées par une espace") << "2024-05-01 14:03:22" << QStringLiteral("1 mai 2024 à 14:03:22");
        QTest::newRow("autre séparateur") << "2024-05-01/14:03:22" << "2024-05-01/14:03:22";
        QTest::newRow("texte") << "midi" << "midi";
        QTest::newRow("vide") << "" << "";
    }
    void heure_montree() {
        QFETCH(QString, stockee);
        QFETCH(QString, montree);
        const QByteArray zone = qgetenv("TZ");
        qputenv("TZ", "Europe/Paris");
        tzset();
        const QString vue = vorel::heure_montree(stockee.toStdU32String());
        if (zone.isNull()) qunsetenv("TZ"); else qputenv("TZ", zone);
        tzset();
        QCOMPARE(vue, montree);
    }
};

int main(int argc, char** argv) { return executer_sur_ecran_du_meneur<test_journal_fenetre>(argc, argv); }
#include "test_journal_fenetre.moc"
