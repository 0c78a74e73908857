// The keyboard, screen readers, the real font picker, and toolkit habits
// that must not reach the areas.
#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QFontDialog>
#include <QFontInfo>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QTest>
#include <QTextEdit>
#include <QTimer>
#include <QWheelEvent>


#include "outils_fenetre.h"
#include "jeu/polices.h"

using namespace vorel::essai;

namespace {

// The marker "<rien>" keeps a widget with no accessible interface apart from one whose text is
// empty, which valeurs_accessibles() expects for some labels.
QString lu_par_lecteur(QWidget* w, QAccessible::Text genre) {
    QAccessibleInterface* interface = QAccessible::queryAccessibleInterface(w);
    return interface ? interface->text(genre) : QStringLiteral("<rien>");
}

// Reads the name, size, bold and italic settings of ref straight from the stored file, in that
// fixed order, so that two calls can be compared as whole lists.
QStringList reglages_police(const dossier_programme& dossier) {
    QStringList valeurs;
    for (const char* champ : {"font_name_ref", "font_size_ref", "font_bold_ref", "font_italic_ref"})
        valeurs << QString::fromStdString(
            valeur_sql(dossier.fichier(), std::string("SELECT \"") + champ + "\" FROM \"couleurs\""));
    return valeurs;
}

}  // namespace

// Most checks drive a fenetre_essai on a fresh folder through key or mouse events. Boxes and
// dialogs are modal, so the code that answers them has to be in place before the key or action
// that opens them.
class test_clavier_lecteur : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { vorel::substituer_polices(); }

    // Enter and Return press a focused button of the main window, as Space does.
    void entree_sur_bouton_data() {
        // Keys travel through the data table as int, a type QTest already knows, and are cast back
        // to Qt::Key where they are pressed.
        QTest::addColumn<int>("touche");
        QTest::newRow("Return") << int(Qt::Key_Return);
        QTest::newRow("Enter") << int(Qt::Key_Enter);
        QTest::newRow("Space") << int(Qt::Key_Space);
    }

    void entree_sur_bouton() {
        QFETCH(int, touche);
        dossier_programme dossier;
        fenetre_essai f(dossier);
        // Gives Command1 something to erase, so that the empty text below proves the key pressed
        // the button.
        f.taper("propal", QStringLiteral("abc"));
        QWidget* effacer = f.controle("Command1");
        effacer->setFocus(Qt::TabFocusReason);
        QTest::keyClick(effacer, Qt::Key(touche));
        QCOMPARE(f.texte("propal"), QString());
        QVERIFY(f.controle("propal")->hasFocus());

        QWidget* init = f.controle("init");
        init->setFocus(Qt::TabFocusReason);
        // No reference was entered in this fresh window, so init answers with a box. The key press
        // is passed as a function because it does not return until that box is closed.
        const std::optional<boite_lue> lue = repondre_boite([&] { QTest::keyClick(init, Qt::Key(touche)); },
                                                            QMessageBox::Ok);
        // The optional is empty when no box was read, so it is checked before being dereferenced.
        QVERIFY(lue);
        QCOMPARE(lue->texte, QStringLiteral("Il n'y a pas de texte de référence !"));
    }

    // Ctrl+S and Ctrl+Q press Enregistrer and Quitter, from wherever the
    // caret is: the area it leaves is cleaned first, as for a click.
    void enregistrer_quitter_au_clavier() {
        dossier_programme dossier;
        fenetre_essai f(dossier);
        // The keys typed into the control that holds the caret.
        const auto touche = [&](const char* nom, Qt::Key t) {
            // A box closed in between leaves no active window, and shortcuts need one.
            f.fenetre->activateWindow();
            // A failed check inside this lambda leaves the lambda alone, not the test; the checks
            // after each call are what stop the test.
            QVERIFY(QTest::qWaitForWindowActive(f.fenetre.get()));
            QWidget* w = f.controle(nom);
            w->setFocus(Qt::MouseFocusReason);
            QTest::keyClick(w, t, Qt::ControlModifier);
        };

        // Spaces alone: once the area is cleaned no reference remains, so the save is refused with
        // the same message as for an empty one.
        f.taper("ref", QStringLiteral("  "));
        std::optional<boite_lue> lue = repondre_boite([&] { touche("ref", Qt::Key_S); }, QMessageBox::Ok);
        QVERIFY(lue);
        QCOMPARE(lue->icone, QMessageBox::Critical);
        QCOMPARE(lue->texte, QStringLiteral("Il n'y a pas de texte de référence !"));

        f.taper("ref", QStringLiteral("le chat"));
        // Answering No to the question keeps the program running, hence fins still at 0 below,
        // although the default button is Yes.
        lue = repondre_boite([&] { touche("ref", Qt::Key_Q); }, QMessageBox::No);
        QVERIFY(lue);
        QCOMPARE(lue->texte, QStringLiteral("Vos données n'ont pas été enregistrées.\rVoulez-vous quand même "
                                            "quitter le programme ?"));
        QCOMPARE(lue->defaut, QMessageBox::Yes);
        QCOMPARE(f.fins, 0);

        f.taper("propal", QStringLiteral("la chat"));
        QVERIFY(sans_boite([&] { touche("propal", Qt::Key_S); }));
        // Both fields are read in one query, joined by a bar. The text was typed in lower case and
        // is stored in capitals, so the area was cleaned before the save, not after it.
        QCOMPARE(QString::fromStdString(
                     valeur_sql(dossier.fichier(), "SELECT \"base\" || '|' || \"propal\" FROM \"données\"")),
                 QStringLiteral("LE CHAT|LA CHAT"));
        // The focus ends on the save button, as a click would leave it, and no longer in the area
        // where the keys were typed.
        QVERIFY(f.controle("record")->hasFocus());
        QCOMPARE(f.texte("propal"), QStringLiteral("LA CHAT"));
        // Saved: Ctrl+Q ends without a question.
        QVERIFY(sans_boite([&] { touche("lettres", Qt::Key_Q); }));
        QCOMPARE(f.fins, 1);
        // The menu entry keeps its caption and shows its key.
        QCOMPARE(f.action("menu_quit")->text(), QStringLiteral("Quitter"));
        QCOMPARE(f.action("menu_quit")->shortcut(), QKeySequence(QStringLiteral("Ctrl+Q")));
    }

    // The mismatch dialog keeps Enter for OK.
    void entree_dans_le_dialogue() {
        dossier_programme dossier;
        fenetre_essai f(dossier);
        f.taper("ref", QStringLiteral("le chat"));
        f.cliquer("init");
        f.taper("propal", QStringLiteral("le chats"));
        f.cliquer("Générer");
        auto* dialogue = f.controle<QDialog>("form_message");
        // The dialog may appear a little after the click, so the check polls instead of looking
        // once.
        QTRY_VERIFY(dialogue->isVisible());
        QTest::keyClick(dialogue, Qt::Key_Enter);
        QVERIFY(!dialogue->isVisible());
        // The red last character shows that Enter had the effect of an answer: the wrong word,
        // CHATS, is marked in the proposal.
        QCOMPARE(couleurs_caracteres(f).back(), QColor(Qt::red));
    }

    // F10 and Alt with a menu's first letter open it; the captions stay as they are.
    void menus_au_clavier_data() {
        QTest::addColumn<int>("touche");
        QTest::addColumn<int>("modificateur");
        QTest::addColumn<QString>("menu");
        QTest::newRow("F10") << int(Qt::Key_F10) << int(Qt::NoModifier) << "menu_Fichier";
        QTest::newRow("Alt+F") << int(Qt::Key_F) << int(Qt::AltModifier) << "menu_Fichier";
        QTest::newRow("Alt+C") << int(Qt::Key_C) << int(Qt::AltModifier) << "mnu_couleur";
    }

    void menus_au_clavier() {
        QFETCH(int, touche);
        QFETCH(int, modificateur);
        QFETCH(QString, menu);
        dossier_programme dossier;
        fenetre_essai f(dossier);
        // Known text in the area that has the focus: if Alt+F also typed its letter, the
        // comparison with "abc" below would fail.
        f.taper("ref", QStringLiteral("abc"));
        QTest::keyClick(f.controle("ref"), Qt::Key(touche), Qt::KeyboardModifiers(modificateur));
        QTRY_COMPARE(QApplication::activePopupWidget(), f.controle(menu.toUtf8().constData()));
        QCOMPARE(f.texte("ref"), QStringLiteral("abc"));
        // Closes the popup so that it is no longer open when the window is destroyed at the end of
        // the row.
        QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_Escape);
    }

    // Version has no entries: Alt+V runs it.
    void version_au_clavier() {
        dossier_programme dossier;
        fenetre_essai f(dossier);
        // The key is sent to a button, not to a text area, so the shortcut has to work from there
        // as well.
        f.controle("quit")->setFocus();
        const std::optional<boite_lue> lue = repondre_boite(
            [&] { QTest::keyClick(f.controle("quit"), Qt::Key_V, Qt::AltModifier); }, QMessageBox::Ok);
        QVERIFY(lue);
        QCOMPARE(lue->texte, vorel::essai::texte_version);
    }

    // A label that shows a value is read by its value, its caption as the description.
    void valeurs_accessibles() {
        dossier_programme dossier;
        fenetre_essai f(dossier);
        // The order matters: verifier() matches the expected values to these labels by index, so a
        // list passed to it needs five entries in this same order.
        const QList<QPair<const char*, QString>> legendes{
            {"lettres_trouvées", QStringLiteral("Lettres trouvées")},
            {"lettres_restantes", QStringLiteral("Lettres restantes")},
            {"err_label_soluce", QStringLiteral("Texte trouvé =")},
            {"err_label_propal", QStringLiteral("Texte proposé = ")},
            {"err_label_position", QStringLiteral("Position du mot = ")},
        };
        const auto verifier = [&](const QStringList& valeurs) {
            for (int i = 0; i < legendes.size(); ++i) {
                QWidget* l = f.controle(legendes[i].first);
                QCOMPARE(lu_par_lecteur(l, QAccessible::Name), valeurs[i]);
                QCOMPARE(lu_par_lecteur(l, QAccessible::Description), legendes[i].second);
            }
        };
        verifier({"0", "0", "", "", ""});
        f.taper("ref", QStringLiteral("le chat"));
        f.cliquer("init");
        // "le chat" counts 6 letters left to find, as the space is not one of them.
        verifier({"0", "6", "", "", ""});
        f.taper("propal", QStringLiteral("le chats"));
        f.cliquer("Générer");
        // The proposal differs at its second word: position 2, CHATS as proposed, and four stars
        // for the four letters of CHAT, which is not revealed.
        verifier({"0", "6", "****", "CHATS", "2"});
        f.cliquer("bt_non");
        f.controle<QTextEdit>("propal")->setPlainText(QStringLiteral("LE CHAT"));
        f.cliquer("Générer");
        // The right proposal moves the 6 letters from left to found, while the three labels about
        // the mismatch keep their last values.
        verifier({"6", "0", "****", "CHATS", "2"});
        // The areas and buttons keep their names.
        QCOMPARE(lu_par_lecteur(f.controle("propal"), QAccessible::Name), QStringLiteral("Texte proposé"));
        QCOMPARE(lu_par_lecteur(f.controle("Générer"), QAccessible::Name), QStringLiteral("Générer"));
    }

    // The middle button is one of the other presses: it pastes nothing.
    void bouton_du_milieu() {
        dossier_programme dossier;
        fenetre_essai f(dossier);
        QClipboard* presse_papiers = QGuiApplication::clipboard();
        presse_papiers->setText(QStringLiteral("colle"));
        // On X11 a middle click pastes the selection, not the ordinary clipboard. Both are filled
        // where the platform has a selection, so that a paste from either would show.
        if (presse_papiers->supportsSelection()) presse_papiers->setText(QStringLiteral("colle"), QClipboard::Selection);
        auto* propal = f.controle<QTextEdit>("propal");
        for (const QString& avant : {QString(), QStringLiteral("a\\b")}) {
            propal->setPlainText(avant);
            QTest::mouseClick(propal->viewport(), Qt::MiddleButton, {}, QPoint(20, 20));
            // The expected text is the starting one with its backslash turned into a question
            // mark: "a\b" reads "a?b", and the empty area stays empty. A paste would add "colle".
            QCOMPARE(propal->toPlainText(), QString(avant).replace(QLatin1Char('\\'), QLatin1Char('?')));
        }
    }

    // The fonts are stored settings: Ctrl+wheel zooms no area.
    void ctrl_molette_data() {
        QTest::addColumn<QString>("boite");
        for (const char* b : {"ref", "soluce", "propal", "lettres"}) QTest::newRow(b) << QString(b);
    }

    void ctrl_molette() {
        QFETCH(QString, boite);
        dossier_programme dossier;
        fenetre_essai f(dossier);
        // QAbstractScrollArea is the common base of QTextEdit and QPlainTextEdit, and gives access
        // to the viewport in both cases.
        auto* zone = f.controle<QAbstractScrollArea>(boite.toUtf8().constData());
        const QFont avant = zone->font();
        // The document has a default font of its own, so its size is noted as well as the widget's
        // font. The two editor classes share no document() accessor, hence the two casts.
        const double points_document = boite == QLatin1String("propal")
                                           ? f.controle<QTextEdit>("propal")->document()->defaultFont().pointSizeF()
                                           : f.controle<QPlainTextEdit>(boite.toUtf8().constData())
                                                 ->document()->defaultFont().pointSizeF();
        // One notch up, one down, one up: the total is one notch up, so a zoom could not cancel
        // itself out before the final comparison.
        for (const int sens : {120, -120, 120}) {
            const QPointF point(20, 20);
            QWheelEvent molette(point, zone->viewport()->mapToGlobal(point), {}, QPoint(0, sens), Qt::NoButton,
                                Qt::ControlModifier, Qt::NoScrollPhase, false);
            // Sent to the viewport, because that is the widget under the pointer which receives
            // wheel events in a scroll area.
            QApplication::sendEvent(zone->viewport(), &molette);
        }
        QCOMPARE(zone->font(), avant);
        const QFont apres_document = boite == QLatin1String("propal")
                                         ? f.controle<QTextEdit>("propal")->document()->defaultFont()
                                         : f.controle<QPlainTextEdit>(boite.toUtf8().constData())
                                               ->document()->defaultFont();
        QCOMPARE(apres_document.pointSizeF(), points_document);
    }

    // The real font picker opens on the font shown; OK with no change changes nothing.
    void selecteur_police_sans_changement() {
        dossier_programme dossier;
        // Read before the window opens, so the last comparison also covers anything that start-up
        // itself might write.
        const QStringList stockes = reglages_police(dossier);
        auto f = vorel::essai::ouvrir_fenetre(dossier, [] {}, vorel::selecteur_dialogues_qt());
        f->show();
        QVERIFY(QTest::qWaitForWindowActive(f.get()));
        QWidget* ref = f->findChild<QWidget*>(QStringLiteral("ref"));
        const QFont avant = ref->font();
        QString famille_ouverte;
        // Queued first, since the trigger below blocks in the dialog; accept() is then called
        // without touching the font.
        QTimer::singleShot(0, [&] {
            QTRY_VERIFY_WITH_TIMEOUT(qobject_cast<QFontDialog*>(QApplication::activeModalWidget()), 5000);
            auto* dialogue = qobject_cast<QFontDialog*>(QApplication::activeModalWidget());
            famille_ouverte = dialogue->currentFont().family();
            dialogue->accept();
        });
        f->findChild<QAction*>(QStringLiteral("mnu_font_ref"))->trigger();
        // QFontInfo gives the family really used for drawing, which can differ from the one
        // requested when a font is substituted. The dialog must open on that real family.
        QCOMPARE(famille_ouverte, QFontInfo(avant).family());
        QVERIFY(famille_ouverte != QStringLiteral("Sans Serif"));
        QCOMPARE(ref->font(), avant);
        // Equal QFont requests could still resolve to different families, so the family actually
        // drawn is compared too.
        QCOMPARE(QFontInfo(ref->font()).family(), QFontInfo(avant).family());
        QCOMPARE(reglages_police(dossier), stockes);
    }

    // A picked font is shown by its four stored settings alone: the same appearance after a restart.
    void police_choisie_comme_au_demarrage_data() {
        QTest::addColumn<QString>("entree");
        QTest::addColumn<QString>("zone");
        QTest::newRow("ref") << "mnu_font_ref" << "ref";
        QTest::newRow("propal") << "mnu_font_propal" << "propal";
    }

    void police_choisie_comme_au_demarrage() {
        QFETCH(QString, entree);
        QFETCH(QString, zone);
        QFont choisie(QStringLiteral("Liberation Serif"));
        // Halfway between two sizes, it goes to the even one: 16.5 is shown as 16 below.
        choisie.setPointSizeF(16.5);
        // Underline, strike-out, stretch and letter spacing have no stored setting, and DemiBold
        // is neither normal nor bold. Shown as picked, they would vanish at the next start.
        choisie.setUnderline(true);
        choisie.setStrikeOut(true);
        choisie.setWeight(QFont::DemiBold);
        choisie.setStretch(QFont::Condensed);
        choisie.setLetterSpacing(QFont::AbsoluteSpacing, 3);
        dossier_programme dossier;
        QFont apres_choix;
        {
            fenetre_essai f(dossier);
            f.selecteur->polices = {choisie};
            f.action(entree.toUtf8().constData())->trigger();
            // Kept outside the block, as the first window is gone by the time the second is
            // compared with it.
            apres_choix = f.controle(zone.toUtf8().constData())->font();
            QVERIFY(!apres_choix.underline() && !apres_choix.strikeOut());
            QCOMPARE(apres_choix.pointSizeF(), 16.0);
        }
        fenetre_essai suite(dossier);
        // QFont equality also covers weight, stretch and letter spacing, so a trait shown after
        // the pick but lost by the restart makes this fail.
        QCOMPARE(suite.controle(zone.toUtf8().constData())->font(), apres_choix);
    }
};

QTEST_MAIN(test_clavier_lecteur)
#include "test_clavier_lecteur.moc"
