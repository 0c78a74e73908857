// The players' names in the journal: typed in its cells or for the next
// check, pasted, offered again, and the recap that the button copies.
#include <QApplication>
#include <QClipboard>
#include <QCompleter>
#include <QLineEdit>
#include <QTableView>
#include <QTest>
#include <QTextEdit>

#include "outils_journal.h"
#include "jeu/source_journal.h"
#include "jeu/polices.h"

using namespace vorel::essai;

// Drives the journal window with simulated keys and clicks and checks where a player's name ends
// up: in the table's cells, in the recap on the clipboard, in the field for the next check and in
// the saved file. Each test builds its own folder and window, so none depends on another's
// journal. Rows count from 0 in the order of the checks. To prove that names survive a save, a
// test clicks record, then quit, and opens a second window on the same folder to read them back.
class test_journal_noms : public QObject {
    Q_OBJECT

private slots:
    // Qt Test runs this once, before the first test function, so the tests build their windows
    // after the substitution.
    void initTestCase() { vorel::substituer_polices(); }

    // The names typed in the journal window and the recap that the button copies.
    void bilan_data() {
        // One name per check, in order, with "" for a check left unnamed; then the exact clipboard
        // text, its \r\n line ends included.
        QTest::addColumn<QStringList>("noms");
        QTest::addColumn<QString>("bilan");
        const QString titre = QStringLiteral("[b]Bilan des vérifications[/b]\r\n");
        const QString totaux = QStringLiteral("\r\n[b]Lettres trouvées par joueur[/b]\r\n");
        const auto r = [](int n) { return QStringLiteral("[b][color=#FF0000]%1[/color][/b]").arg(n); };
        // Letters are sorted and a repeated one is written as often as it counts: LL gives 2, RRR
        // gives 3 and the eight others 1 each, 13 in all.
        const QString l1 = r(13) + " lettres [font=Courier New]A C D H LL M O RRR S T[/font]\r\n";
        const QString l2 = r(4) + " lettres [font=Courier New]EE T U[/font]\r\n";
        const QString l3 = r(1) + " lettre [font=Courier New]U[/font]\r\n";
        // With no player named there is no block of totals at all, not even its title.
        QTest::newRow("sans nom") << QStringList{"", "", ""}
                                  << titre + "1. (sans nom) : " + l1 + "2. (sans nom) : " + l2 + "3. (sans nom) : " + l3;
        // Ana's two checks add up, 13 + 1 = 14; Bob has the 4 of the second.
        QTest::newRow("plusieurs joueurs") << QStringList{"Ana", "Bob", "Ana"}
                                           << titre + "1. Ana : " + l1 + "2. Bob : " + l2 + "3. Ana : " + l3 + totaux +
                                                  "Ana : " + r(14) + " lettres\r\n" + "Bob : " + r(4) + " lettres\r\n";
        // An unnamed check keeps its numbered line but enters no total: its 13 letters are
        // credited to nobody.
        QTest::newRow("égalité") << QStringList{"", "Léa", "Max"}
                                 << titre + "1. (sans nom) : " + l1 + "2. Léa : " + l2 + "3. Max : " + l3 + totaux +
                                        "Léa : " + r(4) + " lettres\r\n" + "Max : " + r(1) + " lettre\r\n";
        QTest::newRow("égalité ordre de première vérification")
            << QStringList{"Max", "", "Léa"}
            << titre + "1. Max : " + l1 + "2. (sans nom) : " + l2 + "3. Léa : " + l3 + totaux + "Max : " + r(13) +
                   " lettres\r\n" + "Léa : " + r(1) + " lettre\r\n";
        const QString renard = QStringLiteral("🦊 [i]Renard[/i] «ô»");
        // The recap is BBCode, where a bracketed name could act as a tag. A word joiner (U+2060),
        // which has no width, follows each opening bracket, so [i] looks the same but is no longer
        // a tag.
        const QString renard_neutre = QStringLiteral("🦊 [\u2060i]Renard[\u2060/i] «ô»");
        // The same name twice makes one total, 13 + 4 = 17. The neutral form belongs to the recap
        // alone: bilan() expects the cell to hold the brackets as typed.
        QTest::newRow("emoji et crochets") << QStringList{renard, renard, "Zoé"}
                                           << titre + "1. " + renard_neutre + " : " + l1 + "2. " + renard_neutre +
                                                  " : " + l2 + "3. Zoé : " + l3 + totaux + renard_neutre + " : " +
                                                  r(17) + " lettres\r\n" + "Zoé : " + r(1) + " lettre\r\n";
        // Spellings that differ by case or outer spaces are one player. Each line keeps its own
        // spelling, while the total takes the first one: 13 + 4 + 1 = 18.
        QTest::newRow("un joueur, trois graphies") << QStringList{"  Zoé ", "zoé", "ZOÉ"}
                                                   << titre + "1. Zoé : " + l1 + "2. zoé : " + l2 + "3. ZOÉ : " + l3 +
                                                          totaux + "Zoé : " + r(18) + " lettres\r\n";
    }

    void bilan() {
        QFETCH(QStringList, noms);
        QFETCH(QString, bilan);
        dossier_programme dossier;
        fenetre_essai f(dossier);
        jouer(f);
        for (int i = 0; i < noms.size(); ++i)
            if (!noms[i].isEmpty()) nommer(f, i, noms[i]);
        // A known text goes in first, so that a recap left by an earlier data row cannot pass for
        // this one.
        QGuiApplication::clipboard()->setText(QStringLiteral("avant"));
        QWidget* w = ouvrir_journal(f);
        QTest::mouseClick(w->findChild<QPushButton*>(QStringLiteral("bt_copier_bilan")), Qt::LeftButton);
        QCOMPARE(QGuiApplication::clipboard()->text(), bilan);

        // Saved with the game and restored, names byte for byte.
        QVERIFY(sans_boite([&] { f.cliquer("record"); }));
        QVERIFY(sans_boite([&] { f.cliquer("quit"); }));
        fenetre_essai suite(dossier);
        QAbstractItemModel* m = source(suite);
        QCOMPARE(m->rowCount(), 3);
        // Only outer spaces are lost: "  Zoé " comes back as "Zoé", and an unnamed check comes
        // back empty.
        for (int i = 0; i < noms.size(); ++i)
            QCOMPARE(cellule(m, i, vorel::source_journal::joueur), noms[i].trimmed());
        QWidget* w2 = ouvrir_journal(suite);
        QTest::mouseClick(w2->findChild<QPushButton*>(QStringLiteral("bt_copier_bilan")), Qt::LeftButton);
        QCOMPARE(QGuiApplication::clipboard()->text(), bilan);
    }

    // A pasted name as long as the file keeps (10,000 bytes) goes through the
    // cell, the file and back whole.
    void nom_tres_long_colle() {
        dossier_programme dossier;
        fenetre_essai f(dossier);
        jouer(f);
        // É takes two bytes in UTF-8: 4996 × 2 = 9992, then 4 for the emoji, 1 for the space and 3
        // for [b] make 10,000.
        const QString nom = QString(4996, QChar(0x00C9)) + QStringLiteral("🦊 [b]");
        QCOMPARE(nom.toUtf8().size(), 10'000);
        auto* table = ouvrir_journal(f)->findChild<QTableView*>(QStringLiteral("table_journal"));
        const QModelIndex i = table->model()->index(0, vorel::source_journal::joueur);
        table->setCurrentIndex(i);
        table->edit(i);
        // An item view makes its cell editors children of the viewport, so the search starts
        // there.
        auto* editeur = table->viewport()->findChild<QLineEdit*>();
        QVERIFY(editeur);
        QGuiApplication::clipboard()->setText(nom);
        QTest::keyClick(editeur, Qt::Key_V, Qt::ControlModifier);
        QTest::keyClick(editeur, Qt::Key_Return);
        // The delegate commits on Return through a queued call, so the cell changes only once
        // events have run; a plain QCOMPARE could read the old name.
        QTRY_COMPARE(i.data().toString(), nom);
        QVERIFY(sans_boite([&] { f.cliquer("record"); }));
        QVERIFY(sans_boite([&] { f.cliquer("quit"); }));
        fenetre_essai suite(dossier);
        QCOMPARE(cellule(source(suite), 0, vorel::source_journal::joueur), nom);
    }

    // A name typed is part of the game: leaving without a save asks.
    void nom_tape_attend_l_enregistrement() {
        dossier_programme dossier;
        fenetre_essai f(dossier);
        jouer(f);
        // Saves the three checks first, so the name typed next is the only change left to ask
        // about.
        QVERIFY(sans_boite([&] { f.cliquer("record"); }));
        nommer(f, 0, QStringLiteral("Ana"));
        QVERIFY(repondre_boite([&] { f.cliquer("quit"); }, QMessageBox::No));
        // Answering No leaves the game open, so no end has been counted.
        QCOMPARE(f.fins, 0);
    }

    // The name typed for the next check goes with it, trimmed, and the
    // field empties; a refused or rejected check keeps it for the next try,
    // and an undo gives it back.
    void joueur_de_la_prochaine_verification() {
        dossier_programme dossier;
        fenetre_essai f(dossier);
        // Starts from an initialised game with an empty journal: the checks below fill rows 0, 1
        // and 2.
        f.taper("ref", reference);
        f.cliquer("init");
        QWidget* w = ouvrir_journal(f);
        auto* champ = w->findChild<QLineEdit*>(QStringLiteral("joueur_suivant"));
        QCOMPARE(champ->accessibleName(), QStringLiteral("Joueur de la prochaine vérification"));
        const auto taper_joueur = [&](const QString& nom) {
            QTest::mouseClick(champ, Qt::LeftButton);
            taper_caracteres(champ, nom);
        };
        taper_joueur(QStringLiteral(" Zoé "));
        proposer(f, acceptees[0]);
        QCOMPARE(champ->text(), QString());

        taper_joueur(QStringLiteral("Max"));
        // Two failures in a row with the same name: an empty proposal, answered in a box, then one
        // whose CHATS is a letter too long, which shows form_message. Max is typed once and must
        // outlast both.
        f.controle<QTextEdit>("propal")->clear();
        QVERIFY(repondre_boite([&] { f.cliquer("Générer"); }, QMessageBox::Ok));
        proposer(f, QStringLiteral("LE CHATS DORT SUR LE MUR"));
        QVERIFY(f.controle<QDialog>("form_message")->isVisible());
        f.controle<QDialog>("form_message")->hide();
        QCOMPARE(champ->text(), QStringLiteral("Max"));
        proposer(f, acceptees[1]);

        // Typed, then the window closed: the name still goes with the check.
        taper_joueur(QStringLiteral("Léa"));
        // Closing only hides the window, so w and champ stay usable below.
        QTest::keyClick(champ, Qt::Key_Escape);
        QVERIFY(!w->isVisible());
        proposer(f, acceptees[2]);
        QAbstractItemModel* m = source(f);
        QCOMPARE(m->rowCount(), 3);
        QStringList noms;
        for (int i = 0; i < 3; ++i) noms << cellule(m, i, vorel::source_journal::joueur);
        QCOMPARE(noms, (QStringList{"Zoé", "Max", "Léa"}));
        QCOMPARE(champ->text(), QString());
        // Still named in the table as before.
        nommer(f, 1, QStringLiteral("Bob"));
        // Bob replaces Max in the cell, which lets the undo below show that it gives back the
        // current name, not the one first typed.
        QCOMPARE(cellule(m, 1, vorel::source_journal::joueur), QStringLiteral("Bob"));

        // An undo gives the player back with the proposal, for the corrected
        // check; a redo takes it again. A name typed since is kept.
        QAction* annuler = f.action("mnu_annuler_verification");
        annuler->trigger();
        QCOMPARE(champ->text(), QStringLiteral("Léa"));
        // Léa was put in the field by the undo, not typed, so the next undo may replace it with
        // Bob.
        annuler->trigger();
        QCOMPARE(champ->text(), QStringLiteral("Bob"));
        QCOMPARE(f.texte("propal"), acceptees[1]);
        f.action("mnu_retablir_verification")->trigger();
        QCOMPARE(champ->text(), QString());
        annuler->trigger();
        QCOMPARE(champ->text(), QStringLiteral("Bob"));
        QTest::mouseClick(champ, Qt::LeftButton);
        // Selects Bob so that the typing replaces it; from here the field holds a name typed by
        // the user.
        QTest::keyClick(champ, Qt::Key_A, Qt::ControlModifier);
        taper_caracteres(champ, QStringLiteral("Ana"));
        // This undo takes back Zoé's check and empties the journal, yet Ana stays; the next check
        // is therefore row 0 again, under her name.
        annuler->trigger();
        QCOMPARE(champ->text(), QStringLiteral("Ana"));
        proposer(f, acceptees[0]);
        QCOMPARE(cellule(m, 0, vorel::source_journal::joueur), QStringLiteral("Ana"));
        QCOMPARE(champ->text(), QString());
    }

    // The field offers the players already named, one spelling each.
    void noms_deja_connus() {
        dossier_programme dossier;
        fenetre_essai f(dossier);
        jouer(f);
        nommer(f, 0, QStringLiteral("Zoé"));
        nommer(f, 1, QStringLiteral("ZOÉ"));
        nommer(f, 2, QStringLiteral("Max"));
        QWidget* w = ouvrir_journal(f);
        w->activateWindow();
        // The field gets keyboard focus only in the active window, and activation may come late.
        QTRY_COMPARE(QApplication::activeWindow(), w);
        auto* champ = w->findChild<QLineEdit*>(QStringLiteral("joueur_suivant"));
        QTest::mouseClick(champ, Qt::LeftButton);
        taper_caracteres(champ, QStringLiteral("z"));
        QCompleter* c = champ->completer();
        QTRY_VERIFY(c->popup()->isVisible());
        QStringList proposes;
        for (int i = 0; i < c->completionModel()->rowCount(); ++i)
            proposes << c->completionModel()->index(i, 0).data().toString();
        // The completion model holds only the matches for "z": case is ignored, Max is filtered
        // out and ZOÉ is folded into the first spelling, Zoé.
        QCOMPARE(proposes, QStringList{"Zoé"});
        // While the popup is open it takes the keys: Down selects the first offer, Return puts it
        // in the field.
        QTest::keyClick(c->popup(), Qt::Key_Down);
        QTest::keyClick(c->popup(), Qt::Key_Return);
        QCOMPARE(champ->text(), QStringLiteral("Zoé"));
        proposer(f, QStringLiteral("LE CHAT DORT SUR LA MER"));
        // Three checks were played before, so this fourth one is row 3.
        QCOMPARE(cellule(source(f), 3, vorel::source_journal::joueur), QStringLiteral("Zoé"));
    }
};

int main(int argc, char** argv) { return executer_sur_ecran_du_meneur<test_journal_noms>(argc, argv); }
#include "test_journal_noms.moc"
