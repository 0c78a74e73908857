// The events of the text areas: focus loss, line breaks, the right-button paste.
#include <QApplication>
#include <QClipboard>
#include <QFocusEvent>
#include <QMenu>
#include <QPlainTextEdit>
#include <QTest>
#include <QTextEdit>

#include "outils_fenetre.h"
#include "jeu/polices.h"

using namespace vorel::essai;

// Drives the text areas of the main window with focus, mouse, keyboard and clipboard events, then
// reads back the cleaned text, the solution, the colours and the mismatch dialog. Each test builds
// its own program folder and window, so no text or game state passes from one test to the next.
// The clipboard belongs to the whole process, so a test that pastes fills it first. A slot ending
// in `_data` supplies the rows that the slot of the same name fetches, and that slot then runs
// once per row.
class test_evenements : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { vorel::substituer_polices(); }

    // The clean-ups run when the focus goes to another control only.
    void perte_focus_data() {
        QTest::addColumn<QString>("nom_zone");
        QTest::addColumn<int>("raison");
        QTest::addColumn<bool>("nettoye");
        // Both areas go through the same seven focus reasons, which makes 14 rows. The row name
        // starts with the area, so a failure tells which of the two clean-ups broke.
        for (const char* nom_zone : {"ref", "propal"}) {
            const QByteArray b(nom_zone);
            QTest::newRow(b + " tab") << QString(nom_zone) << int(Qt::TabFocusReason) << true;
            QTest::newRow(b + " backtab") << QString(nom_zone) << int(Qt::BacktabFocusReason) << true;
            QTest::newRow(b + " souris") << QString(nom_zone) << int(Qt::MouseFocusReason) << true;
            QTest::newRow(b + " autre") << QString(nom_zone) << int(Qt::OtherFocusReason) << true;
            QTest::newRow(b + " raccourci") << QString(nom_zone) << int(Qt::ShortcutFocusReason) << true;
            // With these last two reasons the player has not moved on to another control: another
            // program came to the front, or a menu opened. The text must keep its outer spaces and
            // small letters.
            QTest::newRow(b + " autre programme") << QString(nom_zone) << int(Qt::ActiveWindowFocusReason) << false;
            QTest::newRow(b + " menu") << QString(nom_zone) << int(Qt::PopupFocusReason) << false;
        }
    }

    void perte_focus() {
        QFETCH(QString, nom_zone);
        QFETCH(int, raison);
        QFETCH(bool, nettoye);
        dossier_programme dossier;
        fenetre_essai f(dossier);
        const QByteArray nom = nom_zone.toUtf8();
        // Two spaces at each end and small accented letters show the trimming and the change to
        // capitals in one comparison.
        f.taper(nom.constData(), QStringLiteral("  été  "));
        // The event is built by hand because the test needs an exact reason. `sendEvent` delivers
        // it before returning, so the text can be read on the next line, and the real focus does
        // not move.
        QFocusEvent perte(QEvent::FocusOut, Qt::FocusReason(raison));
        QApplication::sendEvent(f.controle(nom.constData()), &perte);
        QCOMPARE(f.texte(nom.constData()), nettoye ? QStringLiteral("ÉTÉ") : QStringLiteral("  été  "));
    }

    // A real press on a button takes the focus before its click.
    void clic_apres_nettoyage() {
        dossier_programme dossier;
        fenetre_essai f(dossier);
        f.taper("ref", QStringLiteral("le chat"));
        f.cliquer("init");
        f.taper("propal", QStringLiteral("la chat?"));
        // The click first takes the focus from `propal`, whose clean-up turns "la chat?" into "LA
        // CHAT". Only then is it compared with "LE CHAT": the word lengths agree, so no box opens,
        // and the one wrong letter stays hidden as "*".
        QVERIFY(sans_boite([&] { f.cliquer("Générer"); }));
        QCOMPARE(f.texte("propal"), QStringLiteral("LA CHAT"));
        QCOMPARE(f.texte("soluce"), QStringLiteral("L* CHAT"));
    }

    // Each line break of an area reads as CR LF: one space in both clean-ups, never "µ".
    void sauts_de_ligne_data() {
        QTest::addColumn<QString>("nom_zone");
        QTest::addColumn<QString>("presse_papiers");
        QTest::addColumn<QString>("nettoye");
        for (const char* nom_zone : {"ref", "propal"}) {
            const QByteArray b(nom_zone);
            QTest::newRow(b + " LF") << QString(nom_zone) << QStringLiteral("le chat\ndort") << QStringLiteral("LE CHAT DORT");
            QTest::newRow(b + " CR LF") << QString(nom_zone) << QStringLiteral("le chat\r\ndort")
                                         << QStringLiteral("LE CHAT DORT");
            QTest::newRow(b + " CR") << QString(nom_zone) << QStringLiteral("le chat\rdort") << QStringLiteral("LE CHAT DORT");
            // Two breaks in a row give two spaces. `ref` keeps both, "A  B", while `propal` folds
            // them into one, "A B".
            QTest::newRow(b + " ligne vide") << QString(nom_zone) << QStringLiteral("a\n\nb")
                                              << (b == "ref" ? QStringLiteral("A  B") : QStringLiteral("A B"));
        }
    }

    void sauts_de_ligne() {
        QFETCH(QString, nom_zone);
        QFETCH(QString, presse_papiers);
        QFETCH(QString, nettoye);
        dossier_programme dossier;
        fenetre_essai f(dossier);
        const QByteArray nom = nom_zone.toUtf8();
        QGuiApplication::clipboard()->setText(presse_papiers);
        f.fenetre->activateWindow();
        // The two areas are of different classes, `QPlainTextEdit` and `QTextEdit`; their common
        // base is enough to give focus and send keys.
        auto* zone = f.controle<QAbstractScrollArea>(nom.constData());
        zone->setFocus();
        QTest::keyClick(zone, Qt::Key_V, Qt::ControlModifier);
        // The button is clicked to take the focus away from the area, which starts the clean-up.
        // Without it the pasted text would still be raw.
        f.cliquer("bt_copier");
        QCOMPARE(f.texte(nom.constData()), nettoye);
    }

    void clic_droit() {
        dossier_programme dossier;
        fenetre_essai f(dossier);
        auto* propal = f.controle<QTextEdit>("propal");
        // With this policy Qt hands right-button presses to the widget itself and opens no context
        // menu, neither its own nor a parent's.
        QCOMPARE(propal->contextMenuPolicy(), Qt::PreventContextMenu);

        // Through the window system, so that a context-menu event would follow.
        QGuiApplication::clipboard()->setText(QStringLiteral("le\\chat"));
        f.fenetre->activateWindow();
        // A click on the window handle is given in window coordinates, so the point is mapped from
        // the viewport to the window first.
        const QPoint point = propal->viewport()->mapTo(f.fenetre.get(), QPoint(20, 20));
        QTest::mouseClick(f.fenetre->windowHandle(), Qt::RightButton, {}, point);
        QCOMPARE(propal->toPlainText(), QStringLiteral("le?chat"));
        // Two checks, because a menu could have been created as a child without being open at this
        // moment.
        QVERIFY(!QApplication::activePopupWidget());
        QVERIFY(!propal->findChild<QMenu*>());

        // An area that holds text pastes nothing; every press turns backslashes into "?".
        QGuiApplication::clipboard()->setText(QStringLiteral("autre"));
        // `setPlainText` puts the backslash in without any mouse press, so the "?" seen afterwards
        // can come only from the click.
        propal->setPlainText(QStringLiteral("a\\b"));
        f.clic_droit_proposition();
        QCOMPARE(propal->toPlainText(), QStringLiteral("a?b"));
        propal->setPlainText(QStringLiteral("c\\d"));
        // The left button converts too but does not paste. The press goes to the viewport, where a
        // scroll area receives its mouse events.
        QTest::mouseClick(propal->viewport(), Qt::LeftButton);
        QCOMPARE(propal->toPlainText(), QStringLiteral("c?d"));
    }

    // OK colours the word counted as the game counts: an emoji is one character.
    void mot_rouge_apres_emoji() {
        dossier_programme dossier;
        fenetre_essai f(dossier);
        f.taper("ref", QStringLiteral("a ! cd"));
        f.cliquer("init");
        auto* propal = f.controle<QTextEdit>("propal");
        // Word by word against "A ! CD": the emoji stands against "!", one character each, and the
        // first difference in length is "CDE" against "CD".
        propal->setPlainText(QStringLiteral("A 😀 CDE"));
        f.cliquer("Générer");
        auto* dialogue = f.controle<QDialog>("form_message");
        QTRY_VERIFY(dialogue->isVisible());
        QCOMPARE(f.texte("err_label_propal"), QStringLiteral("CDE"));
        f.cliquer("bt_non");
        const std::vector<QColor> couleurs = couleurs_caracteres(f);
        QCOMPARE(int(couleurs.size()), QStringLiteral("A 😀 CDE").size());
        // The emoji fills two UTF-16 units, so the string has 8 positions: A 0, space 1, emoji 2
        // and 3, space 4, CDE 5 to 7. Counting the emoji as one position would start the red at 4,
        // on the space.
        for (std::size_t i = 0; i < couleurs.size(); ++i) QCOMPARE(couleurs[i] == QColor(Qt::red), i >= 5);
        QCOMPARE(propal->textCursor().selectedText(), QStringLiteral("CDE"));
    }

    // A new mismatch refreshes the open dialog; a check that passes leaves it but OK colours nothing.
    void dialogue_rafraichi() {
        dossier_programme dossier;
        fenetre_essai f(dossier);
        f.taper("ref", QStringLiteral("le chat"));
        f.cliquer("init");
        auto* propal = f.controle<QTextEdit>("propal");
        auto* dialogue = f.controle<QDialog>("form_message");
        // "LES" has three letters against two in "LE", so the mismatch is at word 1.
        propal->setPlainText(QStringLiteral("LES CHAT"));
        f.cliquer("Générer");
        QTRY_VERIFY(dialogue->isVisible());
        QCOMPARE(f.texte("err_label_position"), QStringLiteral("1"));
        // The dialog is still open here. Word 1 now agrees and "CHATS" has five letters against
        // four, so the same dialog must move on to word 2.
        propal->setPlainText(QStringLiteral("LE CHATS"));
        f.cliquer("Générer");
        QCOMPARE(f.texte("err_label_propal"), QStringLiteral("CHATS"));
        QCOMPARE(f.texte("err_label_position"), QStringLiteral("2"));
        propal->setPlainText(QStringLiteral("LE CHAT"));
        f.cliquer("Générer");
        QVERIFY(dialogue->isVisible());
        QCOMPARE(f.texte("soluce"), QStringLiteral("LE CHAT"));
        f.cliquer("bt_non");
        QVERIFY(!dialogue->isVisible());
        // The last check found no mismatch, so OK must not colour the word of an earlier one.
        for (const QColor& c : couleurs_caracteres(f)) QVERIFY(c != QColor(Qt::red));
    }
};

// Builds the `QApplication` that the windows need before it runs the slots.
QTEST_MAIN(test_evenements)
#include "test_evenements.moc"
