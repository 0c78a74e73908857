// The journal's table paints each cell from the start of its text only: what
// it shows must be, pixel for pixel, what Qt's own delegate shows. A check
// paints only what it changed: the window must then show what it shows
// painted whole.
#include <QApplication>
#include <QHeaderView>
#include <QPlainTextEdit>
#include <QScreen>
#include <QScrollBar>
#include <QStyledItemDelegate>
#include <QTableView>
#include <QTest>
#include <QTextEdit>

#include "outils_fenetre.h"
#include "ui/courbe_restantes.h"
#include "ui/delegue_journal.h"
#include "jeu/source_journal.h"
#include "ui/table_journal.h"

using vorel::essai::dossier_programme;
using vorel::essai::executer_sql;
using vorel::essai::fenetre_essai;

namespace {

// Makes an SQL string literal by doubling each quote inside the text, so L'ÉTANG becomes
// 'L''ÉTANG'. Without that, the apostrophe of the test sentence would end the literal early and
// break the INSERT.
QString sql_texte(const QString& t) { return u'\'' + QString(t).replace(u'\'', QStringLiteral("''")) + u'\''; }

// A cell's text of `n` characters, made of `motif` again and again.
QString repete(const QString& motif, int n) {
    // `motif` must not be empty, or the loop never ends for an `n` above zero. `n` counts UTF-16
    // units: the 41-unit sentence about the cat is copied 15 times, to 615 units, before the cut
    // to 600.
    QString t;
    while (t.size() < n) t += motif;
    return t.left(n);
}

// What `w` shows of its window, as last painted there, and as it paints
// whole now.
QImage montre(QWidget* w) {
    // grabWindow takes a rectangle in the window's coordinates, hence mapTo. It copies pixels
    // already painted, so an area that needed an update and got none shows up here.
    const QRect ou(w->mapTo(w->window(), QPoint(0, 0)), w->size());
    return w->screen()->grabWindow(w->window()->winId(), ou.x(), ou.y(), ou.width(), ou.height())
        .toImage()
        .convertToFormat(QImage::Format_RGB32);
}
// grab() renders the whole widget afresh, whatever was marked for update. Both images are brought
// to RGB32 so that == compares them in one format.
QImage peint_entier(QWidget* w) { return w->grab().toImage().convertToFormat(QImage::Format_RGB32); }

}  // namespace

// Qt Test runs each private slot as a test and takes the slot of the same name ending in `_data`
// as its table of rows, so the two must be renamed together.
class test_table_journal : public QObject {
    Q_OBJECT

private slots:
    void comme_qt_data() {
        // The column's name and type must match the QFETCH in comme_qt. The rows vary what could
        // make a shortened text paint differently: its length, combining accents, surrogate pairs,
        // line separators, runs of spaces and right-to-left words.
        QTest::addColumn<QString>("texte");
        QTest::newRow("600 caractères") << repete(QStringLiteral("LE PETIT CHAT GRIS DORT PRÈS DE L'ÉTANG. "), 600);
        QTest::newRow("trouvé masqué") << repete(QStringLiteral("** ***** **** GRIS **** "), 600);
        QTest::newRow("emoji et accents combinés")
            << repete(QStringLiteral("E\u0301TE\u0301 😀 À ÇA ŒUF "), 400);
        QTest::newRow("tient juste") << QStringLiteral("LE CHAT");
        QTest::newRow("déborde de peu") << repete(QStringLiteral("MMMMMMMM"), 40);
        QTest::newRow("saut de ligne") << repete(QStringLiteral("LE CHAT\u2028DORT "), 300);
        QTest::newRow("espaces") << repete(QStringLiteral("A      "), 600);
        QTest::newRow("de droite à gauche") << repete(QStringLiteral("LE CHAT שלום עולם DORT "), 600);
    }

    // The journal window on entries of that text, painted by its own table,
    // then by the same table with Qt's delegate in every column.
    void comme_qt() {
        QFETCH(QString, texte);
        dossier_programme dossier;
        // The journal is filled before the window is built on it. The recursive query yields 40
        // rows numbered from 1, and one of the text columns gets only the first 120 units.
        executer_sql(dossier.fichier(),
                     ("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 40) "
                      "INSERT INTO journal SELECT i, '2024-05-01T14:03:22', " + sql_texte(texte) + ", " +
                      sql_texte(texte.left(120)) + ", " + sql_texte(texte) + ", 7, 40, " + sql_texte(texte) +
                      " FROM n")
                         .toStdString());
        fenetre_essai f(dossier);
        f.action("mnu_journal")->trigger();
        auto* table = f.fenetre->findChild<QTableView*>(QStringLiteral("table_journal"));
        QVERIFY(table && table->isVisible());
        QVERIFY(QTest::qWaitForWindowExposed(table->window()));
        table->scrollToTop();
        // A current cell in a visible row makes the comparison cover its highlighted painting as
        // well as plain cells.
        table->setCurrentIndex(table->model()->index(2, vorel::source_journal::proposition));
        QApplication::processEvents();
        const QImage montree = table->viewport()->grab().toImage();

        auto* qt = new QStyledItemDelegate(table);
        // A delegate set on a column wins over the table's general one, so the loop below replaces
        // it in each column too. With this call alone, such a column would be compared with
        // itself. The view does not own its delegates: the parent given above deletes this one.
        table->setItemDelegate(qt);
        for (int c = 0; c < table->model()->columnCount(); ++c) table->setItemDelegateForColumn(c, qt);
        QApplication::processEvents();
        const QImage attendue = table->viewport()->grab().toImage();
        QCOMPARE(montree.size(), attendue.size());
        QVERIFY(montree == attendue);
    }

    void peinte_apres_verification_data() {
        QTest::addColumn<int>("entrees");
        QTest::addColumn<bool>("en_haut");  // the game master looked at the first rows
        QTest::newRow("journal vide") << 0 << false;
        QTest::newRow("quelques lignes") << 2 << false;
        QTest::newRow("plus que la vue") << 40 << false;
        QTest::newRow("remonté au début") << 40 << true;
        // The chart's size hint is 240 pixels wide, so 600 checks make it draw its line from a
        // reduced set of vertices.
        QTest::newRow("plus de points que de pixels") << 600 << false;
    }

    // The window opened, then checks made with it open: the newest row in
    // sight, the table and the chart as they paint whole; after an undo as
    // well.
    void peinte_apres_verification() {
        QFETCH(int, entrees);
        QFETCH(bool, en_haut);
        const QString reference = repete(QStringLiteral("LE PETIT CHAT GRIS DORT PRÈS DE L'ÉTANG. "), 200);
        dossier_programme dossier;
        // The recursive query yields its first row before testing the bound, so an empty journal
        // needs the INSERT skipped. With 600 entries, 400 - i % 50 runs between 351 and 400, which
        // gives the chart's line a repeated slope and jump.
        if (entrees > 0)
            executer_sql(dossier.fichier(),
                         ("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < " +
                          QString::number(entrees) +
                          ") INSERT INTO journal SELECT i, '2024-05-01T14:03:22', " + sql_texte(reference) +
                          ", 'LEPETIT', " + sql_texte(reference) + ", 7, 400 - i % 50, 'Joueur ' || i FROM n")
                             .toStdString());
        vorel::essai::ecrire_texte_sql(dossier.fichier(), "données", "base", reference.toStdString());
        // A-Z does not cover È and É, so they are listed: each letter of the reference starts as a
        // star.
        vorel::essai::ecrire_texte_sql(dossier.fichier(), "données", "result",
                                       QString(reference).replace(QRegularExpression("[A-ZÈÉ]"), "*").toStdString());
        fenetre_essai f(dossier);
        f.action("mnu_journal")->trigger();
        auto* table = f.fenetre->findChild<QTableView*>(QStringLiteral("table_journal"));
        auto* courbe = f.fenetre->findChild<vorel::courbe_restantes*>(QStringLiteral("courbe_restantes"));
        QVERIFY(table && courbe && table->isVisible());
        QVERIFY(QTest::qWaitForWindowExposed(table->window()));

        const auto comme_entiere = [&](const char* quand) {
            // Until every update posted is painted, a removal's later layout included.
            QApplication::processEvents(QEventLoop::AllEvents, 1000);
            const int n = table->model()->rowCount();
            if (n > 0) {
                // The first cell of the last row must lie wholly inside the viewport, not just
                // touch it. An empty journal has no such cell.
                const QRect derniere = table->visualRect(table->model()->index(n - 1, 0));
                QVERIFY2(table->viewport()->rect().contains(derniere), quand);
            }
            // Compares the pixels left by partial painting with a full rendering of the same
            // widget. The casts give both pointers the one type that the list needs.
            for (QWidget* w : {static_cast<QWidget*>(table), static_cast<QWidget*>(courbe)}) {
                QVERIFY2(montre(w) == peint_entier(w), qPrintable(w->objectName() + " " + quand));
            }
        };
        comme_entiere("when opened");
        // Moves the newest row out of sight, so the next check has to scroll back down to it.
        if (en_haut) table->scrollToTop();
        QApplication::processEvents();
        for (int i = 0; i < 8; ++i) {
            QString proposition = reference;
            // Swaps one T for a Z, searching from i * 8: i = 0 changes index 5 and i = 1 index 12.
            // Both i = 3 and i = 4 reach index 35, so the same proposal is checked twice running
            // and must still add a row.
            proposition[reference.indexOf(u'T', i * 8)] = u'Z';
            f.controle<QTextEdit>("propal")->setPlainText(proposition);
            f.cliquer("Générer");
            QCOMPARE(table->model()->rowCount(), entrees + i + 1);
            comme_entiere("after a check");
        }
        f.action("mnu_annuler_verification")->trigger();
        // Eight checks less the one undone leave seven.
        QCOMPARE(table->model()->rowCount(), entrees + 7);
        comme_entiere("after an undo");
    }

    // The table's scroll bars, painted from their last picture, show what
    // Qt's own bars show in the same state, whatever changed since.
    void barres_comme_qt() {
        // Declared before the window, so destroyed after it: the table never outlives its model.
        vorel::source_journal source(nullptr);
        const auto ajouter = [&](int n) {
            for (int i = 0; i < n; ++i) {
                vorel::entree_journal e;
                // Read before the row is added, so the first call numbers 1 to 3000 and the later
                // ajouter(1) gives 3001.
                e.numero = source.rowCount() + 1;
                e.proposition = U"LE PETIT CHAT GRIS DORT PRÈS DE L'ÉTANG";
                source.ajouter(std::move(e));
            }
        };
        ajouter(3000);
        QWidget fenetre;
        auto* table = new vorel::table_journal(&fenetre);
        table->setModel(&source);
        // Narrower than its columns: both bars.
        table->setGeometry(0, 0, 300, 200);
        fenetre.resize(300, 200);
        fenetre.show();
        QVERIFY(QTest::qWaitForWindowExposed(&fenetre));
        // These bars are on the stack and also children of `fenetre`. Declared after it, they are
        // destroyed first and leave its list of children, which it would otherwise delete. They
        // stay hidden, as grab() can render a hidden widget.
        QScrollBar qt_verticale(Qt::Vertical, &fenetre), qt_horizontale(Qt::Horizontal, &fenetre);
        qt_verticale.hide();
        qt_horizontale.hide();

        const auto comme_qt = [&](const char* apres) {
            QApplication::processEvents();
            for (QScrollBar* barre : {table->verticalScrollBar(), table->horizontalScrollBar()}) {
                QScrollBar& qt = barre->orientation() == Qt::Vertical ? qt_verticale : qt_horizontale;
                qt.resize(barre->size());
                // The range goes in before the value, because setValue clamps to the current
                // range: on a new bar, which stops at 99, a value of 1500 would be cut down.
                qt.setRange(barre->minimum(), barre->maximum());
                qt.setPageStep(barre->pageStep());
                qt.setValue(barre->value());
                qt.setEnabled(barre->isEnabled());
                // The table's bars inherit from the table, the reference bars from `fenetre`.
                // Roles left out of the mask would be filled in from the window, and the bars
                // would differ once the table alone gets another palette.
                QPalette couleurs = barre->palette();
                couleurs.setResolveMask(~QPalette::ResolveMask(0));  // every role, not only those set on the bar
                qt.setPalette(couleurs);
                qt.setLayoutDirection(barre->layoutDirection());
                const char* sens = barre->orientation() == Qt::Vertical ? "vertical" : "horizontal";
                QVERIFY2(barre->grab().toImage() == qt.grab().toImage(),
                         qPrintable(QStringLiteral("%1 bar, %2").arg(sens, apres)));
            }
        };
        comme_qt("opened");
        ajouter(1);
        comme_qt("a row more");
        // Each change alone, so that none hides another.
        for (QScrollBar* barre : {table->verticalScrollBar(), table->horizontalScrollBar()})
            barre->setValue(barre->maximum() / 2);
        comme_qt("scrolled half way");
        // For a maximum of 100 the value goes from 50 to 75: the handle moves while the range,
        // page step and size stay the same.
        for (QScrollBar* barre : {table->verticalScrollBar(), table->horizontalScrollBar()})
            barre->setValue(barre->maximum() * 3 / 4);
        comme_qt("scrolled a quarter more");
        table->scrollToTop();
        comme_qt("scrolled to the top");
        // Set on the table, like the changes that follow, so the bars receive them the way they
        // would in the program.
        table->resize(250, 150);
        comme_qt("narrower");
        table->setEnabled(false);
        comme_qt("disabled");
        table->setEnabled(true);
        comme_qt("enabled");
        QPalette autre = table->palette();
        autre.setColor(QPalette::Button, Qt::darkRed);
        autre.setColor(QPalette::Window, Qt::darkGreen);
        table->setPalette(autre);
        comme_qt("another palette");
        table->setLayoutDirection(Qt::RightToLeft);
        comme_qt("right to left");
        // Leaves no rows, so the vertical bar is compared with nothing to scroll.
        source.remplacer({});
        comme_qt("emptied");
    }

    void debut_qui_deborde_data() {
        QTest::addColumn<QString>("texte");
        QTest::addColumn<bool>("coupe");
        QTest::newRow("long") << repete(QStringLiteral("ABCD "), 600) << true;
        QTest::newRow("court") << QStringLiteral("ABCD") << false;
        // A text with line breaks is expected back whole, though it is far wider than the 100
        // pixels asked for.
        QTest::newRow("saut de ligne") << repete(QStringLiteral("AB\nCD "), 600) << false;
        // Made of surrogate pairs only, so a cut after an odd number of units, such as 7, would
        // split a character.
        QTest::newRow("paire de substitution au bout") << repete(QStringLiteral("😀"), 600) << true;
    }

    // Cut past the overflow, never inside a character.
    void debut_qui_deborde() {
        QFETCH(QString, texte);
        QFETCH(bool, coupe);
        const QFontMetrics mesure(QApplication::font());
        const QString debut = vorel::debut_qui_deborde(texte, mesure, 100);
        // A result that starts the text and is just as long is the text itself, which settles the
        // rows where nothing is cut.
        QVERIFY(texte.startsWith(debut));
        QCOMPARE(debut.size() < texte.size(), coupe);
        if (coupe) {
            // A start that fitted in 100 pixels would be shown without an ellipsis although more
            // text follows. Being wider, it is elided, and the last comparison requires the same
            // result as for the whole text.
            QVERIFY(mesure.horizontalAdvance(debut) > 100);
            QVERIFY(!debut.back().isHighSurrogate());
            QCOMPARE(mesure.elidedText(debut, Qt::ElideRight, 100), mesure.elidedText(texte, Qt::ElideRight, 100));
        }
    }
};

// Supplies a main that creates the QApplication the widgets need. The moc output is included below
// because the Q_OBJECT class is declared in this source file.
QTEST_MAIN(test_table_journal)
#include "test_table_journal.moc"
