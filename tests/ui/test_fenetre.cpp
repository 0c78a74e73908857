// Form1 as designed: caption, place, default size, menus, names of every control.
#include <fstream>
#include <functional>

#include <QAbstractButton>
#include <QApplication>
#include <QFontInfo>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QStatusBar>
#include <QTest>
#include <QWindow>

#include "outils_fenetre.h"
#include "jeu/conversion_texte.h"
#include "jeu/polices.h"

using namespace vorel::essai;

// Opens the main window and compares it with tables of what was designed: places and sizes, menu
// entries, click points, title and accessible names. It also breaks the store in several ways and
// checks that opening then yields a message and no widget. Each test works on its own program
// folder and on a window built from it, so edits, saves and damaged tables stay inside one test.
// The expected places in pixels hold only on a screen large enough for the window, which `main`
// sets up before the application exists.
class test_fenetre : public QObject {
    Q_OBJECT

private slots:
    // The substitution comes before the first window, because label sizes and the fixed-width
    // check depend on the fonts found.
    void initTestCase() { vorel::substituer_polices(); }

    // On a screen that holds it, the window opens as designed, 200 twips
    // from the screen's corner; it can be made larger or smaller, and the
    // four areas take what it gains or loses.
    void cadre() {
        dossier_programme dossier;
        fenetre_essai f(dossier);
        QCOMPARE(f.fenetre->objectName(), QStringLiteral("Form1"));
        // The title the window system shows; "[*]" is Qt's mark of changes.
        QCOMPARE(f.fenetre->windowHandle()->title(), vorel::essai::titre_fenetre);
        QCOMPARE(f.fenetre->windowTitle(), vorel::essai::titre_fenetre + QStringLiteral("[*]"));
        // At 96 pixels and 1440 twips to the inch, a pixel is 15 twips: 200 / 15 = 13.3, hence 13.
        QCOMPARE(f.fenetre->pos(), QPoint(13, 13));
        QCOMPARE(f.fenetre->centralWidget()->size(), QSize(1036, 653));
        QVERIFY(f.fenetre->windowFlags() & Qt::WindowMinimizeButtonHint);
        // Rectangles in pixels of the central widget, by control name. A width and height of 0
        // mark a caption, for which only the top left corner is fixed.
        const QMap<QString, QRect> dessinees{
            {"Label1", {8, 16, 0, 0}},        {"Label3", {352, 16, 0, 0}},      {"Label2", {696, 16, 0, 0}},
            {"ref", {8, 48, 333, 417}},       {"soluce", {352, 48, 333, 417}},  {"propal", {696, 48, 329, 417}},
            {"Label6", {8, 480, 0, 0}},       {"lettres", {8, 504, 737, 105}},  {"Command1", {784, 472, 201, 25}},
            {"Label5", {768, 520, 0, 0}},     {"lettres_trouvées", {912, 517, 33, 25}},
            {"Label4", {768, 552, 0, 0}},     {"lettres_restantes", {912, 550, 33, 25}},
            {"init", {32, 616, 105, 25}},     {"record", {184, 616, 105, 25}},  {"bt_copier", {408, 616, 113, 25}},
            {"Générer", {752, 616, 113, 25}}, {"quit", {896, 616, 105, 25}},
        };
        for (auto i = dessinees.begin(); i != dessinees.end(); ++i) {
            QWidget* w = f.controle(i.key().toUtf8().constData());
            // A caption is sized to its text.
            const QRect attendue = i.value().isEmpty() ? QRect(i.value().topLeft(), w->sizeHint()) : i.value();
            QVERIFY2(w->geometry() == attendue, qPrintable(i.key() + QStringLiteral(" %1,%2 %3x%4").arg(w->x()).arg(w->y()).arg(w->width()).arg(w->height())));
        }
        // A fixed-width font for the four text areas.
        for (const char* zone : {"ref", "soluce", "propal", "lettres"})
            QVERIFY(QFontInfo(f.controle(zone)->font()).fixedPitch());
        QCOMPARE(f.controle<QLabel>("lettres_trouvées")->alignment() & Qt::AlignRight, Qt::AlignRight);

        const auto tailles = [&] {
            QStringList t;
            // The order counts: the first four names are the areas that must change size, the last
            // two are controls that must keep theirs. The loop up to 4 and the `mid(4)` below rely
            // on it.
            for (const char* nom : {"ref", "soluce", "propal", "lettres", "Générer", "lettres_restantes"})
                t << QStringLiteral("%1x%2").arg(f.controle(nom)->width()).arg(f.controle(nom)->height());
            return t;
        };
        // Measured once at the designed size. Both later sizes are compared with this one, not
        // with each other.
        const QStringList avant = tailles();
        // One size is larger than the design in both directions, the other smaller in both, so
        // width and height are each tested both ways.
        for (const QSize autre : {QSize(1230, 800), QSize(800, 520)}) {
            f.fenetre->resize(autre);
            // The window system may apply a new size later, so the test waits for it before
            // measuring.
            QTRY_COMPARE(f.fenetre->size(), autre);
            const QStringList apres = tailles();
            // Multiplying by this sign lets one test serve both ways: a gain times 1 and a loss
            // times -1 are both above 0. An area that did not change gives 0 and fails.
            const int sens = autre.width() > 1036 ? 1 : -1;
            for (int i = 0; i < 4; ++i) {
                // A text such as "333x417" splits into width at index 0 and height at index 1.
                const QStringList a = avant[i].split('x'), b = apres[i].split('x');
                QVERIFY2((b[0].toInt() - a[0].toInt()) * sens > 0 && (b[1].toInt() - a[1].toInt()) * sens > 0,
                         qPrintable(avant[i] + " -> " + apres[i]));
            }
            QCOMPARE(apres.mid(4), avant.mid(4));
        }
    }

    void menus() {
        dossier_programme dossier;
        fenetre_essai f(dossier);
        // The dividers are separators: the keyboard passes them, a screen reader reads no item.
        const QString tirets = QStringLiteral("(séparateur)");
        // Each title comes with its entries written as "name=text", in the order of the menu. A
        // renamed, reworded, added or moved entry fails the comparison.
        const QList<QPair<QString, QStringList>> attendu{
            {QStringLiteral("Fichier"),
             {QStringLiteral("menu_delete=Effacer les données de la page"), "filler=" + tirets,
              QStringLiteral("menu_quit=Quitter")}},
            {QStringLiteral("Couleurs  et  Police"),
             {QStringLiteral("mnu_fond_ref=Couleur du fond de référence"),
              QStringLiteral("mnu_fond_trouvé=Couleur du fond du texte trouvé"),
              QStringLiteral("mnu_fond_propal=Couleur du fond de la proposition"),
              QStringLiteral("mnu_fond_lettres=Couleur du fond des lettres restantes"), "filler2=" + tirets,
              QStringLiteral("mnu_police_ref=Couleur police de référence"),
              QStringLiteral("mnu_police_trouvé=Couleur police texte trouvé"),
              QStringLiteral("mnu_police_propal=Couleur police de la proposition"),
              QStringLiteral("mnu_police_lettres=Couleur police lettres restantes"), "Filler4=" + tirets,
              QStringLiteral("mnu_font_ref=Police du texte de référence"),
              QStringLiteral("mnu_font_soluce=Police du texte trouvé"),
              QStringLiteral("mnu_font_propal=Police du texte de la proposition"),
              QStringLiteral("mnu_font_lettres=Police des lettres restantes")}},
            {QStringLiteral("Version"), {}},
            {QStringLiteral("Partie"),
             {QStringLiteral("mnu_annuler_verification=Annuler la dernière vérification"),
              QStringLiteral("mnu_retablir_verification=Rétablir la vérification"),
              QStringLiteral("mnu_journal=Journal des vérifications…"),
              QStringLiteral("mnu_apercu_message=Aperçu du message…")}},
        };
        const QList<QAction*> titres = f.fenetre->menuBar()->actions();
        QCOMPARE(titres.size(), attendu.size());
        for (int i = 0; i < titres.size(); ++i) {
            QCOMPARE(titres[i]->text(), attendu[i].first);
            QStringList entrees;
            // "Version" has no menu below it, so its list stays empty and matches the empty list
            // expected for it.
            if (QMenu* m = titres[i]->menu())
                for (QAction* a : m->actions())
                    entrees << a->objectName() + "=" + (a->isSeparator() ? tirets : a->text());
            QCOMPARE(entrees, attendu[i].second);
        }
        // "Version" is itself the action that is triggered, so the name stands on the title and
        // not on an entry.
        QCOMPARE(titres[2]->objectName(), QStringLiteral("mnu_version"));
        // The keys stand beside their entries, as the menu paints them.
        QCOMPARE(f.action("menu_quit")->shortcut(), QKeySequence(QStringLiteral("Ctrl+Q")));
        QCOMPARE(f.action("mnu_journal")->shortcut(), QKeySequence(QStringLiteral("Ctrl+Alt+J")));

        // The keyboard walks from "Effacer les données de la page" to "Quitter".
        f.fenetre->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(f.fenetre.get()));
        auto* fichier = f.controle<QMenu>("menu_Fichier");
        // Making the title active opens its menu, and the popup may appear a little later, hence
        // the wait before the first key.
        f.fenetre->menuBar()->setActiveAction(fichier->menuAction());
        QTRY_COMPARE(QApplication::activePopupWidget(), fichier);
        QTest::keyClick(fichier, Qt::Key_Down);
        QCOMPARE(fichier->activeAction(), f.action("menu_delete"));
        // The divider `filler` lies between the two entries, so one press of Down must jump over
        // it.
        QTest::keyClick(fichier, Qt::Key_Down);
        QCOMPARE(fichier->activeAction(), f.action("menu_quit"));
        // Closes the menu, so that no popup is open while the rest of the test runs.
        QTest::keyClick(fichier, Qt::Key_Escape);

        // A divider does nothing: no box, no picker (the test pickers would abort).
        f.controle<QPlainTextEdit>("ref")->setPlainText(QStringLiteral("abc"));
        // Triggered from code, a divider still emits its signal, so a handler wrongly tied to one
        // of these names would show here as a box or a changed text.
        for (const char* nom : {"filler", "filler2", "Filler4"}) {
            QVERIFY(sans_boite([&] { f.action(nom)->trigger(); }));
        }
        QCOMPARE(f.texte("ref"), QStringLiteral("abc"));
    }

    // The points that the tests and scripts on an X server click, made by
    // CMake from the window's places, land on what they are named after.
    void points_cliques_data() {
        QTest::addColumn<QPoint>("point");
        QTest::addColumn<QString>("controle");
        // Each row pairs a click point, in coordinates of the central widget, with the name of the
        // control expected under it.
        QTest::newRow("Initialiser") << bouton_initialiser << QStringLiteral("init");
        QTest::newRow("Enregistrer") << bouton_enregistrer << QStringLiteral("record");
        QTest::newRow("Copier") << bouton_copier << QStringLiteral("bt_copier");
        QTest::newRow("Générer") << bouton_generer << QStringLiteral("Générer");
        QTest::newRow("Quitter") << bouton_quitter << QStringLiteral("quit");
        QTest::newRow("référence") << point_ref << QStringLiteral("ref");
        QTest::newRow("proposition") << point_propal << QStringLiteral("propal");
    }

    void points_cliques() {
        QFETCH(QPoint, point);
        QFETCH(QString, controle);
        dossier_programme dossier;
        fenetre_essai f(dossier);
        // `childAt` gives the deepest child at the point. In a text area that is the viewport and
        // not the area itself, so a descendant of the named control is accepted too. It gives null
        // where no child lies, which is checked before its name is used.
        QWidget* touche = f.fenetre->centralWidget()->childAt(point);
        QWidget* attendu = f.controle(controle.toUtf8().constData());
        QVERIFY(touche);
        QVERIFY2(touche == attendu || attendu->isAncestorOf(touche), qPrintable(touche->objectName()));
    }

    // The title bar marks changes that "Enregistrer" has not written: none
    // at start, one after an edit, none after a save (which the status bar
    // tells for a moment), one again after a save that failed.
    void titre_marque_les_modifications() {
        dossier_programme dossier;
        fenetre_essai f(dossier);
        const QString titre = vorel::essai::titre_fenetre;
        // The handle carries the title as shown, with Qt's "[*]" already replaced by "*" or by
        // nothing; `windowTitle` would keep the mark and tell no difference.
        QWindow* montree = f.fenetre->windowHandle();
        QCOMPARE(montree->title(), titre);
        QCOMPARE(f.fenetre->statusBar()->currentMessage(), QString());

        f.taper("ref", QStringLiteral("le chat"));
        QCOMPARE(montree->title(), titre + "*");
        QVERIFY(sans_boite([&] { f.cliquer("record"); }));
        QCOMPARE(montree->title(), titre);
        QCOMPARE(f.fenetre->statusBar()->currentMessage(), QStringLiteral("Partie enregistrée."));
        // The message must go away by itself. The wait is 6 seconds at most, a little longer than
        // the default 5 seconds of this macro.
        QTRY_COMPARE_WITH_TIMEOUT(f.fenetre->statusBar()->currentMessage(), QString(), 6000);

        // The appearance of an area is no change of the game.
        f.selecteur->couleurs.push_back(QColor(Qt::blue));
        f.action("mnu_police_lettres")->trigger();
        QCOMPARE(montree->title(), titre);

        // Emptying the table makes the next save fail. The text has not been edited since the save
        // that worked, so the "*" seen below comes from the failure alone.
        executer_sql(dossier.fichier(), "DELETE FROM \"compteurs\";");
        // The box blocks until it is answered, so the click runs inside the helper, which presses
        // OK and returns what the box showed. An empty result means that no box came.
        const std::optional<boite_lue> lue = repondre_boite([&] { f.cliquer("record"); }, QMessageBox::Ok);
        QVERIFY(lue);
        QCOMPARE(lue->icone, QMessageBox::Critical);
        QCOMPARE(montree->title(), titre + "*");
        QCOMPARE(f.fenetre->statusBar()->currentMessage(), QString());
    }

    // Screen readers and outside tools find each control by its caption or
    // label; the labels that show a value are in test_clavier_lecteur.
    void noms_accessibles_data() {
        QTest::addColumn<QString>("controle");
        QTest::addColumn<QString>("nom");
        // An area has no caption of its own, so it must carry the text of its label: `ref` and
        // `Label1` are expected to read the same.
        QTest::newRow("ref") << "ref" << QStringLiteral("Texte de référence  (600 car. maxi)");
        QTest::newRow("soluce") << "soluce" << QStringLiteral("Texte trouvé");
        QTest::newRow("propal") << "propal" << QStringLiteral("Texte proposé");
        QTest::newRow("lettres") << "lettres" << QStringLiteral("Lettres restantes");
        QTest::newRow("Command1") << "Command1" << QStringLiteral("Effacer texte ci-dessus");
        QTest::newRow("init") << "init" << QStringLiteral("Initialiser");
        QTest::newRow("record") << "record" << QStringLiteral("Enregistrer");
        QTest::newRow("bt_copier") << "bt_copier" << QStringLiteral("Copier");
        QTest::newRow("Générer") << QStringLiteral("Générer") << QStringLiteral("Générer");
        QTest::newRow("quit") << "quit" << QStringLiteral("Quitter");
        QTest::newRow("Label1") << "Label1" << QStringLiteral("Texte de référence  (600 car. maxi)");
        QTest::newRow("bt_non") << "bt_non" << QStringLiteral("OK");
    }

    void noms_accessibles() {
        QFETCH(QString, controle);
        QFETCH(QString, nom);
        dossier_programme dossier;
        fenetre_essai f(dossier);
        QWidget* w = f.controle(controle.toUtf8().constData());
        // A name set on purpose comes first, then the caption of a button or label. An area
        // without a set name would leave this empty and fail.
        QString lu = w->accessibleName();
        if (lu.isEmpty()) {
            if (auto* b = qobject_cast<QAbstractButton*>(w)) lu = b->text();
            if (auto* l = qobject_cast<QLabel*>(w)) lu = l->text();
        }
        QCOMPARE(lu, nom);
    }

    // A store that cannot be opened gives the message to show and no window
    // at all: nothing can run on a missing store.
    void ouverture_impossible_data() {
        QTest::addColumn<std::function<void(const std::filesystem::path&)>>("abimer");
        QTest::addColumn<QString>("raison");
        // Wrapped in `std::function` because QtTest requires the value to have exactly the type of
        // the column; a bare lambda has a type of its own.
        QTest::newRow("fichier absent") << std::function([](const std::filesystem::path& f) {
            std::filesystem::remove(f);
        }) << QStringLiteral("est introuvable ou ne peut pas être ouvert");
        // The file is still there but holds plain text, which separates "cannot be found" from "is
        // not a database".
        QTest::newRow("pas une base") << std::function([](const std::filesystem::path& f) {
            std::ofstream(f, std::ios::binary | std::ios::trunc) << "ceci n'est pas une base";
        }) << QStringLiteral("n'est pas une base de données");
        // Here the database itself is valid and lacks one table, and the message must name that
        // table.
        QTest::newRow("table absente") << std::function([](const std::filesystem::path& f) {
            executer_sql(f, "DROP TABLE couleurs");
        }) << QStringLiteral("la table « couleurs » est absente");
    }

    void ouverture_impossible() {
        QFETCH(std::function<void(const std::filesystem::path&)>, abimer);
        QFETCH(QString, raison);
        dossier_programme dossier;
        abimer(dossier.fichier());
        // Taken after the damage and just before opening. An equal list afterwards shows that no
        // widget, not even a hidden one, was left behind.
        const QWidgetList avant = QApplication::allWidgets();
        int fins = 0;
        // The result holds either an opened game or a message. The callback only counts its calls,
        // and the count must still be 0 at the end.
        auto ouverte = vorel::ouvrir_partie(dossier.dossier(), [&] { ++fins; });
        // `get_if` gives null when the game did open, so the check below fails cleanly instead of
        // reading a message that is not there.
        const auto* erreur = std::get_if<vorel::message>(&ouverte);
        QVERIFY(erreur);
        QCOMPARE(erreur->icone, vorel::icone_message::erreur);
        const QString texte = vorel::vers_qstring(erreur->texte_message);
        QVERIFY2(texte.startsWith(QStringLiteral("Le programme ne peut pas démarrer : ")), qPrintable(texte));
        QVERIFY2(texte.contains(raison), qPrintable(texte));
        QCOMPARE(QApplication::allWidgets(), avant);
        QCOMPARE(fins, 0);
    }
};

// A screen that holds the designed window, frame included.
int main(int argc, char** argv) {
    // The screen is set up before the `QApplication`, which reads it when it is built. For that
    // reason the file has its own `main` and not `QTEST_MAIN`, which would build the application
    // first. The designed area ends at about 13 + 1036 = 1049 pixels across, inside the 1280.
    simuler_ecran(1280, 1024);
    QApplication app(argc, argv);
    test_fenetre t;
    return QTest::qExec(&t, argc, argv);
}
#include "test_fenetre.moc"
