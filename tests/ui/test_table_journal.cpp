// The journal's table paints each cell from the start of its text only: what
// it shows must be, pixel for pixel, what Qt's own delegate shows.
#include <QApplication>
#include <QHeaderView>
#include <QStyledItemDelegate>
#include <QTableView>
#include <QTest>

#include "outils_fenetre.h"
#include "ui/delegue_journal.h"
#include "ui/modele_journal.h"

using vorel::essai::dossier_programme;
using vorel::essai::executer_sql;
using vorel::essai::fenetre_essai;

namespace {

QString sql_texte(const QString& t) { return u'\'' + QString(t).replace(u'\'', QStringLiteral("''")) + u'\''; }

// A cell's text of `n` characters, made of `motif` again and again.
QString repete(const QString& motif, int n) {
    QString t;
    while (t.size() < n) t += motif;
    return t.left(n);
}

}  // namespace

class test_table_journal : public QObject {
    Q_OBJECT

private slots:
    void comme_qt_data() {
        QTest::addColumn<QString>("texte");
        QTest::newRow("600 caractères") << repete(QStringLiteral("LE PETIT CHAT GRIS DORT PRÈS DE L'ÉTANG. "), 600);
        QTest::newRow("trouvé masqué") << repete(QStringLiteral("** ***** **** GRIS **** "), 600);
        QTest::newRow("emoji et accents combinés")
            << repete(QStringLiteral("E\u0301TE\u0301 😀 À ÇA ŒUF "), 400);
        QTest::newRow("tient juste") << QStringLiteral("LE CHAT");
        QTest::newRow("déborde de peu") << repete(QStringLiteral("MMMMMMMM"), 40);
        QTest::newRow("saut de ligne") << repete(QStringLiteral("LE CHAT\u2028DORT "), 300);
        QTest::newRow("espaces") << repete(QStringLiteral("A      "), 600);
    }

    // The journal window on entries of that text, painted by its own table,
    // then by the same table with Qt's delegate in every column.
    void comme_qt() {
        QFETCH(QString, texte);
        dossier_programme dossier;
        executer_sql(dossier.fichier(),
                     ("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 40) "
                      "INSERT INTO journal SELECT i, '2024-05-01T14:03:22', " + sql_texte(texte) + ", " +
                      sql_texte(texte.left(120)) + ", " + sql_texte(texte) + ", 7, 40, " + sql_texte(texte) +
                      " FROM n")
                         .toStdString());
        fenetre_essai f(dossier);
        f.entree("mnu_journal")->trigger();
        auto* table = f.fenetre->findChild<QTableView*>(QStringLiteral("table_journal"));
        QVERIFY(table && table->isVisible());
        QVERIFY(QTest::qWaitForWindowExposed(table->window()));
        table->scrollToTop();
        table->setCurrentIndex(table->model()->index(2, vorel::modele_journal::proposition));
        QApplication::processEvents();
        const QImage montree = table->viewport()->grab().toImage();

        auto* qt = new QStyledItemDelegate(table);
        table->setItemDelegate(qt);
        for (int c = 0; c < table->model()->columnCount(); ++c) table->setItemDelegateForColumn(c, qt);
        QApplication::processEvents();
        const QImage attendue = table->viewport()->grab().toImage();
        QCOMPARE(montree.size(), attendue.size());
        QVERIFY(montree == attendue);
    }

    void debut_qui_deborde_data() {
        QTest::addColumn<QString>("texte");
        QTest::addColumn<bool>("coupe");
        QTest::newRow("long") << repete(QStringLiteral("ABCD "), 600) << true;
        QTest::newRow("court") << QStringLiteral("ABCD") << false;
        QTest::newRow("saut de ligne") << repete(QStringLiteral("AB\nCD "), 600) << false;
        QTest::newRow("paire de substitution au bout") << repete(QStringLiteral("😀"), 600) << true;
    }

    // Cut past the overflow, never inside a character.
    void debut_qui_deborde() {
        QFETCH(QString, texte);
        QFETCH(bool, coupe);
        const QFontMetrics mesure(QApplication::font());
        const QString debut = vorel::debut_qui_deborde(texte, mesure, 100);
        QVERIFY(texte.startsWith(debut));
        QCOMPARE(debut.size() < texte.size(), coupe);
        if (coupe) {
            QVERIFY(mesure.horizontalAdvance(debut) > 100);
            QVERIFY(!debut.back().isHighSurrogate());
            QCOMPARE(mesure.elidedText(debut, Qt::ElideRight, 100), mesure.elidedText(texte, Qt::ElideRight, 100));
        }
    }
};

QTEST_MAIN(test_table_journal)
#include "test_table_journal.moc"
