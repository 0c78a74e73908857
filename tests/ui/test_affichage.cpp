// What the areas paint after each way the program writes into them, and
// texts kept exactly from the areas to the game, the store and the forum.
#include <QApplication>
#include <QClipboard>
#include <QPlainTextEdit>
#include <QTest>
#include <QTextEdit>


#include "outils_fenetre.h"
#include "jeu/polices.h"

using namespace vorel::essai;

namespace {

// Enough pixels for a few glyphs; a caret alone stays far below.
constexpr int pixels_de_texte = 30;

// Each value has a row in texte_peint_data and a case in texte_peint's switch; a new one needs
// both.
enum class ecriture { collage_droit, normalisation, generer, ok_dialogue, restauration, page_effacee, effacer_propal };

// Starts a game on the reference "le chat", which the cases below propose against.
void commencer(const fenetre_essai& f) {
    f.taper("ref", QStringLiteral("le chat"));
    f.cliquer("init");
}

// Hex shows the stored bytes themselves, where a no-break space and an ordinary one would look
// alike. `champ` goes into the statement as it is, so it must be a plain column name.
QString champ_hex(const dossier_programme& dossier, const char* champ) {
    return QString::fromStdString(
        valeur_sql(dossier.fichier(), std::string("SELECT hex(\"") + champ + "\") FROM \"données\""));
}

}  // namespace

// Lets the test table carry the enum in a QVariant. It has to stand at global scope, outside the
// unnamed namespace, and before the slots that use the type.
Q_DECLARE_METATYPE(ecriture)

class test_affichage : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { vorel::substituer_polices(); }

    // Each row names a way of writing and the areas it must leave with painted text; areas not
    // listed are not measured.
    void texte_peint_data() {
        QTest::addColumn<ecriture>("comment");
        QTest::addColumn<QStringList>("boites");
        QTest::newRow("clic droit") << ecriture::collage_droit << QStringList{"propal"};
        QTest::newRow("normalisation") << ecriture::normalisation << QStringList{"propal", "ref"};
        QTest::newRow("Générer") << ecriture::generer << QStringList{"propal", "soluce", "lettres"};
        QTest::newRow("OK du dialogue") << ecriture::ok_dialogue << QStringList{"propal", "soluce"};
        QTest::newRow("restauration") << ecriture::restauration
                                      << QStringList{"ref", "soluce", "propal", "lettres"};
        QTest::newRow("page effacée puis frappe") << ecriture::page_effacee << QStringList{"ref", "propal"};
        QTest::newRow("Effacer texte puis frappe") << ecriture::effacer_propal << QStringList{"propal"};
    }

    void texte_peint() {
        QFETCH(ecriture, comment);
        QFETCH(QStringList, boites);
        dossier_programme dossier;
        // A pointer, so that the restoration case can close the window and open another on the
        // same folder. `dossier` is declared first and so outlives both.
        std::unique_ptr<fenetre_essai> f = std::make_unique<fenetre_essai>(dossier);
        switch (comment) {
            case ecriture::collage_droit:
                QGuiApplication::clipboard()->setText(QStringLiteral("le chat"));
                f->clic_droit_proposition();
                // The right click alone has pasted: no menu entry is chosen.
                QCOMPARE(f->texte("propal"), QStringLiteral("le chat"));
                break;
            case ecriture::normalisation:
                f->taper("ref", QStringLiteral("le chat"));
                f->taper("propal", QStringLiteral("le chat"));
                f->cliquer("bt_copier");
                // bt_copier also cleans the area itself, so what was typed in small letters now
                // reads in capitals.
                QCOMPARE(f->texte("propal"), QStringLiteral("LE CHAT"));
                break;
            case ecriture::generer:
                commencer(*f);
                f->taper("propal", QStringLiteral("le xyzt"));
                QVERIFY(sans_boite([&] { f->cliquer("Générer"); }));
                // "LE XYZT" matches "LE CHAT" at L, E and the final T. C, H and A remain, shown in
                // alphabetical order with a space after each.
                QCOMPARE(f->texte("lettres"), QStringLiteral("A C H "));
                break;
            case ecriture::ok_dialogue:
                commencer(*f);
                f->taper("propal", QStringLiteral("le chats"));
                f->cliquer("Générer");
                // "le chats" is one letter longer than the reference. The dialog this brings up
                // does not block the click, so the test goes on and polls for it.
                QTRY_VERIFY(f->controle("form_message")->isVisible());
                // No red before the answer: the count after bt_non then proves that the answer is
                // what paints the word. The wider margin of 60 accepts (195, 60, 60) as red.
                QCOMPARE(pixels_de_couleur(f->controle("propal"), Qt::red, 60), 0);
                f->cliquer("bt_non");
                QVERIFY(pixels_de_couleur(f->controle("propal"), Qt::red, 60) > pixels_de_texte);
                break;
            case ecriture::restauration:
                commencer(*f);
                f->taper("propal", QStringLiteral("le xyzt"));
                f->cliquer("Générer");
                QVERIFY(sans_boite([&] { f->cliquer("record"); }));
                f.reset();  // the program ends before it starts again
                // Without the reset above, this assignment would build the second window while the
                // first still existed.
                f = std::make_unique<fenetre_essai>(dossier);
                // The proposal returns in capitals, as the check left it, not as it was typed.
                QCOMPARE(f->texte("propal"), QStringLiteral("LE XYZT"));
                break;
            case ecriture::page_effacee:
                commencer(*f);
                f->action("menu_delete")->trigger();
                f->taper("ref", QStringLiteral("abc"));
                f->taper("propal", QStringLiteral("def"));
                break;
            case ecriture::effacer_propal:
                f->taper("propal", QStringLiteral("abc"));
                f->cliquer("Command1");
                // Sent straight to the area with no new click, so the caret and the character
                // format are those the button left.
                QTest::keyClicks(f->controle("propal"), QStringLiteral("DEF"));
                QCOMPARE(f->texte("propal"), QStringLiteral("DEF"));
                break;
        }
        for (const QString& nom : boites) {
            QWidget* boite = f->controle(nom.toUtf8().constData());
            const QColor texte = boite->palette().color(QPalette::Text);
            // Text can be present and yet painted in a wrong colour, which `texte` would not show;
            // so pixels near the palette's text colour are counted.
            QVERIFY2(pixels_de_couleur(boite, texte) > pixels_de_texte, qPrintable(nom));
        }
    }

    // A picked text colour is what the area paints, over the red word too.
    void couleur_choisie_peinte() {
        dossier_programme dossier;
        fenetre_essai f(dossier);
        commencer(f);
        f.taper("propal", QStringLiteral("le chats"));
        f.cliquer("Générer");
        f.cliquer("bt_non");
        const QColor vert(0, 160, 0);
        // One answer for the one opening expected; a second picker would stop the test.
        f.selecteur->couleurs = {vert};
        f.action("mnu_police_propal")->trigger();
        QWidget* propal = f.controle("propal");
        // Three counts together: the red is gone, the picked green is there, and no character kept
        // black. A green of 160 lies far outside the 40 allowed around black, so the new glyphs
        // cannot count as black.
        QCOMPARE(pixels_de_couleur(propal, Qt::red, 60), 0);
        QVERIFY(pixels_de_couleur(propal, vert) > pixels_de_texte);
        QCOMPARE(pixels_de_couleur(propal, Qt::black), 0);
    }

    // Only line breaks are converted; every other character stays itself.
    void textes_exacts_data() {
        QTest::addColumn<QString>("boite");
        QTest::addColumn<bool>("colle");
        QTest::addColumn<QString>("saisi");
        QTest::addColumn<QString>("nettoye");
        // Each text goes in once by keys and once by the clipboard; the suffix keeps the row names
        // distinct.
        for (const bool colle : {false, true}) {
            const char* voie = colle ? " collé" : " tapé";
            // The question mark goes, but the no-break space before it stays, although it now ends
            // the text.
            QTest::newRow(QByteArray("propal espace insécable") + voie)
                << "propal" << colle << QStringLiteral("quoi\u00A0?") << QStringLiteral("QUOI\u00A0");
            // The last ordinary space is cut; the narrow no-break space and the pair of no-break
            // spaces stay.
            QTest::newRow(QByteArray("propal espace fine") + voie)
                << "propal" << colle << QStringLiteral("oui\u202F! non\u00A0\u00A0: ")
                << QStringLiteral("OUI\u202F! NON\u00A0\u00A0:");
            // The two ordinary spaces between the letters become one, while the no-break spaces at
            // both edges are neither trimmed nor merged.
            QTest::newRow(QByteArray("propal insécables en bord") + voie)
                << "propal" << colle << QStringLiteral("\u00A0a  b\u00A0") << QStringLiteral("\u00A0A B\u00A0");
            // In the reference too, ordinary spaces at the ends go and the two no-break spaces
            // stay two.
            QTest::newRow(QByteArray("ref espace insécable") + voie)
                << "ref" << colle << QStringLiteral(" a\u00A0\u00A0b ") << QStringLiteral("A\u00A0\u00A0B");
        }
    }

    void textes_exacts() {
        QFETCH(QString, boite);
        QFETCH(bool, colle);
        QFETCH(QString, saisi);
        QFETCH(QString, nettoye);
        dossier_programme dossier;
        fenetre_essai f(dossier);
        const QByteArray nom = boite.toUtf8();
        if (colle) {
            QGuiApplication::clipboard()->setText(saisi);
            // Types nothing: the click inside `taper` gives the area the focus before Ctrl+V.
            f.taper(nom.constData(), {});
            QTest::keyClick(f.controle(nom.constData()), Qt::Key_V, Qt::ControlModifier);
        } else {
            f.taper(nom.constData(), saisi);
        }
        f.cliquer("bt_copier");
        auto* document = boite == QLatin1String("ref") ? f.controle<QPlainTextEdit>("ref")->document()
                                                       : f.controle<QTextEdit>("propal")->document();
        // Raw text, since toPlainText would turn the no-break spaces into ordinary ones and hide
        // the very difference tested.
        QCOMPARE(document->toRawText(), nettoye);
    }

    // The reference with no-break spaces, down to the store and the forum post.
    void reference_insecable() {
        dossier_programme dossier;
        fenetre_essai f(dossier);
        f.taper("ref", QStringLiteral("A\u00A0\u00A0B"));
        f.cliquer("init");
        auto* soluce = f.controle<QPlainTextEdit>("soluce");
        // Letters not yet found show as "*", while no-break spaces show as themselves and are not
        // counted: A, two spaces and B leave 2 letters.
        QCOMPARE(soluce->document()->toRawText(), QStringLiteral("*\u00A0\u00A0*"));
        QCOMPARE(f.texte("lettres_restantes"), QStringLiteral("2"));
        f.taper("propal", QStringLiteral("a\u00A0\u00A0b"));
        QVERIFY(sans_boite([&] { f.cliquer("Générer"); }));
        QCOMPARE(soluce->document()->toRawText(), QStringLiteral("A\u00A0\u00A0B"));
        QVERIFY(sans_boite([&] { f.cliquer("record"); }));
        // UTF-8 bytes: 41 is A, 42 is B, and each no-break space between them is C2A0. An ordinary
        // space would read 20.
        QCOMPARE(champ_hex(dossier, "base"), QStringLiteral("41C2A0C2A042"));
        QCOMPARE(champ_hex(dossier, "result"), QStringLiteral("41C2A0C2A042"));
        QCOMPARE(champ_hex(dossier, "propal"), QStringLiteral("41C2A0C2A042"));
        f.cliquer("bt_copier");
        // Just the opening of the post is compared, up to its first line break, CR LF; the rest is
        // left open.
        QVERIFY(QGuiApplication::clipboard()->text().startsWith(
            QStringLiteral("[font=Courier New][size=5]A\u00A0\u00A0B[/size][/font]\r\n")));

        f.fenetre.reset();  // the program ends before it starts again
        fenetre_essai suite(dossier);
        // This window has nothing but the folder to start from, so the spaces have been through
        // the store and back.
        QCOMPARE(suite.controle<QPlainTextEdit>("ref")->document()->toRawText(), QStringLiteral("A\u00A0\u00A0B"));
        QCOMPARE(suite.controle<QTextEdit>("propal")->document()->toRawText(), QStringLiteral("A\u00A0\u00A0B"));
    }

    // Shift+Enter's line separator is a line break like Enter's.
    void separateur_de_ligne_data() {
        QTest::addColumn<QString>("boite");
        QTest::addColumn<QString>("nettoye");
        QTest::newRow("propal") << "propal" << QStringLiteral("A B");
        QTest::newRow("ref") << "ref" << QStringLiteral("A B");
    }

    void separateur_de_ligne() {
        QFETCH(QString, boite);
        QFETCH(QString, nettoye);
        dossier_programme dossier;
        fenetre_essai f(dossier);
        const QByteArray nom = boite.toUtf8();
        f.taper(nom.constData(), QStringLiteral("a"));
        // Shift+Enter inserts U+2028 instead of a new paragraph. Cleaning must make one space of
        // it: a, separator, b gives "A B".
        QTest::keyClick(f.controle(nom.constData()), Qt::Key_Return, Qt::ShiftModifier);
        // No `taper` here: its click could move the caret away from the end of the new line.
        QTest::keyClicks(f.controle(nom.constData()), QStringLiteral("b"));
        f.cliquer("bt_copier");
        // `texte` is enough here: a separator left in place would come out as a line feed and not
        // match the space.
        QCOMPARE(f.texte(nom.constData()), nettoye);
    }
};

// The .moc is included below because the Q_OBJECT class is defined in a .cpp: the code moc
// generates needs the full class in view.
QTEST_MAIN(test_affichage)
#include "test_affichage.moc"
