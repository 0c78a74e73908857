// The journal of checks on the real window: entries, undo and redo, names,
// the recap on the clipboard, and the boxes' own text undo left alone.
#include <ctime>

#include <QAbstractItemModelTester>
#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QCompleter>
#include <QDateTime>
#include <QLabel>
#include <QListView>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPainter>
#include <QScreen>
#include <QScrollBar>
#include <QTextDocument>
#include <QTableView>
#include <QTest>
#include <QTemporaryFile>
#include <QTextEdit>
#include <QToolTip>


#include "outils_fenetre.h"
#include "ui/courbe_restantes.h"
#include "jeu/modele_journal.h"
#include "jeu/polices.h"

using namespace vorel::essai;

namespace {

// Everything a check changes, as shown and as kept behind the window.
QString decrire(const fenetre_essai& f) {
    // Window texts and the kept state are read side by side, so a box that shows the right thing
    // while the state behind it is wrong, or the reverse, still makes two descriptions differ.
    const vorel::etat_partie& e = f.fenetre->etat();
    QStringList compteurs;
    for (const int c : e.compteurs) compteurs << QString::number(c);
    // The order is a contract: other tests split this string on " | " and pick fields by position.
    // Index 1 is the solution, 2 the proposal and 5 the remaining letters, so a field inserted
    // near the front would shift what they read.
    return QStringList{f.texte("ref"), f.texte("soluce"), f.texte("propal"), f.texte("lettres"),
                       f.texte("lettres_trouvées"), f.texte("lettres_restantes"),
                       QString::fromStdU32String(e.instantane.soluce), QString::fromStdU32String(e.instantane.lettres),
                       QString::number(e.instantane.lettres_trouvees),
                       QString::number(e.instantane.lettres_restantes), e.erreur_mots ? "erreur" : "",
                       compteurs.join(',')}
        .join(QStringLiteral(" | "));
}

// Sets the box in one go rather than by typing, which also clears the box's own text undo history.
// The outcome is not checked here: the proposal may be accepted or rejected, and the caller looks
// at the journal or at form_message to know.
void proposer(const fenetre_essai& f, const QString& proposition) {
    f.controle<QTextEdit>("propal")->setPlainText(proposition);
    f.cliquer("Générer");
}

// Can be called again while the journal is already open, and tests do so just to reach a child of
// it. A journal that fails to show ends the whole run through qFatal, so callers use the result
// without a null test.
QWidget* ouvrir_journal(const fenetre_essai& f) {
    f.entree("mnu_journal")->trigger();
    auto* w = f.fenetre->findChild<QWidget*>(QStringLiteral("fenetre_journal"));
    if (!w || !w->isVisible()) qFatal("journal window not shown");
    return w;
}

// Reading the model opens the journal window as a side effect, which can take activation away from
// the main window. Tests that send shortcuts after this call activate the main window again first.
QAbstractItemModel* modele(const fenetre_essai& f) {
    return ouvrir_journal(f)->findChild<QTableView*>(QStringLiteral("table_journal"))->model();
}

// Reads the display role, the text the table shows. The stored form of a cell, such as the ISO
// time, has to be asked for with Qt::EditRole instead.
QString cellule(QAbstractItemModel* m, int ligne, int colonne) {
    return m->data(m->index(ligne, colonne)).toString();
}

// Gives one string per row, number and proposal joined by "=", for example "2=LE CHAT DORT SUR LE
// MOR". One comparison then covers the row count, the numbering, the order and the texts.
QStringList propositions(const fenetre_essai& f) {
    QAbstractItemModel* m = modele(f);
    QStringList p;
    for (int i = 0; i < m->rowCount(); ++i)
        p << cellule(m, i, vorel::modele_journal::numero) + "=" + cellule(m, i, vorel::modele_journal::proposition);
    return p;
}

// keyClicks knows ASCII only: each character goes as the text of a key.
void taper_caracteres(QWidget* w, const QString& texte) {
    // Walking code points rather than QChars keeps a character outside the basic plane, such as
    // the fox emoji, as the text of a single key. Taken by QChar it would arrive as two surrogate
    // halves, each half a key of its own.
    for (const uint code : texte.toUcs4())
        QTest::sendKeyEvent(QTest::Click, w, Qt::Key_unknown,
                            QString::fromUcs4(reinterpret_cast<const char32_t*>(&code), 1), Qt::NoModifier);
}

// Types a name into the player cell of `ligne` as the game master does:
// the cell's editor, then Enter.
void nommer(const fenetre_essai& f, int ligne, const QString& nom) {
    // Goes through the real editor and delegate instead of calling setData, so the commit path is
    // tested too. The row must exist already, since the index is taken from the model as it
    // stands.
    QWidget* w = ouvrir_journal(f);
    auto* table = w->findChild<QTableView*>(QStringLiteral("table_journal"));
    const QModelIndex i = table->model()->index(ligne, vorel::modele_journal::joueur);
    table->setCurrentIndex(i);
    table->edit(i);
    QLineEdit* editeur = nullptr;
    // A closed editor can outlive its cell until its deferred deletion runs, so finding a
    // QLineEdit under the viewport is not enough: it has to be the visible one.
    for (QLineEdit* e : table->viewport()->findChildren<QLineEdit*>())
        if (e->isVisible()) editeur = e;
    if (!editeur) qFatal("no editor for the player");
    // Selecting everything makes the typed name replace the one already in the cell. Naming a row
    // "Bob" that held "Max" would otherwise depend on where the cursor stood.
    editeur->selectAll();
    taper_caracteres(editeur, nom);
    QTest::keyClick(editeur, Qt::Key_Return);
    // The delegate commits on a queued call after the key; the name is kept trimmed.
    QTRY_COMPARE_WITH_TIMEOUT(i.data().toString(), nom.trimmed(), 2000);
    // Deletes the closed editor now, as the event loop would do later, so that the next call does
    // not meet a leftover one in the viewport.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Holds 18 letters in six words. The counts expected throughout come from it: the three accepted
// checks below reveal 13, then 4, then 1 of them.
const QString reference = QStringLiteral("LE CHAT DORT SUR LE MUR");

// An accepted check, a refused one, a rejected one, two more accepted.
const QStringList acceptees = {QStringLiteral("LA CHAT DORS SOR LA MIR"), QStringLiteral("LE CHAT DORT SUR LE MOR"),
                               QStringLiteral("LE CHAT DORT SUR LE MUR")};

// What the game showed just before and just after each accepted check.
struct etapes {
    // Both lists run parallel to acceptees: avant[k] and apres[k] surround the check of
    // acceptees[k]. The state after k checks is therefore apres[k - 1], and undoing check k must
    // lead back to avant[k - 1].
    QStringList avant, apres;
};

// The journal's model under Qt's model checker from here on, for as long as
// it lives: every row it announces, inserts, removes or resets is checked.
void surveiller(const fenetre_essai& f) {
    auto* m = f.fenetre->findChild<vorel::modele_journal*>();
    if (!m) qFatal("no journal model");
    // The checker is made a child of the model, which gives it the model's lifetime and also
    // serves as the mark that one is already in place. Calling this twice for one window adds
    // nothing.
    if (!m->findChild<QAbstractItemModelTester*>())
        new QAbstractItemModelTester(m, QAbstractItemModelTester::FailureReportingMode::QtTest, m);
}

// Plays the standard game most tests start from and leaves three journal rows with the solution
// fully revealed. The model checker goes in first, so the initialisation and every later change
// are watched.
void jouer(fenetre_essai& f, etapes* vues = nullptr) {
    surveiller(f);
    f.taper("ref", reference);
    f.cliquer("init");
    for (int i = 0; i < acceptees.size(); ++i) {
        // Before the second accepted check come two tries that must leave no row: an empty
        // proposal, answered by a message box, and one with "CHATS", a word longer than the
        // reference's, which opens the mismatch dialog. The dialog is hidden so that the game can
        // go on.
        if (i == 1) {
            f.controle<QTextEdit>("propal")->clear();
            if (!repondre_boite([&] { f.cliquer("Générer"); }, QMessageBox::Ok)) qFatal("no refusal");
            proposer(f, QStringLiteral("LE CHATS DORT SUR LE MUR"));
            f.controle<QDialog>("form_message")->hide();
        }
        // Taken after the two failed tries, so the proposal box of avant[1] does not hold an
        // accepted proposal. Tests that compare with an undone state have to put the undone
        // proposal in that field themselves.
        if (vues) vues->avant << decrire(f);
        proposer(f, acceptees[i]);
        if (vues) vues->apres << decrire(f);
    }
}

// How many points of the chart's colour are painted: separate blobs of it.
int points_peints(QWidget* courbe) {
    // Lets pending updates and layout run first, so the grab shows the chart after the latest
    // change of the journal.
    QApplication::processEvents();
    const QImage image = courbe->grab().toImage();
    const QColor voulue = vorel::courbe_restantes::couleur_point();
    // Each channel may be off by less than 30, which takes in slightly blended pixels of a point
    // while leaving out colours that differ clearly in even one channel.
    const auto est_point = [&](int x, int y) {
        const QColor c = image.pixelColor(x, y);
        return std::abs(c.red() - voulue.red()) < 30 && std::abs(c.green() - voulue.green()) < 30 &&
               std::abs(c.blue() - voulue.blue()) < 30;
    };
    // One flag per pixel in row order: the pixel (x, y) sits at y * width + x. In an image 240
    // wide, (5, 2) is entry 485.
    std::vector<bool> vu(static_cast<std::size_t>(image.width() * image.height()), false);
    int taches = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            if (vu[static_cast<std::size_t>(y * image.width() + x)] || !est_point(x, y)) continue;
            // A pixel that is coloured and not yet seen can only belong to a new blob, because the
            // fill below marks the whole of each blob before the scan moves on. Two points that
            // touch would count as one.
            ++taches;
            std::vector<QPoint> pile{{x, y}};
            // Marked when pushed, not when popped, so a pixel reached from two neighbours enters
            // the stack once.
            vu[static_cast<std::size_t>(y * image.width() + x)] = true;
            while (!pile.empty()) {
                const QPoint q = pile.back();
                pile.pop_back();
                // Neighbours are the four sides only; pixels that touch by a corner alone belong
                // to separate blobs. The bounds are tested before the flag, since a neighbour
                // outside the image would give a wrong index.
                for (const QPoint d : {QPoint(1, 0), QPoint(-1, 0), QPoint(0, 1), QPoint(0, -1)}) {
                    const QPoint v = q + d;
                    if (!image.rect().contains(v) || vu[static_cast<std::size_t>(v.y() * image.width() + v.x())] ||
                        !est_point(v.x(), v.y()))
                        continue;
                    vu[static_cast<std::size_t>(v.y() * image.width() + v.x())] = true;
                    pile.push_back(v);
                }
            }
        }
    return taches;
}

// Whether the text painted in `couleur` in the box is `chiffres` in bold:
// its ink is nearer to theirs drawn bold than drawn regular in the box's font.
bool encre_gras_proche(QTextEdit* boite, const QColor& couleur, const QString& chiffres) {
    // Counts the ink really painted in the box, with the same tolerance of 60 per channel as the
    // two reference drawings below, so that the three numbers can be compared.
    const int peinte = pixels_de_couleur(boite, couleur, 60);
    // Draws the digits alone on white, in the box's own default font, and counts the pixels near
    // the colour. Only the weight changes between the two calls, so the gap between the results is
    // what bold adds.
    const auto encre = [&](bool gras) {
        QFont police = boite->document()->defaultFont();
        police.setBold(gras);
        QImage image(600, 80, QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter p(&image);
        p.setFont(police);
        p.setPen(couleur);
        p.drawText(QPoint(10, 50), chiffres);
        // Painting is finished before the pixels are read back from the image.
        p.end();
        int n = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) {
                const QColor c = image.pixelColor(x, y);
                n += std::abs(c.red() - couleur.red()) <= 60 && std::abs(c.green() - couleur.green()) <= 60 &&
                     std::abs(c.blue() - couleur.blue()) <= 60;
            }
        return n;
    };
    const int gras = encre(true);
    const int maigre = encre(false);
    // The first condition guards the second: if the font drew bold no heavier than regular,
    // nearness to either count would prove nothing, and the answer is no. With 500 for bold and
    // 380 for regular, 480 painted pixels pass and 400 do not.
    const bool proche = gras > maigre && std::abs(peinte - gras) < std::abs(peinte - maigre);
    if (!proche) qWarning() << "ink" << peinte << "bold" << gras << "regular" << maigre;
    return proche;
}

}  // namespace

class test_journal : public QObject {
    Q_OBJECT

private slots:
    // Qt Test runs this once before the first test. The fonts have to be in place before a window
    // is built, since several tests measure text and ink.
    void initTestCase() { vorel::substituer_polices(); }

    void seules_les_verifications_acceptees() {
        dossier_programme dossier;
        fenetre_essai f(dossier);
        // One second is taken off because the journal keeps whole seconds. A test that starts at
        // 10:00:00.900 may store 10:00:00, which would look earlier than its own start.
        const QDateTime debut = QDateTime::currentDateTime().addSecs(-1);
        jouer(f);
        QCOMPARE(propositions(f), (QStringList{"1=" + acceptees[0], "2=" + acceptees[1], "3=" + acceptees[2]}));
        QAbstractItemModel* m = modele(f);
        using c = vorel::modele_journal;
        // Letters grouped as the remaining letters are; counts in words.
        QCOMPARE(cellule(m, 0, c::revelees), QStringLiteral("A C D H LL M O RRR S T"));
        QCOMPARE(cellule(m, 0, c::nombre), QStringLiteral("13 lettres"));
        // Letters at the right place show and the others stay as stars. "LA CHAT DORS SOR LA MIR"
        // matches 1 + 4 + 3 + 2 + 1 + 2 = 13 letters of the 18, which leaves the E, T, U, E and U
        // hidden.
        QCOMPARE(cellule(m, 0, c::soluce), QStringLiteral("L* CHAT DOR* S*R L* M*R"));
        QCOMPARE(cellule(m, 0, c::trouvees), QStringLiteral("13 lettres"));
        QCOMPARE(cellule(m, 0, c::restantes), QStringLiteral("5 lettres"));
        // Only letters new to this check are listed, not all those found so far: both E, the T of
        // DORT and the U of SUR. The U of MUR remains, hence "1 lettre" still hidden.
        QCOMPARE(cellule(m, 1, c::revelees), QStringLiteral("EE T U"));
        QCOMPARE(cellule(m, 1, c::restantes), QStringLiteral("1 lettre"));
        QCOMPARE(cellule(m, 2, c::revelees), QStringLiteral("U"));
        QCOMPARE(cellule(m, 2, c::nombre), QStringLiteral("1 lettre"));
        // Zero takes the singular, as French does.
        QCOMPARE(cellule(m, 2, c::restantes), QStringLiteral("0 lettre"));
        QCOMPARE(cellule(m, 2, c::joueur), QString());
        // Kept as local ISO time, shown in French.
        const QString iso = m->data(m->index(2, c::heure), Qt::EditRole).toString();
        const QDateTime moment = QDateTime::fromString(iso, Qt::ISODate);
        QVERIFY2(moment >= debut && moment <= QDateTime::currentDateTime(), qPrintable(iso));
        QCOMPARE(cellule(m, 2, c::heure), moment.toString(QStringLiteral("HH:mm:ss")));
        // The day is read on the first row, because a row of the same day as the one above leaves
        // this column blank.
        QCOMPARE(cellule(m, 0, c::jour), QLocale(QLocale::French).toString(moment, QStringLiteral("d MMMM yyyy")));
    }

    // Every step back to the initialisation and forward to the end shows
    // what that step of the game showed, the undone proposal in its box.
    void annuler_puis_retablir_chaque_etape() {
        dossier_programme dossier;
        fenetre_essai f(dossier);
        etapes vues;
        jouer(f, &vues);
        QAction* annuler = f.entree("mnu_annuler_verification");
        QAction* retablir = f.entree("mnu_retablir_verification");
        // Saving here leaves nothing pending, so the question asked on leaving at the end can only
        // come from the undos and redos made in between.
        QVERIFY(sans_boite([&] { f.cliquer("record"); }));

        // Swaps field 2, the proposal box, and keeps the rest. An undo restores the state before
        // the check but shows the proposal being undone, so neither avant nor apres describes that
        // screen by itself.
        const auto avec_proposition = [](QString vue, const QString& proposition) {
            QStringList champs = vue.split(QStringLiteral(" | "));
            champs[2] = proposition;
            return champs.join(QStringLiteral(" | "));
        };
        // Runs from the last check to the first. At k = 3 the undo must show avant[2] with
        // acceptees[2] in the box and leave two rows; after k = 1 the journal is empty and undo
        // turns itself off.
        for (int k = acceptees.size(); k > 0; --k) {
            QVERIFY(annuler->isEnabled());
            annuler->trigger();
            QCOMPARE(decrire(f), avec_proposition(vues.avant[k - 1], acceptees[k - 1]));
            QCOMPARE(modele(f)->rowCount(), k - 1);
        }
        QVERIFY(!annuler->isEnabled());
        for (int k = 1; k <= acceptees.size(); ++k) {
            QVERIFY(retablir->isEnabled());
            retablir->trigger();
            // A redo is compared with the whole of apres, proposal box included: it must show what
            // the check itself had shown, with no field replaced.
            QCOMPARE(decrire(f), vues.apres[k - 1]);
            QCOMPARE(modele(f)->rowCount(), k);
        }
        QVERIFY(!retablir->isEnabled());

        // Undo and redo count as changes: leaving asks again.
        std::optional<boite_lue> lue = repondre_boite([&] { f.cliquer("quit"); }, QMessageBox::No);
        QVERIFY(lue);
        QCOMPARE(lue->icone, QMessageBox::Question);
        // Answering No keeps the window, so no end of the program has been counted.
        QCOMPARE(f.fins, 0);
    }

    // After an undo the snapshot is the earlier one: a rejected check rolls back to it.
    void rejet_apres_annulation() {
        dossier_programme dossier;
        fenetre_essai f(dossier);
        etapes vues;
        jouer(f, &vues);
        f.entree("mnu_annuler_verification")->trigger();
        proposer(f, QStringLiteral("LE CHATS DORT SUR LE MUR"));
        f.controle<QDialog>("form_message")->hide();
        // With the third check undone, the rejected one must fall back to the state after the
        // second, solution "LE CHAT DORT SUR LE M*R". A snapshot left over from the undone check
        // would bring back the full "MUR".
        QCOMPARE(f.texte("soluce"), vues.apres[1].split(QStringLiteral(" | "))[1]);
        QCOMPARE(f.texte("lettres_restantes"), vues.apres[1].split(QStringLiteral(" | "))[5]);
        QCOMPARE(modele(f)->rowCount(), 2);
    }

    void nouvelle_verification_apres_annulation_oublie_le_retablissement() {
        dossier_programme dossier;
        fenetre_essai f(dossier);
        jouer(f);
        nommer(f, 2, QStringLiteral("Zoé"));
        f.entree("mnu_annuler_verification")->trigger();
        f.entree("mnu_annuler_verification")->trigger();
        // Redo brings the entry back with its name.
        f.entree("mnu_retablir_verification")->trigger();
        // At this point two checks stand and the third, named Zoé, waits to be redone. An accepted
        // check takes the place of that future, so redo must turn off and the new entry becomes
        // number 3.
        proposer(f, QStringLiteral("LE CHAT DORT SUR LA MER"));
        QVERIFY(!f.entree("mnu_retablir_verification")->isEnabled());
        QCOMPARE(propositions(f), (QStringList{"1=" + acceptees[0], "2=" + acceptees[1], "3=LE CHAT DORT SUR LA MER"}));
        // The new row sits where the forgotten one was and must not inherit its name.
        QCOMPARE(cellule(modele(f), 2, vorel::modele_journal::joueur), QString());
        f.entree("mnu_annuler_verification")->trigger();
        f.entree("mnu_annuler_verification")->trigger();
        QCOMPARE(f.texte("propal"), acceptees[1]);
        f.entree("mnu_retablir_verification")->trigger();
        // The name is given after the entry has been undone and redone once. Undoing and redoing
        // it again must bring back the name as last edited, not the entry as it stood when it was
        // checked.
        nommer(f, 1, QStringLiteral("Max"));
        f.entree("mnu_annuler_verification")->trigger();
        f.entree("mnu_retablir_verification")->trigger();
        QCOMPARE(cellule(modele(f), 1, vorel::modele_journal::joueur), QStringLiteral("Max"));
    }

    // The names typed in the journal window and the recap that the button copies.
    void bilan_data() {
        QTest::addColumn<QStringList>("noms");
        QTest::addColumn<QString>("bilan");
        // Line ends are written \r\n, and the recap is compared character for character, so every
        // expected text here spells them out.
        const QString titre = QStringLiteral("[b]Bilan des vérifications[/b]\r\n");
        const QString totaux = QStringLiteral("\r\n[b]Lettres trouvées par joueur[/b]\r\n");
        // Puts a count in bold red. Only the number is inside the tags; the word "lettre" or
        // "lettres" follows outside them.
        const auto r = [](int n) { return QStringLiteral("[b][color=#FF0000]%1[/color][/b]").arg(n); };
        const QString l1 = r(13) + " lettres [font=Courier New]A C D H LL M O RRR S T[/font]\r\n";
        const QString l2 = r(4) + " lettres [font=Courier New]EE T U[/font]\r\n";
        const QString l3 = r(1) + " lettre [font=Courier New]U[/font]\r\n";
        // With no player named there are no totals to give, and the whole second section, title
        // included, is absent.
        QTest::newRow("sans nom") << QStringList{"", "", ""}
                                  << titre + "1. (sans nom) : " + l1 + "2. (sans nom) : " + l2 + "3. (sans nom) : " + l3;
        QTest::newRow("plusieurs joueurs") << QStringList{"Ana", "Bob", "Ana"}
                                           << titre + "1. Ana : " + l1 + "2. Bob : " + l2 + "3. Ana : " + l3 + totaux +
                                                  "Ana : " + r(14) + " lettres\r\n" + "Bob : " + r(4) + " lettres\r\n";
        // The 13 letters of the unnamed check are listed in the first section but belong to no
        // player, so they appear in no total: Léa has 4 and Max 1.
        QTest::newRow("égalité") << QStringList{"", "Léa", "Max"}
                                 << titre + "1. (sans nom) : " + l1 + "2. Léa : " + l2 + "3. Max : " + l3 + totaux +
                                        "Léa : " + r(4) + " lettres\r\n" + "Max : " + r(1) + " lettre\r\n";
        QTest::newRow("égalité ordre de première vérification")
            << QStringList{"Max", "", "Léa"}
            << titre + "1. Max : " + l1 + "2. (sans nom) : " + l2 + "3. Léa : " + l3 + totaux + "Max : " + r(13) +
                   " lettres\r\n" + "Léa : " + r(1) + " lettre\r\n";
        const QString renard = QStringLiteral("🦊 [i]Renard[/i] «ô»");
        // A word joiner, U+2060, is expected just after each opening bracket. It is invisible but
        // breaks the tag, so "[i]" in a name reads as text and not as italics. The rest of the
        // name, emoji and accents included, stays as typed.
        const QString renard_neutre = QStringLiteral("🦊 [\u2060i]Renard[\u2060/i] «ô»");
        QTest::newRow("emoji et crochets") << QStringList{renard, renard, "Zoé"}
                                           << titre + "1. " + renard_neutre + " : " + l1 + "2. " + renard_neutre +
                                                  " : " + l2 + "3. Zoé : " + l3 + totaux + renard_neutre + " : " +
                                                  r(17) + " lettres\r\n" + "Zoé : " + r(1) + " lettre\r\n";
        // Surrounding spaces are dropped and case is ignored when adding up, accents included: 13
        // + 4 + 1 = 18 under the first spelling, "Zoé". The lines of the checks keep each spelling
        // as it was typed.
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
        // An empty name means the cell is left untouched, so the unnamed cases also test an entry
        // that was never edited.
        for (int i = 0; i < noms.size(); ++i)
            if (!noms[i].isEmpty()) nommer(f, i, noms[i]);
        // Put on the clipboard first so that a button that copies nothing is caught, instead of
        // passing on text left there earlier.
        QGuiApplication::clipboard()->setText(QStringLiteral("avant"));
        QWidget* w = ouvrir_journal(f);
        QTest::mouseClick(w->findChild<QPushButton*>(QStringLiteral("bt_copier_bilan")), Qt::LeftButton);
        QCOMPARE(QGuiApplication::clipboard()->text(), bilan);

        // Saved with the game and restored, names byte for byte.
        QVERIFY(sans_boite([&] { f.cliquer("record"); }));
        QVERIFY(sans_boite([&] { f.cliquer("quit"); }));
        // A second window on the same folder reads the game back from the file; nothing is handed
        // over from the first. Names come back trimmed and the recap made from them must be
        // identical.
        fenetre_essai suite(dossier);
        QAbstractItemModel* m = modele(suite);
        QCOMPARE(m->rowCount(), 3);
        for (int i = 0; i < noms.size(); ++i)
            QCOMPARE(cellule(m, i, vorel::modele_journal::joueur), noms[i].trimmed());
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
        // "É" takes two bytes in UTF-8: 4996 × 2 = 9992. The fox adds 4, the space 1 and "[b]" 3,
        // which makes exactly 10,000. The multi-byte characters would expose a limit counted in
        // characters at one end and in bytes at the other.
        const QString nom = QString(4996, QChar(0x00C9)) + QStringLiteral("🦊 [b]");
        QCOMPARE(nom.toUtf8().size(), 10'000);
        auto* table = ouvrir_journal(f)->findChild<QTableView*>(QStringLiteral("table_journal"));
        const QModelIndex i = table->model()->index(0, vorel::modele_journal::joueur);
        table->setCurrentIndex(i);
        table->edit(i);
        auto* editeur = table->viewport()->findChild<QLineEdit*>();
        QVERIFY(editeur);
        QGuiApplication::clipboard()->setText(nom);
        QTest::keyClick(editeur, Qt::Key_V, Qt::ControlModifier);
        QTest::keyClick(editeur, Qt::Key_Return);
        // The editor commits on a queued call, so the value is waited for. Saving at once could
        // write the game without the name.
        QTRY_COMPARE(i.data().toString(), nom);
        QVERIFY(sans_boite([&] { f.cliquer("record"); }));
        QVERIFY(sans_boite([&] { f.cliquer("quit"); }));
        fenetre_essai suite(dossier);
        QCOMPARE(cellule(modele(suite), 0, vorel::modele_journal::joueur), nom);
    }

    // A file of an earlier version, or with a journal that cannot be read:
    // the window starts as before (saying so for the unreadable one), and the
    // first save after a new game writes a whole journal.
    void fichier_sans_journal_lisible_data() {
        QTest::addColumn<QByteArray>("sql");
        QTest::addColumn<QString>("boite");  // the start of the box at start-up; none when empty
        QTest::newRow("sans table") << QByteArray("DROP TABLE journal") << QString();
        QTest::newRow("table abîmée")
            << QByteArray("DROP TABLE journal; CREATE TABLE journal (x); INSERT INTO journal VALUES (1)")
            << QStringLiteral("Le journal des vérifications enregistré n'a pas pu être lu : il manque le champ");
    }

    void fichier_sans_journal_lisible() {
        QFETCH(QByteArray, sql);
        QFETCH(QString, boite);
        dossier_programme dossier;
        {
            fenetre_essai f(dossier);
            jouer(f);
            QVERIFY(sans_boite([&] { f.cliquer("record"); }));
        }
        executer_sql(dossier.fichier(), sql.toStdString());

        std::optional<fenetre_essai> ouverte;
        if (boite.isEmpty()) {
            ouverte.emplace(dossier);
        } else {
            // Shown over the window once it has painted.
            const auto lue = repondre_boite(
                [&] {
                    ouverte.emplace(dossier);
                    QTest::qWait(200);
                },
                QMessageBox::Ok);
            QVERIFY(lue);
            QVERIFY2(lue->texte.startsWith(boite), qPrintable(lue->texte));
            QCOMPARE(lue->icone, QMessageBox::Warning);
            ouverte->fenetre->activateWindow();
        }
        fenetre_essai& f = *ouverte;
        QCOMPARE(f.texte("soluce"), reference);
        QCOMPARE(modele(f)->rowCount(), 0);
        QVERIFY(!f.entree("mnu_annuler_verification")->isEnabled());
        f.cliquer("init");
        proposer(f, acceptees[1]);
        QVERIFY(sans_boite([&] { f.cliquer("record"); }));
        QVERIFY(sans_boite([&] { f.cliquer("quit"); }));
        fenetre_essai suite(dossier);
        QCOMPARE(propositions(suite), QStringList{"1=" + acceptees[1]});
    }

    // A name typed is part of the game: leaving without a save asks.
    void nom_tape_attend_l_enregistrement() {
        dossier_programme dossier;
        fenetre_essai f(dossier);
        jouer(f);
        // With the game saved, the name typed next is the only change left that can make leaving
        // ask.
        QVERIFY(sans_boite([&] { f.cliquer("record"); }));
        nommer(f, 0, QStringLiteral("Ana"));
        QVERIFY(repondre_boite([&] { f.cliquer("quit"); }, QMessageBox::No));
        QCOMPARE(f.fins, 0);
    }

    // A cleared page comes back whole with "Annuler", names of the journal
    // included; "Rétablir" clears it again, and the checks below it can
    // still be undone.
    void effacer_page_annule() {
        dossier_programme dossier;
        fenetre_essai f(dossier);
        jouer(f);
        nommer(f, 1, QStringLiteral("Ana"));
        f.taper("lettres", QStringLiteral("Z"));
        const QString avant = decrire(f);
        const QStringList entrees_avant = propositions(f);
        QAction* annuler = f.entree("mnu_annuler_verification");
        QAction* retablir = f.entree("mnu_retablir_verification");

        f.entree("menu_delete")->trigger();
        QCOMPARE(f.texte("ref"), QString());
        QCOMPARE(f.texte("lettres"), QString());
        QCOMPARE(f.texte("lettres_restantes"), QStringLiteral("0"));
        QCOMPARE(modele(f)->rowCount(), 0);
        QCOMPARE(annuler->text(), QStringLiteral("Annuler l'effacement de la page"));

        // With its key, from the main window.
        f.fenetre->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(f.fenetre.get()));
        QTest::keyClick(f.controle("ref"), Qt::Key_Z, Qt::ControlModifier | Qt::AltModifier);
        QCOMPARE(decrire(f), avant);
        QCOMPARE(propositions(f), entrees_avant);
        QCOMPARE(cellule(modele(f), 1, vorel::modele_journal::joueur), QStringLiteral("Ana"));
        QCOMPARE(annuler->text(), QStringLiteral("Annuler la dernière vérification"));
        QCOMPARE(retablir->text(), QStringLiteral("Rétablir l'effacement de la page"));

        retablir->trigger();
        QCOMPARE(f.texte("ref"), QString());
        QCOMPARE(modele(f)->rowCount(), 0);
        annuler->trigger();
        annuler->trigger();
        QCOMPARE(modele(f)->rowCount(), entrees_avant.size() - 1);
        QCOMPARE(f.texte("ref"), reference);
    }

    // Opening the journal leaves the caret in the proposal; from the
    // journal window, Ctrl+S saves what the boxes show, cleaned as a click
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
        f.entree("mnu_apercu_message")->trigger();
        auto* apercu = f.fenetre->findChild<QWidget*>(QStringLiteral("apercu_message"));
        QVERIFY(apercu && apercu->isVisible());
        QTRY_COMPARE(QApplication::activeWindow(), apercu);
        QVERIFY(sans_boite([&] { QTest::keyClick(apercu, Qt::Key_S, Qt::ControlModifier); }));
        QCOMPARE(QString::fromStdString(valeur_sql(dossier.fichier(), "SELECT \"base\" FROM \"données\"")),
                 QStringLiteral("LE CHAT"));
    }

    void initialiser_et_effacer_videnent_le_journal_data() {
        QTest::addColumn<QString>("action");
        QTest::newRow("Initialiser") << QStringLiteral("init");
        QTest::newRow("Effacer les données de la page") << QStringLiteral("menu_delete");
    }

    void initialiser_et_effacer_videnent_le_journal() {
        QFETCH(QString, action);
        dossier_programme dossier;
        fenetre_essai f(dossier);
        jouer(f);
        f.entree("mnu_annuler_verification")->trigger();
        QVERIFY(f.entree("mnu_retablir_verification")->isEnabled());
        if (action == QLatin1String("init")) {
            f.cliquer("init");
            QCOMPARE(f.texte("soluce"), QStringLiteral("** **** **** *** ** ***"));
        } else {
            f.entree("menu_delete")->trigger();
            QCOMPARE(f.texte("ref"), QString());
        }
        QCOMPARE(modele(f)->rowCount(), 0);
        // A cleared page is itself a step that can be undone.
        QCOMPARE(f.entree("mnu_annuler_verification")->isEnabled(), action == QLatin1String("menu_delete"));
        QVERIFY(!f.entree("mnu_retablir_verification")->isEnabled());
        // The next check starts the new journal at 1.
        if (action == QLatin1String("init")) {
            proposer(f, acceptees[2]);
            QCOMPARE(propositions(f), QStringList{"1=" + acceptees[2]});
        }
    }

    // A refused "Initialiser" keeps the game and its journal.
    void initialisation_refusee_garde_le_journal() {
        dossier_programme dossier;
        fenetre_essai f(dossier);
        jouer(f);
        // An empty reference is what makes the initialisation refused. The refusal has to come
        // before anything is cleared, or the three rows would be gone.
        f.controle<QPlainTextEdit>("ref")->clear();
        QVERIFY(repondre_boite([&] { f.cliquer("init"); }, QMessageBox::Ok));
        QCOMPARE(modele(f)->rowCount(), 3);
        QVERIFY(f.entree("mnu_annuler_verification")->isEnabled());
    }

    // Ctrl+Z and Ctrl+Shift+Z stay with the boxes; the checks have keys of their own.
    void raccourcis() {
        dossier_programme dossier;
        fenetre_essai f(dossier);
        jouer(f);
        const QString soluce = f.texte("soluce");
        QCOMPARE(f.entree("mnu_annuler_verification")->shortcut(), QKeySequence(QStringLiteral("Ctrl+Alt+Z")));
        QCOMPARE(f.entree("mnu_retablir_verification")->shortcut(), QKeySequence(QStringLiteral("Ctrl+Alt+Y")));

        // Typing merges with the reference typed before: start its history here.
        f.controle<QPlainTextEdit>("ref")->setPlainText(reference);
        for (const char* boite : {"ref", "propal", "lettres"}) {
            const QString avant = f.texte(boite);
            f.taper(boite, QStringLiteral("xyz"));
            QCOMPARE(f.texte(boite), avant + "xyz");
            QTest::keyClick(f.controle(boite), Qt::Key_Z, Qt::ControlModifier);
            QCOMPARE(f.texte(boite), avant);
            QTest::keyClick(f.controle(boite), Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
            QCOMPARE(f.texte(boite), avant + "xyz");
            QTest::keyClick(f.controle(boite), Qt::Key_Z, Qt::ControlModifier);
            QCOMPARE(f.texte(boite), avant);
            QCOMPARE(f.texte("soluce"), soluce);
            QCOMPARE(modele(f)->rowCount(), 3);
            f.fenetre->activateWindow();
        }

        QVERIFY(QTest::qWaitForWindowActive(f.fenetre.get()));
        QTest::keyClick(f.controle("ref"), Qt::Key_Z, Qt::ControlModifier | Qt::AltModifier);
        QCOMPARE(modele(f)->rowCount(), 2);
        QCOMPARE(f.texte("propal"), acceptees[2]);
        QCOMPARE(f.texte("soluce"), QStringLiteral("LE CHAT DORT SUR LE M*R"));
        // From the journal window too.
        QWidget* w = ouvrir_journal(f);
        w->activateWindow();
        QTRY_COMPARE(QApplication::activeWindow(), w);
        QTest::keyClick(w, Qt::Key_Y, Qt::ControlModifier | Qt::AltModifier);
        QCOMPARE(modele(f)->rowCount(), 3);
        QCOMPARE(f.texte("soluce"), soluce);
    }

    // The apostrophe rule rewrites the proposal as it is checked: undone,
    // the box gives back the proposal as checked, not as typed, and redone
    // the same.
    void annuler_rend_la_proposition_verifiee() {
        dossier_programme dossier;
        fenetre_essai f(dossier);
        f.taper("ref", QStringLiteral("L'ARBRE DORT"));
        f.cliquer("init");
        // Lower case, with a space after the apostrophe: 13 characters for a reference of 12. It
        // fits word for word only once the rule has made it "L'ARBRE DORS".
        f.taper("propal", QStringLiteral("l' arbre dors"));
        f.cliquer("Générer");
        QCOMPARE(f.texte("soluce"), QStringLiteral("L'ARBRE DOR*"));
        QCOMPARE(propositions(f), QStringList{"1=L'ARBRE DORS"});
        f.fenetre->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(f.fenetre.get()));

        QTest::keyClick(f.controle("ref"), Qt::Key_Z, Qt::ControlModifier | Qt::AltModifier);
        // Back at the initialisation, the apostrophe and the space show and the letters are
        // hidden.
        QCOMPARE(f.texte("soluce"), QStringLiteral("*'***** ****"));
        QCOMPARE(f.texte("propal"), QStringLiteral("L'ARBRE DORS"));
        QCOMPARE(modele(f)->rowCount(), 0);
        f.fenetre->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(f.fenetre.get()));
        QTest::keyClick(f.controle("ref"), Qt::Key_Y, Qt::ControlModifier | Qt::AltModifier);
        QCOMPARE(f.texte("soluce"), QStringLiteral("L'ARBRE DOR*"));
        QCOMPARE(f.texte("propal"), QStringLiteral("L'ARBRE DORS"));
        QCOMPARE(propositions(f), QStringList{"1=L'ARBRE DORS"});
    }

    // An edit of ref made before an undo is not lost by it.
    void annuler_garde_la_reference_tapee() {
        dossier_programme dossier;
        fenetre_essai f(dossier);
        jouer(f);
        // The box and the reference in play differ from here on, since no initialisation follows.
        // The undo concerns the check and must leave this text alone.
        f.controle<QPlainTextEdit>("ref")->setPlainText(QStringLiteral("AUTRE TEXTE"));
        f.entree("mnu_annuler_verification")->trigger();
        QCOMPARE(f.texte("ref"), QStringLiteral("AUTRE TEXTE"));
    }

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
        QCOMPARE(table->model()->headerData(vorel::modele_journal::joueur, Qt::Horizontal).toString(),
                 QStringLiteral("Joueur"));
        const QRect rangee = table->visualRect(table->model()->index(2, vorel::modele_journal::joueur));
        // Fully inside the viewport means the table has scrolled to the newest row by itself; the
        // test never scrolls.
        QVERIFY(table->viewport()->rect().contains(rangee));
        const QImage image = table->viewport()->grab(rangee).toImage();
        // The background is sampled at the right edge, half way down, where a name as short as
        // "Zoé" does not reach. Ink is then whatever differs from it by more than 80 levels of
        // grey.
        const QRgb fond = image.pixel(image.width() - 1, image.height() / 2);
        int encre = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) encre += std::abs(qGray(image.pixel(x, y)) - qGray(fond)) > 80;
        QVERIFY2(encre > 20, "the player's name is not painted");
        // The cell of a player without a name paints nothing but its background.
        const QImage vide = table->viewport()
                                ->grab(table->visualRect(table->model()->index(1, vorel::modele_journal::joueur)))
                                .toImage();
        int encre_vide = 0;
        const QRgb fond_vide = vide.pixel(vide.width() / 2, vide.height() / 2);
        // Two pixels are left out on each side, so cell borders do not count as content. Inside
        // them the comparison is exact: one pixel off the background fails.
        for (int y = 2; y < vide.height() - 2; ++y)
            for (int x = 2; x < vide.width() - 2; ++x) encre_vide += vide.pixel(x, y) != fond_vide;
        QCOMPARE(encre_vide, 0);
        // The main window stays usable while the journal is open.
        proposer(f, QStringLiteral("LE CHAT DORT SUR LA MER"));
        QCOMPARE(table->model()->rowCount(), 4);
        // The check made with the journal open adds a fourth row, and the table must follow it
        // into view without being reopened.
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
        const QModelIndex cellule_joueur = table->model()->index(0, vorel::modele_journal::joueur);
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

    // What the table shows of a restored journal: the day where it changes,
    // the time to the second, counts in words, and on hover the whole time
    // and the whole of a long proposal; its columns fit the screen.
    void textes_du_tableau() {
        dossier_programme dossier;
        // Thirteen characters repeated 46 times make 598, far more than a column can show.
        const QString longue = QStringLiteral("LE CHAT DORT ").repeated(46);
        // The rows are written before the window exists, so it reads them as a saved journal. The
        // times stand on both sides of midnight, five seconds apart, to make the day change
        // between rows 1 and 2 and not between 2 and 3.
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
        using c = vorel::modele_journal;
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
        // A scroll range of 0 means that all columns fit, even with the long proposal among the
        // rows.
        QCOMPARE(table->horizontalScrollBar()->maximum(), 0);
        QVERIFY(w->frameGeometry().width() <= 1280);

        // The real hover text, as the user reads it.
        const auto survol = [&](int ligne, int colonne) {
            const QRect r = table->visualRect(m->index(ligne, colonne));
            // Sends the event a resting mouse would cause, with the position in the viewport's
            // coordinates and again in the screen's.
            QHelpEvent e(QEvent::ToolTip, r.center(), table->viewport()->mapToGlobal(r.center()));
            QApplication::sendEvent(table->viewport(), &e);
            if (!QToolTip::isVisible()) return QStringLiteral("(rien)");
            QTextDocument lu;
            // A tooltip's text may be HTML, so it is read through a document, as it would be
            // displayed. The raw text is used because the plain one turns non-breaking spaces into
            // ordinary ones and would hide a difference.
            lu.setHtml(QToolTip::text());
            return lu.toRawText();
        };
        QCOMPARE(survol(2, c::heure), QStringLiteral("22 décembre 2026 à 08:57:41"));
        // The day cell of this row is blank, since the day is the same as above, yet hovering over
        // it still gives the full date and time.
        QCOMPARE(survol(2, c::jour), QStringLiteral("22 décembre 2026 à 08:57:41"));
        QCOMPARE(survol(1, c::proposition), longue);
        QVERIFY(cellule(m, 1, c::proposition) == longue);
        QCOMPARE(survol(0, c::soluce), QStringLiteral("L* CHAT"));
        QToolTip::hideText();
    }

    // One point a check on the chart, painted in its own colour, and the
    // check and its player on hover.
    void courbe_des_lettres_cachees() {
        dossier_programme dossier;
        fenetre_essai f(dossier);
        QWidget* w = ouvrir_journal(f);
        auto* courbe = w->findChild<vorel::courbe_restantes*>(QStringLiteral("courbe_restantes"));
        QVERIFY(courbe);
        QVERIFY(QTest::qWaitForWindowExposed(w));
        QCOMPARE(points_peints(courbe), 0);
        // The model announces its rows as it changes them.
        QAbstractItemModelTester verifie(modele(f), QAbstractItemModelTester::FailureReportingMode::QtTest);
        jouer(f);
        QCOMPARE(points_peints(courbe), 3);
        nommer(f, 1, QStringLiteral("Zoé"));
        // Highest first, on the left; the game solved at the bottom.
        QVERIFY(courbe->point(0).y() < courbe->point(1).y() && courbe->point(1).y() < courbe->point(2).y());
        QVERIFY(courbe->point(0).x() < courbe->point(1).x() && courbe->point(1).x() < courbe->point(2).x());
        const QPoint p = courbe->point(1).toPoint();
        QHelpEvent e(QEvent::ToolTip, p, courbe->mapToGlobal(p));
        QApplication::sendEvent(courbe, &e);
        QTRY_VERIFY(QToolTip::isVisible());
        QCOMPARE(infobulle_lue(), QStringLiteral("Vérification 2, Zoé : 1 lettre encore cachée"));
        QToolTip::hideText();
        f.entree("mnu_annuler_verification")->trigger();
        QCOMPARE(points_peints(courbe), 2);
    }

    // With more checks than the chart has pixel columns, a check that left
    // many letters hidden among low ones, or few among many, still shows:
    // its column paints the line up, or down, to its point.
    void courbe_dense_garde_les_extremes_data() {
        QTest::addColumn<int>("autour");
        QTest::addColumn<int>("extreme");
        QTest::newRow("pic") << 10 << 500;
        QTest::newRow("creux") << 500 << 10;
    }
    void courbe_dense_garde_les_extremes() {
        QFETCH(int, autour);
        QFETCH(int, extreme);
        vorel::modele_journal modele(nullptr);
        constexpr int checks = 3000, pic = 1700;
        for (int i = 0; i < checks; ++i) {
            vorel::entree_journal e;
            e.numero = i + 1;
            e.lettres_restantes = i == pic ? extreme : autour;
            modele.ajouter(std::move(e));
        }
        vorel::courbe_restantes courbe(nullptr, &modele);
        courbe.resize(240, 150);
        const QImage image = courbe.grab().toImage();
        const QPoint sommet = courbe.point(pic).toPoint();
        const QColor fond = image.pixelColor(1, 1);
        // The line's end nearest the point, in the point's columns; a dip
        // looks no lower than the point, where the axis runs.
        const bool creux = extreme < autour;
        int bout = creux ? -1 : image.height();
        for (int x = sommet.x() - 1; x <= sommet.x() + 1; ++x)
            for (int y = 0; y < (creux ? sommet.y() + 2 : image.height()); ++y)
                if (image.pixelColor(x, y) != fond) bout = creux ? std::max(bout, y) : std::min(bout, y);
        QVERIFY2(creux ? bout >= sommet.y() - 1 : bout <= sommet.y() + 1,
                 qPrintable(QStringLiteral("line ends at %1, point at %2").arg(bout).arg(sommet.y())));
    }

    // The chart keeps the counts it draws as the journal changes: after each
    // change it paints as a chart made afresh on the same journal.
    void courbe_suit_le_journal() {
        const auto entree = [](int numero, int restantes) {
            vorel::entree_journal e;
            e.numero = numero;
            e.lettres_restantes = restantes;
            return e;
        };
        vorel::modele_journal modele(nullptr);
        // Built while the journal is still empty and kept through all the steps, so anything it
        // remembers between changes has a chance to go stale.
        vorel::courbe_restantes suivie(nullptr, &modele);
        suivie.resize(240, 150);
        // The reference is a new chart of the same size on the same model, which has nothing
        // remembered from before. The two images must agree pixel for pixel, and the text passed
        // in names the step that failed.
        const auto comme_neuve = [&](const char* apres) {
            vorel::courbe_restantes neuve(nullptr, &modele);
            neuve.resize(suivie.size());
            QVERIFY2(suivie.grab().toImage() == neuve.grab().toImage(), apres);
        };
        // The counts go down by 7: 40, 33, 26, 19, 12. The first is the highest, and it stays so
        // after the last entry is removed.
        for (int i = 0; i < 5; ++i) modele.ajouter(entree(i + 1, 40 - 7 * i));
        comme_neuve("checks");
        modele.retirer_derniere();
        comme_neuve("an undo");
        QVERIFY(modele.nommer(1, U"Zoé"));
        comme_neuve("a player named");
        vorel::journal lu;
        // Gives 0, 37, 74, 21 and so on, up and down between 0 and 89. With 700 entries for 240
        // pixels, the dense drawing is compared as well.
        for (int i = 0; i < 700; ++i) lu.push_back(entree(i + 1, (i * 37) % 90));
        modele.remplacer(std::move(lu));
        comme_neuve("a journal read");
        // At 200 this count is far above the previous highest, 89, so the vertical scale has to
        // change for all the points already drawn and not just for the new one.
        modele.ajouter(entree(701, 200));
        comme_neuve("a check above the others");
        modele.remplacer({});
        comme_neuve("a journal emptied");
    }

    // The post of "Copier" as the forum shows it, from the same text: red
    // bold counts, the blue letters, and the same text copied.
    void apercu_du_message() {
        dossier_programme dossier;
        fenetre_essai f(dossier);
        f.taper("ref", reference);
        f.cliquer("init");
        proposer(f, acceptees[0]);
        f.cliquer("bt_copier");
        // Kept as the reference: the preview's own button must later copy this same tagged text,
        // not the formatted text it displays.
        const QString copie = QGuiApplication::clipboard()->text();
        QVERIFY(copie.contains(QStringLiteral("[color=#4132F5]")));
        QGuiApplication::clipboard()->setText(QStringLiteral("avant"));

        f.entree("mnu_apercu_message")->trigger();
        auto* apercu = f.fenetre->findChild<QDialog*>(QStringLiteral("apercu_message"));
        QVERIFY(apercu && apercu->isVisible());
        QVERIFY(!apercu->isModal());
        QCOMPARE(apercu->windowTitle(), QStringLiteral("Aperçu du message"));
        QVERIFY(QTest::qWaitForWindowExposed(apercu));
        auto* rendu = apercu->findChild<QTextEdit*>(QStringLiteral("rendu_apercu"));
        // What the forum shows, tags gone.
        QCOMPARE(rendu->toPlainText(), QStringLiteral("L* CHAT DOR* S*R L* M*R\n13 lettre(s) trouvée(s). \n5 lettres "
                                                      "à placer \nEE T UU \n"));
        // The digits in red are those of 13 found and 5 to place. Their ink is compared as one
        // string, since the box paints nothing else in that colour.
        QVERIFY(encre_gras_proche(rendu, QColor(0xFF, 0, 0), QStringLiteral("135")));
        QVERIFY(pixels_de_couleur(rendu, QColor(0x41, 0x32, 0xF5), 30) > 30);
        QTest::mouseClick(apercu->findChild<QPushButton*>(QStringLiteral("bt_copier_apercu")), Qt::LeftButton);
        QCOMPARE(QGuiApplication::clipboard()->text(), copie);
        QTest::keyClick(rendu, Qt::Key_Escape);
        QVERIFY(!apercu->isVisible());
    }

    // The recap's preview, from the journal window, copies the recap.
    void apercu_du_bilan() {
        dossier_programme dossier;
        fenetre_essai f(dossier);
        jouer(f);
        // The tags do not even match, so a preview that read them would lose part of the name or
        // upset the formatting after it.
        nommer(f, 0, QStringLiteral("[i]Bob[/b]"));
        QWidget* w = ouvrir_journal(f);
        QTest::mouseClick(w->findChild<QPushButton*>(QStringLiteral("bt_copier_bilan")), Qt::LeftButton);
        const QString bilan = QGuiApplication::clipboard()->text();
        QGuiApplication::clipboard()->setText(QStringLiteral("avant"));
        QTest::mouseClick(w->findChild<QPushButton*>(QStringLiteral("bt_apercu_bilan")), Qt::LeftButton);
        // Looked up under the journal window: the preview of the forum message has the same object
        // name but is reached from the main window.
        auto* apercu = w->findChild<QDialog*>(QStringLiteral("apercu_message"));
        QVERIFY(apercu && apercu->isVisible());
        QVERIFY(QTest::qWaitForWindowExposed(apercu));
        auto* rendu = apercu->findChild<QTextEdit*>(QStringLiteral("rendu_apercu"));
        // The name shows as typed, its brackets no tags.
        QVERIFY2(rendu->document()->toRawText().contains(QStringLiteral("1. [\u2060i]Bob[\u2060/b] : 13 lettres")),
                 qPrintable(rendu->toPlainText()));
        // The red counts in reading order: 13, 4 and 1 for the checks, then 13 for Bob's total,
        // the only player named.
        QVERIFY(encre_gras_proche(rendu, QColor(0xFF, 0, 0), QStringLiteral("134113")));
        QTest::mouseClick(apercu->findChild<QPushButton*>(QStringLiteral("bt_copier_apercu")), Qt::LeftButton);
        QCOMPARE(QGuiApplication::clipboard()->text(), bilan);
    }

    // The name typed for the next check goes with it, trimmed, and the
    // field empties; a refused or rejected check keeps it for the next try,
    // and an undo gives it back.
    void joueur_de_la_prochaine_verification() {
        dossier_programme dossier;
        fenetre_essai f(dossier);
        f.taper("ref", reference);
        f.cliquer("init");
        QWidget* w = ouvrir_journal(f);
        auto* champ = w->findChild<QLineEdit*>(QStringLiteral("joueur_suivant"));
        QCOMPARE(champ->accessibleName(), QStringLiteral("Joueur de la prochaine vérification"));
        // Clicking into the field first gives it the focus as a user would, so the characters
        // arrive in a field being edited.
        const auto taper_joueur = [&](const QString& nom) {
            QTest::mouseClick(champ, Qt::LeftButton);
            taper_caracteres(champ, nom);
        };
        taper_joueur(QStringLiteral(" Zoé "));
        proposer(f, acceptees[0]);
        QCOMPARE(champ->text(), QString());

        taper_joueur(QStringLiteral("Max"));
        f.controle<QTextEdit>("propal")->clear();
        QVERIFY(repondre_boite([&] { f.cliquer("Générer"); }, QMessageBox::Ok));
        proposer(f, QStringLiteral("LE CHATS DORT SUR LE MUR"));
        QVERIFY(f.controle<QDialog>("form_message")->isVisible());
        f.controle<QDialog>("form_message")->hide();
        // Neither the refused nor the rejected try has used the name up, so the accepted check
        // that follows goes to Max without retyping it.
        QCOMPARE(champ->text(), QStringLiteral("Max"));
        proposer(f, acceptees[1]);

        // Typed, then the window closed: the name still goes with the check.
        taper_joueur(QStringLiteral("Léa"));
        QTest::keyClick(champ, Qt::Key_Escape);
        QVERIFY(!w->isVisible());
        proposer(f, acceptees[2]);
        QAbstractItemModel* m = modele(f);
        QCOMPARE(m->rowCount(), 3);
        QStringList noms;
        for (int i = 0; i < 3; ++i) noms << cellule(m, i, vorel::modele_journal::joueur);
        QCOMPARE(noms, (QStringList{"Zoé", "Max", "Léa"}));
        QCOMPARE(champ->text(), QString());
        // Still named in the table as before.
        nommer(f, 1, QStringLiteral("Bob"));
        QCOMPARE(cellule(m, 1, vorel::modele_journal::joueur), QStringLiteral("Bob"));

        // An undo gives the player back with the proposal, for the corrected
        // check; a redo takes it again. A name typed since is kept.
        QAction* annuler = f.entree("mnu_annuler_verification");
        annuler->trigger();
        QCOMPARE(champ->text(), QStringLiteral("Léa"));
        annuler->trigger();
        // The field held "Léa", put there by the previous undo and not typed, so this undo may
        // replace it. It gives "Bob", the name corrected in the table, and not the "Max" of the
        // time of the check.
        QCOMPARE(champ->text(), QStringLiteral("Bob"));
        QCOMPARE(f.texte("propal"), acceptees[1]);
        f.entree("mnu_retablir_verification")->trigger();
        QCOMPARE(champ->text(), QString());
        annuler->trigger();
        QCOMPARE(champ->text(), QStringLiteral("Bob"));
        QTest::mouseClick(champ, Qt::LeftButton);
        // Selecting all first makes "Ana" replace the name that the undo gave back.
        QTest::keyClick(champ, Qt::Key_A, Qt::ControlModifier);
        taper_caracteres(champ, QStringLiteral("Ana"));
        annuler->trigger();
        // The check undone here was Zoé's, but a name typed by the user wins over the one an undo
        // would give back. The next accepted check then carries it.
        QCOMPARE(champ->text(), QStringLiteral("Ana"));
        proposer(f, acceptees[0]);
        QCOMPARE(cellule(m, 0, vorel::modele_journal::joueur), QStringLiteral("Ana"));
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
        QTRY_COMPARE(QApplication::activeWindow(), w);
        auto* champ = w->findChild<QLineEdit*>(QStringLiteral("joueur_suivant"));
        QTest::mouseClick(champ, Qt::LeftButton);
        taper_caracteres(champ, QStringLiteral("z"));
        QCompleter* c = champ->completer();
        QTRY_VERIFY(c->popup()->isVisible());
        QStringList proposes;
        for (int i = 0; i < c->completionModel()->rowCount(); ++i)
            proposes << c->completionModel()->index(i, 0).data().toString();
        QCOMPARE(proposes, QStringList{"Zoé"});
        QTest::keyClick(c->popup(), Qt::Key_Down);
        QTest::keyClick(c->popup(), Qt::Key_Return);
        QCOMPARE(champ->text(), QStringLiteral("Zoé"));
        proposer(f, QStringLiteral("LE CHAT DORT SUR LA MER"));
        QCOMPARE(cellule(modele(f), 3, vorel::modele_journal::joueur), QStringLiteral("Zoé"));
    }

    // An undo or a redo closes the mismatch dialog: its word belongs to a
    // check that is no longer the game's, and nothing gets painted red.
    void annuler_ferme_le_dialogue_d_ecart_data() {
        QTest::addColumn<QString>("entree");
        QTest::newRow("annuler") << QStringLiteral("mnu_annuler_verification");
        QTest::newRow("rétablir") << QStringLiteral("mnu_retablir_verification");
    }
    void annuler_ferme_le_dialogue_d_ecart() {
        QFETCH(QString, entree);
        dossier_programme dossier;
        fenetre_essai f(dossier);
        jouer(f);
        // Leaves one check to redo and two to undo, so that both menu entries are usable when the
        // mismatch dialog opens. The rejected proposal must not have cleared the redo.
        f.entree("mnu_annuler_verification")->trigger();
        proposer(f, QStringLiteral("LE CHAT DORT SUR LE MURS"));
        auto* dialogue = f.controle<QDialog>("form_message");
        QVERIFY(dialogue->isVisible());
        QCOMPARE(dialogue->findChild<QLabel*>(QStringLiteral("err_label_propal"))->text(), QStringLiteral("MURS"));
        f.entree(entree.toUtf8().constData())->trigger();
        QVERIFY(!dialogue->isVisible());
        // Looks at the colour of each character after the dialog has gone: closing it this way
        // must not mark the faulty word, which belongs to a proposal no longer in the box.
        for (const QColor& c : couleurs_caracteres(f)) QVERIFY(c != QColor(Qt::red));
    }

    // A stored time is shown as it was stored, in French, in any time zone;
    // anything else is shown as it is.
    void heure_montree_data() {
        QTest::addColumn<QString>("stockee");
        QTest::addColumn<QString>("montree");
        QTest::newRow("heure") << "2024-05-01T14:03:22" << QStringLiteral("1 mai 2024 à 14:03:22");
        // In Paris the clocks jumped from 2:00 to 3:00 that night, so 02:30 never existed there.
        // Turning the text into a local time could move it by an hour; it must come out as stored.
        QTest::newRow("sautée par l'heure d'été") << "2024-03-31T02:30:00" << QStringLiteral("31 mars 2024 à 02:30:00");
        QTest::newRow("jour seul") << "2024-05-01" << "2024-05-01";
        // Has the right shape but no such hour, so it is shown unchanged rather than corrected or
        // left blank.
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
        // The C library keeps the zone it has read, so it has to be told to read the variable
        // again, here and after the old value is put back.
        tzset();
        const QString vue = vorel::heure_montree(stockee.toStdU32String());
        // A null value means the variable was not set at all, and it is removed rather than set to
        // empty. The comparison comes after this, because a failing QCOMPARE returns at once and
        // would leave the other tests in the Paris zone.
        if (zone.isNull()) qunsetenv("TZ"); else qputenv("TZ", zone);
        tzset();
        QCOMPARE(vue, montree);
    }
};

// The journal window is placed on a screen of 1280 x 1024, as the game
// master's, with window frames.
int main(int argc, char** argv) {
    // Declared at the top of main so that the file lasts as long as the application; it is deleted
    // when the object goes.
    QTemporaryFile ecran;
    // Only the plain offscreen platform is given the made-up screen. On any other, the real screen
    // is used, and the placement test checks its size for itself.
    if (qgetenv("QT_QPA_PLATFORM") == "offscreen") {
        if (!ecran.open()) qFatal("no screen file");
        ecran.write(R"({"windowFrameMargins": true, "screens": [{"name": "ecran", "x": 0, "y": 0,
                       "width": 1280, "height": 1024, "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})");
        // Closing writes out what is still buffered, so the platform plugin finds the whole
        // configuration when it opens the file by name.
        ecran.close();
        // Has to be set before QApplication is built below, since the platform and its screens are
        // chosen at that moment.
        qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + ecran.fileName().toLocal8Bit());
    }
    QApplication app(argc, argv);
    test_journal t;
    return QTest::qExec(&t, argc, argv);
}
#include "test_journal.moc"
