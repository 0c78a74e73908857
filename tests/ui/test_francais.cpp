// Qt's own texts in French whatever the system's language: this test runs
// under LANG=C and under LANG=fr_FR.UTF-8.
#include <QAbstractButton>
#include <QApplication>
#include <QColorDialog>
#include <QFontDialog>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include "outils_fenetre.h"
#include "jeu/polices.h"
#include "ui/traduction.h"

using namespace vorel::essai;

namespace {

// A caption as shown: no "&" of a shortcut letter, no shortcut after a tab.
QString montre(QString texte) {
    // For example, "&Copier\tCtrl+C" is cut to "&Copier", then becomes "Copier"; a text without a
    // tab passes this step whole.
    texte = texte.section(QLatin1Char('\t'), 0, 0);
    return texte.remove(QLatin1Char('&'));
}

// Returns the button and label texts of the modal dialog that `entree` opens. The action must
// block in the dialog's own event loop until it closes: the reader is queued first, runs inside
// that loop, and writes to a local list by reference.
template <typename Dialogue>
QStringList textes_du_dialogue(QAction* entree) {
    QStringList textes;
    QTimer::singleShot(0, [&] {
        // The timer may fire before the dialog is up, so this keeps events running until the
        // active modal widget has the expected type.
        QTRY_VERIFY_WITH_TIMEOUT(qobject_cast<Dialogue*>(QApplication::activeModalWidget()), 5000);
        auto* dialogue = qobject_cast<Dialogue*>(QApplication::activeModalWidget());
        // `template` is required because the type of `dialogue` depends on the template parameter.
        for (const QAbstractButton* b : dialogue->template findChildren<QAbstractButton*>()) textes << montre(b->text());
        for (const QLabel* l : dialogue->template findChildren<QLabel*>()) textes << montre(l->text());
        // Closing the dialog is what lets trigger() below return; rejecting it picks nothing.
        dialogue->reject();
    });
    entree->trigger();
    return textes;
}

}  // namespace

// Qt Test runs initTestCase first, then the slots in declaration order, all on one application
// object, so the French set up there serves the window tests.
class test_francais : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        vorel::substituer_polices();
        QVERIFY(vorel::passer_en_francais(*QCoreApplication::instance()));
        // A default-built QLocale follows the program's default locale, so this holds under LANG=C
        // only if the call above changed it.
        QCOMPARE(QLocale().language(), QLocale::French);
    }

    void question_quitter() {
        dossier_programme dossier;
        fenetre_essai f(dossier);
        f.taper("ref", QStringLiteral("abc"));
        const std::optional<boite_lue> lue = repondre_boite([&] { f.cliquer("quit"); }, QMessageBox::No);
        QVERIFY(lue);
        QCOMPARE(montre(lue->textes_boutons.value(QMessageBox::Yes)), QStringLiteral("Oui"));
        QCOMPARE(montre(lue->textes_boutons.value(QMessageBox::No)), QStringLiteral("Non"));
        QCOMPARE(lue->defaut, QMessageBox::Yes);
        // Answering No must leave the program running.
        QCOMPARE(f.fins, 0);
    }

    void selecteurs() {
        dossier_programme dossier;
        // The test needs choosers made of Qt widgets, since it reads their child buttons and
        // labels.
        auto f = vorel::essai::ouvrir_fenetre(dossier, [] {}, vorel::selecteur_dialogues_qt());
        f->show();
        QVERIFY(QTest::qWaitForWindowActive(f.get()));
        const QStringList couleur = textes_du_dialogue<QColorDialog>(f->findChild<QAction*>("mnu_fond_ref"));
        QVERIFY2(couleur.contains(QStringLiteral("Annuler")), qPrintable(couleur.join(u'|')));
        QVERIFY2(couleur.contains(QStringLiteral("Rouge :")), qPrintable(couleur.join(u'|')));
        const QStringList police = textes_du_dialogue<QFontDialog>(f->findChild<QAction*>("mnu_font_ref"));
        QVERIFY2(police.contains(QStringLiteral("Annuler")), qPrintable(police.join(u'|')));
        QVERIFY2(police.contains(QStringLiteral("Taille")), qPrintable(police.join(u'|')));
    }

    void menu_contextuel() {
        dossier_programme dossier;
        fenetre_essai f(dossier);
        // The caller owns this menu; declared after the window, it is deleted before it.
        std::unique_ptr<QMenu> menu(f.controle<QPlainTextEdit>("ref")->createStandardContextMenu());
        QStringList entrees;
        for (const QAction* a : menu->actions()) entrees << montre(a->text());
        QVERIFY2(entrees.contains(QStringLiteral("Copier")), qPrintable(entrees.join(u'|')));
        QVERIFY2(entrees.contains(QStringLiteral("Coller")), qPrintable(entrees.join(u'|')));
    }

    // No translation file: nothing said, the program goes on.
    void sans_traduction() {
        QTemporaryDir vide;
        // Starts true so that the check for false below also proves the call ran.
        bool charge = true;
        QVERIFY(sans_boite([&] { charge = vorel::passer_en_francais(*QCoreApplication::instance(), vide.path()); }));
        QVERIFY(!charge);
        dossier_programme dossier;
        fenetre_essai f(dossier);
        QVERIFY(f.fenetre->isVisible());
    }
};

// Supplies a main() with a QApplication, which widgets need.
QTEST_MAIN(test_francais)
#include "test_francais.moc"
