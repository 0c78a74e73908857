// The twelve appearance entries: applied at once, kept for the next start,
// nothing changed by a cancel.
#include <QApplication>
#include <QColorDialog>
#include <QPlainTextEdit>
#include <QTest>
#include <QTextEdit>
#include <QTimer>

#include "outils_fenetre.h"
#include "jeu/polices.h"
#include "ui/selecteur_apparence.h"

using namespace vorel::essai;

namespace {

// Returns the colour a zone shows, as background or as text. The text of propal is read from its
// characters' formats, not from the palette. An invalid QColor means its characters differ in
// colour, and cannot equal the valid colour a test picked.
QColor couleur_de(const fenetre_essai& f, const QString& zone, bool fond) {
    const QByteArray nom = zone.toUtf8();
    if (zone == QLatin1String("propal") && !fond) {
        // Every character, and the text typed at the end.
        const std::vector<QColor> couleurs = couleurs_caracteres(f);
        // With no characters the loop body does not run, so front() is not called on an empty
        // vector.
        for (const QColor& c : couleurs)
            if (c != couleurs.front()) return {};
        auto* propal = f.controle<QTextEdit>("propal");
        // The current character format is what the next typed key will take, so this catches a
        // colour applied to the existing text but not to the caret.
        const QColor au_bout = couleur_peinte(propal, propal->currentCharFormat());
        if (!couleurs.empty() && au_bout != couleurs.front()) return {};
        return couleurs.empty() ? au_bout : couleurs.front();
    }
    // The background of propal is read here too, since the branch above takes its text colour
    // alone.
    return f.controle(nom.constData())->palette().color(fond ? QPalette::Base : QPalette::Text);
}

// Common form for a zone's font, whether it comes from a character format or from a QFont, so that
// polices() compares both kinds alike.
struct police_vue {
    QString nom;
    double taille;
    bool gras;
    bool italique;
};

police_vue police_de(const fenetre_essai& f, const QString& zone) {
    const QByteArray nom = zone.toUtf8();
    if (zone == QLatin1String("propal")) {
        auto* propal = f.controle<QTextEdit>("propal");
        const QTextCharFormat c = propal->currentCharFormat();
        // value(0) gives an empty name instead of failing when the format has no family list.
        return {c.fontFamilies().toStringList().value(0), c.fontPointSize(), c.fontWeight() >= QFont::Bold,
                c.fontItalic()};
    }
    const QFont p = f.controle(nom.constData())->font();
    return {p.family(), p.pointSizeF(), p.bold(), p.italic()};
}

}  // namespace

// Tests that check the next start build two windows on one dossier_programme. The first sits in an
// inner block, so it is destroyed before the second one opens on what was kept.
class test_apparence : public QObject {
    Q_OBJECT

private slots:
    // Runs once before the other slots, hence before any window is built with its fonts.
    void initTestCase() { vorel::substituer_polices(); }

    void couleurs_data() {
        QTest::addColumn<QString>("entree");
        QTest::addColumn<QString>("zone");
        QTest::addColumn<bool>("fond");
        QTest::newRow("fond ref") << "mnu_fond_ref" << "ref" << true;
        // The entry says "trouvé" where the zone is called soluce, so the zone has its own column
        // instead of being derived from the entry's name.
        QTest::newRow("fond soluce") << "mnu_fond_trouvé" << "soluce" << true;
        QTest::newRow("fond propal") << "mnu_fond_propal" << "propal" << true;
        QTest::newRow("fond lettres") << "mnu_fond_lettres" << "lettres" << true;
        QTest::newRow("police ref") << "mnu_police_ref" << "ref" << false;
        QTest::newRow("police soluce") << "mnu_police_trouvé" << "soluce" << false;
        QTest::newRow("police propal") << "mnu_police_propal" << "propal" << false;
        QTest::newRow("police lettres") << "mnu_police_lettres" << "lettres" << false;
    }

    void couleurs() {
        QFETCH(QString, entree);
        QFETCH(QString, zone);
        QFETCH(bool, fond);
        const QColor choisie(0x12, 0x34, 0x56);
        dossier_programme dossier;
        QColor autre_avant;
        {
            fenetre_essai f(dossier);
            f.controle<QTextEdit>("propal")->setPlainText(QStringLiteral("LE CHAT"));
            const QColor avant = couleur_de(f, zone, fond);
            // The opposite colour is read beforehand to show that setting a background leaves the
            // text colour alone, and the reverse.
            autre_avant = couleur_de(f, zone, !fond);

            // Cancel: nothing changes.
            f.selecteur->couleurs = {std::nullopt, choisie};
            f.action(entree.toUtf8().constData())->trigger();
            QCOMPARE(couleur_de(f, zone, fond), avant);

            QVERIFY(sans_boite([&] { f.action(entree.toUtf8().constData())->trigger(); }));
            QCOMPARE(couleur_de(f, zone, fond), choisie);
            QCOMPARE(couleur_de(f, zone, !fond), autre_avant);
        }
        // Typed after emptying the area.
        fenetre_essai suite(dossier);
        // For propal, the text checked is then newly typed, so the kept colour must also reach
        // characters that did not exist at start-up.
        suite.cliquer("Command1");
        suite.taper("propal", QStringLiteral("LE CHAT"));
        QCOMPARE(couleur_de(suite, zone, fond), choisie);
        QCOMPARE(couleur_de(suite, zone, !fond), autre_avant);
    }

    void polices_data() {
        QTest::addColumn<QString>("entree");
        QTest::addColumn<QString>("zone");
        QTest::addColumn<double>("points");
        // Size expected on screen, a whole number of points with halves going to the even
        // neighbour: 10.5 gives 10 and 11.5 gives 12, while 18 and 9 stay as they are.
        QTest::addColumn<double>("montre");
        QTest::newRow("ref 10.5") << "mnu_font_ref" << "ref" << 10.5 << 10.0;
        QTest::newRow("soluce 11.5") << "mnu_font_soluce" << "soluce" << 11.5 << 12.0;
        QTest::newRow("propal 18") << "mnu_font_propal" << "propal" << 18.0 << 18.0;
        QTest::newRow("lettres 9") << "mnu_font_lettres" << "lettres" << 9.0 << 9.0;
    }

    void polices() {
        QFETCH(QString, entree);
        QFETCH(QString, zone);
        QFETCH(double, points);
        QFETCH(double, montre);
        QFont choisie(QStringLiteral("Liberation Serif"));
        choisie.setPointSizeF(points);
        choisie.setBold(true);
        choisie.setItalic(true);
        dossier_programme dossier;
        {
            fenetre_essai f(dossier);
            f.controle<QTextEdit>("propal")->setPlainText(QStringLiteral("LE CHAT"));
            f.selecteur->polices = {std::nullopt, choisie};
            f.action(entree.toUtf8().constData())->trigger();
            // The cancelled pick leaves the starting size of 14.25, which also shows that this
            // size is not rounded as a picked one is.
            QCOMPARE(police_de(f, zone).taille, 14.25);
            f.action(entree.toUtf8().constData())->trigger();
            const police_vue vue = police_de(f, zone);
            QCOMPARE(vue.nom, QStringLiteral("Liberation Serif"));
            QCOMPARE(vue.taille, montre);
            QVERIFY(vue.gras && vue.italique);
        }
        fenetre_essai suite(dossier);
        // Nothing is typed before this reading, so propal must already have the kept font in its
        // typing format.
        const police_vue vue = police_de(suite, zone);
        QCOMPARE(vue.nom, QStringLiteral("Liberation Serif"));
        QCOMPARE(vue.taille, montre);
        QVERIFY(vue.gras && vue.italique);
    }

    // The proposal's colour covers the red word and text typed at the end.
    void couleur_proposition_sur_mot_rouge() {
        dossier_programme dossier;
        fenetre_essai f(dossier);
        f.taper("ref", QStringLiteral("le chat"));
        f.cliquer("init");
        f.controle<QTextEdit>("propal")->setPlainText(QStringLiteral("LE CHATS"));
        f.cliquer("Générer");
        f.cliquer("bt_non");
        // Makes sure there is a red character to recolour; otherwise the final loop could pass
        // without testing the case.
        QCOMPARE(couleurs_caracteres(f).back(), QColor(Qt::red));
        f.selecteur->couleurs = {QColor(Qt::darkGreen)};
        f.action("mnu_police_propal")->trigger();
        QTest::keyClicks(f.controle("propal"), QStringLiteral("X"));
        // The X must land at the end, right after the formerly red word, for the loop below to
        // cover typing there.
        QCOMPARE(f.texte("propal"), QStringLiteral("LE CHATSX"));
        for (const QColor& c : couleurs_caracteres(f)) QCOMPARE(c, QColor(Qt::darkGreen));
    }

    // The pickers open on the last choice made in them during the run.
    void depart_des_selecteurs() {
        dossier_programme dossier;
        fenetre_essai f(dossier);
        f.selecteur->couleurs = {QColor(Qt::magenta), std::nullopt};
        f.action("mnu_fond_ref")->trigger();
        f.action("mnu_police_lettres")->trigger();
        QCOMPARE(f.selecteur->departs_couleur.at(0), QColor(0xFF, 0xFF, 0xC0));  // as designed
        // The second picker serves the text of another zone, yet starts from the magenta chosen
        // for the background of ref: the last colour is shared between entries.
        QCOMPARE(f.selecteur->departs_couleur.at(1), QColor(Qt::magenta));
        QFont grande(QStringLiteral("Liberation Mono"));
        grande.setPointSize(20);
        f.selecteur->polices = {grande, std::nullopt};
        f.action("mnu_font_ref")->trigger();
        f.action("mnu_font_lettres")->trigger();
        // The magenta picked before has no bearing on fonts: the first font picker starts from the
        // 14.25 points of ref, the second from the 20 just chosen.
        QCOMPARE(f.selecteur->departs_police.at(0).pointSizeF(), 14.25);
        QCOMPARE(f.selecteur->departs_police.at(1).pointSize(), 20);
    }

    // The real colour picker, cancelled: neither the window nor the store changes.
    void vrai_selecteur_annule() {
        dossier_programme dossier;
        QColor avant;
        {
            auto f = vorel::essai::ouvrir_fenetre(dossier, [] {}, vorel::selecteur_dialogues_qt());
            f->show();
            QVERIFY(QTest::qWaitForWindowActive(f.get()));
            QWidget* ref = f->findChild<QWidget*>(QStringLiteral("ref"));
            avant = ref->palette().color(QPalette::Base);
            bool vu = false;
            // Queued before the trigger because the modal dialog blocks there; its own event loop
            // is what runs this function.
            QTimer::singleShot(0, [&] {
                QTRY_VERIFY_WITH_TIMEOUT(qobject_cast<QColorDialog*>(QApplication::activeModalWidget()), 5000);
                auto* dialogue = qobject_cast<QColorDialog*>(QApplication::activeModalWidget());
                // A colour is selected before the reject, so that one applied while the dialog is
                // still open would show up in the comparison.
                dialogue->setCurrentColor(Qt::black);
                vu = true;
                dialogue->reject();
            });
            f->findChild<QAction*>(QStringLiteral("mnu_fond_ref"))->trigger();
            // Without this check the test would also pass if no dialog had opened.
            QVERIFY(vu);
            QCOMPARE(ref->palette().color(QPalette::Base), avant);
        }
        fenetre_essai suite(dossier);
        QCOMPARE(suite.controle("ref")->palette().color(QPalette::Base), avant);
    }
};

// Supplies main() with a QApplication, which widgets need. The moc file is included after it
// because the Q_OBJECT class is defined in this source file.
QTEST_MAIN(test_apparence)
#include "test_apparence.moc"
