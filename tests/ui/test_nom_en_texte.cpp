// A text from outside reaches nothing but the text. A player's name, typed,
// pasted or read from a file, shows and copies as the one line it is, markup
// and all, on every surface that shows it (field, table, hover texts, recap,
// preview); a message box shows a path as it is.
#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QHelpEvent>
#include <QImage>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QTextDocument>
#include <QTextEdit>
#include <QToolTip>

#include "outils_fenetre.h"
#include "ui/boite_message.h"
#include "ui/courbe_restantes.h"
#include "jeu/source_journal.h"
#include "jeu/polices.h"

using namespace vorel::essai;

namespace {

using c = vorel::source_journal;

// Eighteen letters: the counts expected in nom_saisi (13 found, 5 still hidden) come from
// comparing a proposal with this text.
const QString reference = QStringLiteral("LE CHAT DORT SUR LE MUR");
const QColor magenta(0xFF, 0x00, 0xFF);

// A picture that a name read as markup would draw: magenta, nowhere else.
QString image_locale(const QTemporaryDir& dossier) {
    // The picture lives in the caller's temporary directory, which deletes it on destruction, so
    // that directory has to outlive every window that might draw it.
    const QString chemin = dossier.filePath(QStringLiteral("image.png"));
    QImage image(48, 48, QImage::Format_RGB32);
    image.fill(magenta);
    // Stopping here matters: without a readable picture, a count of 0 magenta pixels would prove
    // nothing.
    if (!image.save(chemin)) qFatal("picture not written");
    return chemin;
}

// Renders the widget off screen and counts the pixels close to magenta; 0 means the picture was
// not drawn.
int pixels_magenta(QWidget* w) {
    const QImage image = w->grab().toImage();
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QColor p = image.pixelColor(x, y);
            // The comparison adds 1 or 0. The margins let slightly altered magenta count, while
            // the recap's pure red (255, 0, 0) fails on its blue part.
            n += p.red() > 200 && p.green() < 60 && p.blue() > 200;
        }
    return n;
}

QWidget* ouvrir_journal(const fenetre_essai& f) {
    f.action("mnu_journal")->trigger();
    auto* w = f.fenetre->findChild<QWidget*>(QStringLiteral("fenetre_journal"));
    if (!w || !w->isVisible()) qFatal("journal window not shown");
    return w;
}

// Pastes the clipboard's `texte` into `champ` with the keys.
void coller(QLineEdit* champ, const QString& texte) {
    QGuiApplication::clipboard()->setText(texte);
    champ->setFocus();
    // Selecting everything first makes the paste replace the old content, and going through the
    // keys exercises the field's own paste handling, which setText would bypass.
    QTest::keyClick(champ, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(champ, Qt::Key_V, Qt::ControlModifier);
}

// What the user reads on hovering `point` of `w`; the hover text is left open.
QString survoler(QWidget* w, QPoint point) {
    // A hover text left from an earlier call must go first, or it could be read as the answer for
    // this point.
    QToolTip::hideText();
    QHelpEvent e(QEvent::ToolTip, point, w->mapToGlobal(point));
    // sendEvent delivers at once, so the widget has already handled the hover when the text is
    // read on the next line.
    QApplication::sendEvent(w, &e);
    return infobulle_lue();
}

// visualRect gives viewport coordinates, hence the event goes to the viewport and not to the table
// itself.
QString survoler_joueur(QTableView* table, int ligne) {
    return survoler(table->viewport(), table->visualRect(table->model()->index(ligne, c::joueur)).center());
}

QString survoler_point(QWidget* journal, int rang) {
    auto* courbe = journal->findChild<vorel::courbe_restantes*>(QStringLiteral("courbe_restantes"));
    return survoler(courbe, courbe->point(rang).toPoint());
}

QString copier_bilan(QWidget* journal) {
    // A known word goes in first: if the button copied nothing, the caller would get "avant" and
    // not a recap left by an earlier copy.
    QGuiApplication::clipboard()->setText(QStringLiteral("avant"));
    QTest::mouseClick(journal->findChild<QPushButton*>(QStringLiteral("bt_copier_bilan")), Qt::LeftButton);
    return QGuiApplication::clipboard()->text();
}

// The recap's preview as rendered: its text, every character kept.
QTextEdit* apercu_bilan(QWidget* journal) {
    QTest::mouseClick(journal->findChild<QPushButton*>(QStringLiteral("bt_apercu_bilan")), Qt::LeftButton);
    auto* apercu = journal->findChild<QDialog*>(QStringLiteral("apercu_forum"));
    if (!apercu || !QTest::qWaitForWindowExposed(apercu)) qFatal("no preview");
    return apercu->findChild<QTextEdit*>(QStringLiteral("rendu_apercu"));
}

// A count as the recap writes it for a forum: rouge(13) gives 13 in bold red BBCode. The preview
// shows the bare number instead.
QString rouge(int n) { return QStringLiteral("[b][color=#FF0000]%1[/color][/b]").arg(n); }

const QString titre_bilan = QStringLiteral("[b]Bilan des vérifications[/b]\r\n");
const QString titre_totaux = QStringLiteral("\r\n[b]Lettres trouvées par joueur[/b]\r\n");

}  // namespace

// The tests pair two checks: the text read back must equal the expected string, markup included,
// and no magenta pixel may appear where the markup names the picture. The first alone could miss a
// drawn image, the second a tag that was swallowed.
class test_nom_en_texte : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { vorel::substituer_polices(); }

    // Pasted into the "Joueur" field and then into the table's editor.
    void nom_saisi() {
        // Declared before the window, so destroyed after it: the picture stays readable for the
        // whole test.
        QTemporaryDir images;
        const QString image = image_locale(images);
        dossier_programme dossier;
        fenetre_essai f(dossier);
        f.taper("ref", reference);
        f.cliquer("init");
        QWidget* w = ouvrir_journal(f);
        QVERIFY(QTest::qWaitForWindowExposed(w));
        auto* champ = w->findChild<QLineEdit*>(QStringLiteral("joueur_suivant"));
        const QString balises = QStringLiteral("<b>x</b> <img src=\"%1\">").arg(image);
        // The newline and the two direction controls each become one space: newline and U+202E
        // give the two spaces before "Zoé", U+2066 the one before "fin".
        coller(champ, balises + QStringLiteral("\n\u202EZoé\u2066fin"));
        // The field shows what the game keeps.
        const QString nom = balises + QStringLiteral("  Zoé fin");
        QCOMPARE(champ->text(), nom);
        f.controle<QTextEdit>("propal")->setPlainText(QStringLiteral("LA CHAT DORS SOR LA MIR"));
        f.cliquer("Générer");

        auto* table = w->findChild<QTableView*>(QStringLiteral("table_journal"));
        QCOMPARE(table->model()->rowCount(), 1);
        QCOMPARE(table->model()->index(0, c::joueur).data().toString(), nom);
        QCOMPARE(survoler_joueur(table, 0), nom);
        QCOMPARE(survoler_point(w, 0), QStringLiteral("Vérification 1, %1 : 5 lettres encore cachées").arg(nom));
        QLabel* bulle = infobulle_visible();
        // Without a visible hover text there would be nothing to grab, so its presence is checked
        // before its pixels.
        QVERIFY(bulle);
        QCOMPARE(pixels_magenta(bulle), 0);
        QToolTip::hideText();

        // The name appears twice, in the line of its check and in the totals per player; with a
        // single check both give 13.
        QCOMPARE(copier_bilan(w), titre_bilan + "1. " + nom + " : " + rouge(13) +
                                      " lettres [font=Courier New]A C D H LL M O RRR S T[/font]\r\n" + titre_totaux +
                                      nom + " : " + rouge(13) + " lettres\r\n");
        QTextEdit* rendu = apercu_bilan(w);
        // The raw text leaves no-break spaces as they are, where toPlainText would turn them into
        // plain ones, so the name's two spaces are compared exactly.
        QVERIFY2(rendu->document()->toRawText().contains("1. " + nom + " : 13 lettres"), qPrintable(rendu->toPlainText()));
        QCOMPARE(pixels_magenta(rendu->viewport()), 0);
        rendu->window()->close();

        // Renamed in the table: its editor keeps the name on one line too. A
        // picture that cannot be read without end shows as its name.
        const QModelIndex cellule = table->model()->index(0, c::joueur);
        table->setCurrentIndex(cellule);
        table->edit(cellule);
        QLineEdit* editeur = nullptr;
        // The table creates its editor as a child of the viewport; the visible one is the editor
        // just opened.
        for (QLineEdit* e : table->viewport()->findChildren<QLineEdit*>())
            if (e->isVisible()) editeur = e;
        QVERIFY(editeur);
        // Carriage return, newline and U+202E count separately, so three spaces are expected
        // before "fin".
        coller(editeur, QStringLiteral("<img src=\"/dev/zero\">\r\n\u202Efin"));
        QCOMPARE(editeur->text(), QStringLiteral("<img src=\"/dev/zero\">   fin"));
        QTest::keyClick(editeur, Qt::Key_Return);
        const QString renomme = QStringLiteral("<img src=\"/dev/zero\">   fin");
        // The edit may reach the model only once the event loop runs, so the comparison is
        // retried. The index stays valid because no row is added or removed.
        QTRY_COMPARE(cellule.data().toString(), renomme);
        QCOMPARE(survoler_joueur(table, 0), renomme);
        QCOMPARE(survoler_point(w, 0), QStringLiteral("Vérification 1, %1 : 5 lettres encore cachées").arg(renomme));
        QToolTip::hideText();
    }

    // Written into the file by other means: every surface still shows one line.
    void nom_lu_du_fichier() {
        QTemporaryDir images;
        const QString image = image_locale(images);
        dossier_programme dossier;
        // Between words each control becomes a space, so "\r\n" gives two and U+2067 with the tab
        // gives two; those at either end of a name leave nothing.
        const QString noms[] = {QStringLiteral("<b>x</b>\n<img src=\"%1\">").arg(image),
                                QStringLiteral("\u202EBob\r\nZoé"), QStringLiteral("Ana\u2067\tLéa\u2069")};
        const QString montres[] = {QStringLiteral("<b>x</b> <img src=\"%1\">").arg(image), QStringLiteral("Bob  Zoé"),
                                   QStringLiteral("Ana  Léa")};
        // Values go in by column position, and the names sit between single quotes, so none may
        // contain an apostrophe. The rows follow one game: "LCHAT" reveals 5 letters and leaves 1,
        // then "E" leaves 0.
        executer_sql(dossier.fichier(),
                     ("INSERT INTO journal VALUES "
                      "(1, '2026-12-21T10:00:00', 'LE CHAT', 'LCHAT', 'L* CHAT', 5, 1, '" + noms[0] + "'),"
                      "(2, '2026-12-21T10:01:00', 'LE CHAT', 'E', 'LE CHAT', 6, 0, '" + noms[1] + "'),"
                      "(3, '2026-12-21T10:02:00', 'LE CHAT', '', 'LE CHAT', 6, 0, '" + noms[2] + "')")
                         .toStdString());
        // Opened after the insertion, because the window has to find these rows when it loads the
        // file.
        fenetre_essai f(dossier);
        QWidget* w = ouvrir_journal(f);
        QVERIFY(QTest::qWaitForWindowExposed(w));
        auto* table = w->findChild<QTableView*>(QStringLiteral("table_journal"));
        QCOMPARE(table->model()->rowCount(), 3);
        // French keeps the singular for 0 as well as for 1.
        const QString restantes[] = {QStringLiteral("1 lettre encore cachée"), QStringLiteral("0 lettre encore cachée"),
                                     QStringLiteral("0 lettre encore cachée")};
        for (int i = 0; i < 3; ++i) {
            QCOMPARE(table->model()->index(i, c::joueur).data().toString(), montres[i]);
            QCOMPARE(survoler_joueur(table, i), montres[i]);
            // The last two values are filled in by a single arg call, so a percent sign with a
            // digit inside a name would not be taken for a place to fill.
            QCOMPARE(survoler_point(w, i),
                     QStringLiteral("Vérification %1, %2 : %3").arg(i + 1).arg(montres[i], restantes[i]));
            QCOMPARE(pixels_magenta(infobulle_visible()), 0);
        }
        QToolTip::hideText();

        const QString bilan = copier_bilan(w);
        // Revealed letters are listed in alphabetical order, "LCHAT" as A C H L T; the third check
        // reveals none, so its line has no letter list at all.
        QCOMPARE(bilan, titre_bilan + "1. " + montres[0] + " : " + rouge(5) +
                            " lettres [font=Courier New]A C H L T[/font]\r\n" + "2. " + montres[1] + " : " + rouge(1) +
                            " lettre [font=Courier New]E[/font]\r\n" + "3. " + montres[2] + " : " + rouge(0) +
                            " lettre\r\n" + titre_totaux + montres[0] + " : " + rouge(5) + " lettres\r\n" +
                            montres[1] + " : " + rouge(1) + " lettre\r\n" + montres[2] + " : " + rouge(0) +
                            " lettre\r\n");
        QTextEdit* rendu = apercu_bilan(w);
        const QString lu = rendu->document()->toRawText();
        for (int i = 0; i < 3; ++i)
            QVERIFY2(lu.contains(QStringLiteral("%1. %2 : ").arg(i + 1).arg(montres[i])), qPrintable(lu));
        QCOMPARE(pixels_magenta(rendu->viewport()), 0);
    }

    // A file's path in a box, markup in it: the box reads it as written.
    void boite_en_texte() {
        QTemporaryDir images;
        const QString texte =
            QStringLiteral("Le fichier « /tmp/<b>x</b>/<img src=\"%1\"> » est endommagé.\rRien n'est perdu.")
                .arg(image_locale(images));
        QString lu;
        // Starts at -1 so that a box that was never examined fails the final comparison with 0.
        int magenta_vu = -1;
        QTimer minuterie;
        minuterie.setInterval(10);
        int essais = 0;
        // montrer_message holds this function until the box closes, so the box is examined from a
        // timer that fires meanwhile.
        QObject::connect(&minuterie, &QTimer::timeout, [&] {
            auto* boite = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!boite) {
                // At 10 ms a tick, the search gives up after about 5 seconds without a box.
                if (++essais > 500) minuterie.stop();
                return;
            }
            minuterie.stop();
            auto* libelle = boite->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
            // With no label or no accessible interface, lu stays empty and the comparison after
            // the box fails.
            if (QAccessibleInterface* a = libelle ? QAccessible::queryAccessibleInterface(libelle) : nullptr)
                lu = a->text(QAccessible::Name);
            magenta_vu = pixels_magenta(boite);
            // Comes last, since the click closes the box and lets montrer_message return.
            boite->button(QMessageBox::Ok)->click();
        });
        minuterie.start();
        vorel::montrer_message(nullptr, {vorel::icone_message::erreur, texte.toStdU32String()});
        QCOMPARE(lu, texte);
        QCOMPARE(magenta_vu, 0);
    }
};

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    test_nom_en_texte t;
    // qExec returns the number of failed tests, so the program's exit code is 0 only when all
    // pass.
    return QTest::qExec(&t, argc, argv);
}
#include "test_nom_en_texte.moc"
