// Form1 as designed: caption, place, fixed size, menus, names of every control.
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
#include "ui/conversion_texte.h"
#include "ui/polices.h"

using namespace vorel::essai;

class test_fenetre : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { vorel::substituer_polices(); }

    void cadre() {
        dossier_programme dossier;
        fenetre_essai f(dossier);
        QCOMPARE(f.fenetre->objectName(), QStringLiteral("Form1"));
        // The title the window system shows; "[*]" is Qt's mark of changes.
        QCOMPARE(f.fenetre->windowHandle()->title(), QStringLiteral("DUVO - Vorel : Jeux de mots - Version " VOREL_VERSION_PROJET));
        QCOMPARE(f.fenetre->windowTitle(), QStringLiteral("DUVO - Vorel : Jeux de mots - Version " VOREL_VERSION_PROJET "[*]"));
        QCOMPARE(f.fenetre->pos(), QPoint(13, 13));
        QCOMPARE(f.fenetre->minimumSize(), f.fenetre->maximumSize());
        QCOMPARE(f.fenetre->centralWidget()->size(), QSize(1036, 653));
        const Qt::WindowFlags drapeaux = f.fenetre->windowFlags();
        QVERIFY(!(drapeaux & Qt::WindowMaximizeButtonHint));
        QVERIFY(drapeaux & Qt::WindowMinimizeButtonHint);
        QCOMPARE(f.controle("propal")->geometry(), QRect(696, 48, 329, 417));
        QCOMPARE(f.controle("Générer")->geometry(), QRect(752, 616, 113, 25));
        // A fixed-width font for the four text areas.
        for (const char* zone : {"ref", "soluce", "propal", "lettres"})
            QVERIFY(QFontInfo(f.controle(zone)->font()).fixedPitch());
        QCOMPARE(f.controle<QLabel>("lettres_trouvées")->alignment() & Qt::AlignRight, Qt::AlignRight);
    }

    void menus() {
        dossier_programme dossier;
        fenetre_essai f(dossier);
        // The dividers are separators: the keyboard passes them, a screen reader reads no item.
        const QString tirets = QStringLiteral("(séparateur)");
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
            if (QMenu* m = titres[i]->menu())
                for (QAction* a : m->actions())
                    entrees << a->objectName() + "=" + (a->isSeparator() ? tirets : a->text());
            QCOMPARE(entrees, attendu[i].second);
        }
        QCOMPARE(titres[2]->objectName(), QStringLiteral("mnu_version"));
        // The keys stand beside their entries, as the menu paints them.
        QCOMPARE(f.entree("menu_quit")->shortcut(), QKeySequence(QStringLiteral("Ctrl+Q")));
        QCOMPARE(f.entree("mnu_journal")->shortcut(), QKeySequence(QStringLiteral("Ctrl+Alt+J")));

        // The keyboard walks from "Effacer les données de la page" to "Quitter".
        f.fenetre->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(f.fenetre.get()));
        auto* fichier = f.controle<QMenu>("menu_Fichier");
        f.fenetre->menuBar()->setActiveAction(fichier->menuAction());
        QTRY_COMPARE(QApplication::activePopupWidget(), fichier);
        QTest::keyClick(fichier, Qt::Key_Down);
        QCOMPARE(fichier->activeAction(), f.entree("menu_delete"));
        QTest::keyClick(fichier, Qt::Key_Down);
        QCOMPARE(fichier->activeAction(), f.entree("menu_quit"));
        QTest::keyClick(fichier, Qt::Key_Escape);

        // A divider does nothing: no box, no picker (the test pickers would abort).
        f.controle<QPlainTextEdit>("ref")->setPlainText(QStringLiteral("abc"));
        for (const char* nom : {"filler", "filler2", "Filler4"}) {
            QVERIFY(sans_boite([&] { f.entree(nom)->trigger(); }));
        }
        QCOMPARE(f.texte("ref"), QStringLiteral("abc"));
    }

    // The title bar marks changes that "Enregistrer" has not written: none
    // at start, one after an edit, none after a save (which the status bar
    // tells for a moment), one again after a save that failed.
    void titre_marque_les_modifications() {
        dossier_programme dossier;
        fenetre_essai f(dossier);
        const QString titre = QStringLiteral("DUVO - Vorel : Jeux de mots - Version " VOREL_VERSION_PROJET);
        QWindow* montree = f.fenetre->windowHandle();
        QCOMPARE(montree->title(), titre);
        QCOMPARE(f.fenetre->statusBar()->currentMessage(), QString());

        f.taper("ref", QStringLiteral("le chat"));
        QCOMPARE(montree->title(), titre + "*");
        QVERIFY(sans_boite([&] { f.cliquer("record"); }));
        QCOMPARE(montree->title(), titre);
        QCOMPARE(f.fenetre->statusBar()->currentMessage(), QStringLiteral("Partie enregistrée."));
        QTRY_COMPARE_WITH_TIMEOUT(f.fenetre->statusBar()->currentMessage(), QString(), 6000);

        // The look of a box is no change of the game.
        f.selecteur->couleurs.push_back(QColor(Qt::blue));
        f.entree("mnu_police_lettres")->trigger();
        QCOMPARE(montree->title(), titre);

        executer_sql(dossier.fichier(), "DELETE FROM \"compteurs\";");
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
        QTest::newRow("fichier absent") << std::function([](const std::filesystem::path& f) {
            std::filesystem::remove(f);
        }) << QStringLiteral("est introuvable ou ne peut pas être ouvert");
        QTest::newRow("pas une base") << std::function([](const std::filesystem::path& f) {
            std::ofstream(f, std::ios::binary | std::ios::trunc) << "ceci n'est pas une base";
        }) << QStringLiteral("n'est pas une base de données");
        QTest::newRow("table absente") << std::function([](const std::filesystem::path& f) {
            executer_sql(f, "DROP TABLE couleurs");
        }) << QStringLiteral("la table « couleurs » est absente");
    }

    void ouverture_impossible() {
        QFETCH(std::function<void(const std::filesystem::path&)>, abimer);
        QFETCH(QString, raison);
        dossier_programme dossier;
        abimer(dossier.fichier());
        const QWidgetList avant = QApplication::allWidgets();
        int fins = 0;
        auto ouverte = vorel::fenetre_principale::ouvrir(dossier.dossier(), [&] { ++fins; });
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

QTEST_MAIN(test_fenetre)
#include "test_fenetre.moc"
