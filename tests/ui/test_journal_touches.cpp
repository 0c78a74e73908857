// The journal's keys: the program's own from the journal window and the
// previews, the areas' text undo left to them, Tab, Escape and a screen reader.
#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTableView>
#include <QTest>

#include "outils_journal.h"
#include "jeu/source_journal.h"
#include "jeu/polices.h"

using namespace vorel::essai;

class test_journal_touches : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { vorel::substituer_polices(); }

    // Opening the journal leaves the caret in the proposal; from the
    // journal window, Ctrl+S saves what the areas show, cleaned as a click
    // would, and Ctrl+Q quits.
    void touches_depuis_le_journal() {
        dossier_programme dossier;
        fenetre_essai f(dossier);
        f.taper("ref", QStringLiteral("le chat"));
        f.cliquer("init");
        f.taper("propal", QStringLiteral("le chut"));
        QTest::keyClick(f.controle("propal"), Qt::Key_J, Qt::ControlModifier | Qt::AltModifier);
        auto* journal = f.fenetre->findChild<QWidget*>(QStringLiteral("fenetre_journal"));
        QVERIFY(journal && journal->isVisible());
        // The offscreen platform activates every window it shows: the keyboard
        // is seen kept on a real X server (test_ui_journal_x11).
        if (QGuiApplication::platformName() != QLatin1String("offscreen")) {
            QTest::qWait(300);
            QCOMPARE(QApplication::activeWindow(), f.fenetre.get());
            QVERIFY(f.controle("propal")->hasFocus());
        }

        // Its window's own wait passes at once: the main window, its parent, is active.
        journal->activateWindow();
        QTRY_COMPARE(QApplication::activeWindow(), journal);
        QWidget* joueur = journal->findChild<QWidget*>(QStringLiteral("joueur_suivant"));
        QVERIFY(sans_boite([&] { QTest::keyClick(joueur, Qt::Key_S, Qt::ControlModifier); }));
        QCOMPARE(QString::fromStdString(
                     valeur_sql(dossier.fichier(), "SELECT \"base\" || '|' || \"propal\" FROM \"données\"")),
                 QStringLiteral("LE CHAT|LE CHUT"));
        QVERIFY(!f.fenetre->isWindowModified());
        QVERIFY(sans_boite([&] { QTest::keyClick(joueur, Qt::Key_Q, Qt::ControlModifier); }));
        QCOMPARE(f.fins, 1);
    }

    // The keys of the program from the previews too.
    void touches_depuis_l_apercu() {
        dossier_programme dossier;
        fenetre_essai f(dossier);
        f.taper("ref", QStringLiteral("le chat"));
        f.cliquer("init");
        f.action("mnu_apercu_message")->trigger();
        auto* apercu = f.fenetre->findChild<QWidget*>(QStringLiteral("apercu_forum"));
        QVERIFY(apercu && apercu->isVisible());
        QTRY_COMPARE(QApplication::activeWindow(), apercu);
        QVERIFY(sans_boite([&] { QTest::keyClick(apercu, Qt::Key_S, Qt::ControlModifier); }));
        QCOMPARE(QString::fromStdString(valeur_sql(dossier.fichier(), "SELECT \"base\" FROM \"données\"")),
                 QStringLiteral("LE CHAT"));
    }

    // Ctrl+Z and Ctrl+Shift+Z stay with the areas; the checks have keys of their own.
    void raccourcis() {
        dossier_programme dossier;
        fenetre_essai f(dossier);
        jouer(f);
        const QString soluce = f.texte("soluce");
        QCOMPARE(f.action("mnu_annuler_verification")->shortcut(), QKeySequence(QStringLiteral("Ctrl+Alt+Z")));
        QCOMPARE(f.action("mnu_retablir_verification")->shortcut(), QKeySequence(QStringLiteral("Ctrl+Alt+Y")));

        // Typing merges with the reference typed before: start its history here.
        f.controle<QPlainTextEdit>("ref")->setPlainText(reference);
        for (const char* zone : {"ref", "propal", "lettres"}) {
            const QString avant = f.texte(zone);
            f.taper(zone, QStringLiteral("xyz"));
            QCOMPARE(f.texte(zone), avant + "xyz");
            QTest::keyClick(f.controle(zone), Qt::Key_Z, Qt::ControlModifier);
            QCOMPARE(f.texte(zone), avant);
            QTest::keyClick(f.controle(zone), Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
            QCOMPARE(f.texte(zone), avant + "xyz");
            QTest::keyClick(f.controle(zone), Qt::Key_Z, Qt::ControlModifier);
            QCOMPARE(f.texte(zone), avant);
            QCOMPARE(f.texte("soluce"), soluce);
            QCOMPARE(source(f)->rowCount(), 3);
            f.fenetre->activateWindow();
        }

        QVERIFY(QTest::qWaitForWindowActive(f.fenetre.get()));
        QTest::keyClick(f.controle("ref"), Qt::Key_Z, Qt::ControlModifier | Qt::AltModifier);
        QCOMPARE(source(f)->rowCount(), 2);
        QCOMPARE(f.texte("propal"), acceptees[2]);
        QCOMPARE(f.texte("soluce"), QStringLiteral("LE CHAT DORT SUR LE M*R"));
        // From the journal window too.
        QWidget* w = ouvrir_journal(f);
        w->activateWindow();
        QTRY_COMPARE(QApplication::activeWindow(), w);
        QTest::keyClick(w, Qt::Key_Y, Qt::ControlModifier | Qt::AltModifier);
        QCOMPARE(source(f)->rowCount(), 3);
        QCOMPARE(f.texte("soluce"), soluce);
    }

    // Escape closes, Tab walks every control and leaves the table, the
    // recap has its keys, and a screen reader finds a window.
    void clavier_et_lecteur() {
        dossier_programme dossier;
        fenetre_essai f(dossier);
        jouer(f);
        QWidget* w = ouvrir_journal(f);
        w->activateWindow();
        QTRY_COMPARE(QApplication::activeWindow(), w);
        QAccessibleInterface* lu = QAccessible::queryAccessibleInterface(w);
        QVERIFY(lu);
        QCOMPARE(lu->role(), QAccessible::Window);
        QCOMPARE(lu->text(QAccessible::Name), QStringLiteral("Journal des vérifications"));

        auto* table = w->findChild<QTableView*>(QStringLiteral("table_journal"));
        auto* joueur = w->findChild<QLineEdit*>(QStringLiteral("joueur_suivant"));
        auto* apercu = w->findChild<QPushButton*>(QStringLiteral("bt_apercu_bilan"));
        auto* copier = w->findChild<QPushButton*>(QStringLiteral("bt_copier_bilan"));
        joueur->setFocus(Qt::TabFocusReason);
        QStringList parcours;
        for (int i = 0; i < 4; ++i) {
            parcours << QApplication::focusWidget()->objectName();
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        }
        QCOMPARE(parcours, (QStringList{"joueur_suivant", "table_journal", "bt_apercu_bilan", "bt_copier_bilan"}));
        QCOMPARE(QApplication::focusWidget(), joueur);
        QVERIFY(apercu->focusPolicy() & Qt::TabFocus);

        QGuiApplication::clipboard()->setText(QStringLiteral("avant"));
        table->setFocus();
        QTest::keyClick(table, Qt::Key_B, Qt::ControlModifier | Qt::AltModifier);
        // The button shows itself pressed a moment, then copies.
        QTRY_VERIFY(QGuiApplication::clipboard()->text().startsWith(QStringLiteral("[b]Bilan des vérifications[/b]")));
        QVERIFY(copier->toolTip().contains(QKeySequence(QStringLiteral("Ctrl+Alt+B")).toString(QKeySequence::NativeText)));

        // Escape in a cell's editor only leaves the cell.
        const QModelIndex cellule_joueur = table->model()->index(0, vorel::source_journal::joueur);
        table->setCurrentIndex(cellule_joueur);
        table->edit(cellule_joueur);
        QPointer<QLineEdit> editeur = table->viewport()->findChild<QLineEdit*>();
        QVERIFY(editeur && editeur->isVisible());
        QTest::keyClick(editeur, Qt::Key_Escape);
        QTRY_VERIFY(editeur.isNull() || !editeur->isVisible());
        QVERIFY(w->isVisible());
        QTest::keyClick(table, Qt::Key_Escape);
        QVERIFY(!w->isVisible());
    }
};

int main(int argc, char** argv) { return executer_sur_ecran_du_meneur<test_journal_touches>(argc, argv); }
#include "test_journal_touches.moc"
