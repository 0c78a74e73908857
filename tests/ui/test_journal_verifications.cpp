// The journal's entries as checks are made, undone and redone: only the
// accepted ones, each step shown again, a new game or a cleared page, and
// a file of an earlier version or with an unreadable journal.
#include <QDateTime>
#include <QLabel>
#include <QPlainTextEdit>
#include <QTest>

#include "outils_journal.h"
#include "jeu/source_journal.h"
#include "jeu/polices.h"

using namespace vorel::essai;

class test_journal_verifications : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { vorel::substituer_polices(); }

    void seules_les_verifications_acceptees() {
        dossier_programme dossier;
        fenetre_essai f(dossier);
        const QDateTime debut = QDateTime::currentDateTime().addSecs(-1);
        jouer(f);
        QCOMPARE(propositions(f), (QStringList{"1=" + acceptees[0], "2=" + acceptees[1], "3=" + acceptees[2]}));
        QAbstractItemModel* m = source(f);
        using c = vorel::source_journal;
        // Letters grouped as the remaining letters are; counts in words.
        QCOMPARE(cellule(m, 0, c::revelees), QStringLiteral("A C D H LL M O RRR S T"));
        QCOMPARE(cellule(m, 0, c::nombre), QStringLiteral("13 lettres"));
        QCOMPARE(cellule(m, 0, c::soluce), QStringLiteral("L* CHAT DOR* S*R L* M*R"));
        QCOMPARE(cellule(m, 0, c::trouvees), QStringLiteral("13 lettres"));
        QCOMPARE(cellule(m, 0, c::restantes), QStringLiteral("5 lettres"));
        QCOMPARE(cellule(m, 1, c::revelees), QStringLiteral("EE T U"));
        QCOMPARE(cellule(m, 1, c::restantes), QStringLiteral("1 lettre"));
        QCOMPARE(cellule(m, 2, c::revelees), QStringLiteral("U"));
        QCOMPARE(cellule(m, 2, c::nombre), QStringLiteral("1 lettre"));
        QCOMPARE(cellule(m, 2, c::restantes), QStringLiteral("0 lettre"));
        QCOMPARE(cellule(m, 2, c::joueur), QString());
        // Kept as local ISO time, shown in French.
        const QString iso = m->data(m->index(2, c::heure), Qt::EditRole).toString();
        const QDateTime moment = QDateTime::fromString(iso, Qt::ISODate);
        QVERIFY2(moment >= debut && moment <= QDateTime::currentDateTime(), qPrintable(iso));
        QCOMPARE(cellule(m, 2, c::heure), moment.toString(QStringLiteral("HH:mm:ss")));
        QCOMPARE(cellule(m, 0, c::jour), QLocale(QLocale::French).toString(moment, QStringLiteral("d MMMM yyyy")));
    }

    // Every step back to the initialisation and forward to the end shows
    // what that step of the game showed, the undone proposal in its area.
    void annuler_puis_retablir_chaque_etape() {
        dossier_programme dossier;
        fenetre_essai f(dossier);
        etapes vues;
        jouer(f, &vues);
        QAction* annuler = f.action("mnu_annuler_verification");
        QAction* retablir = f.action("mnu_retablir_verification");
        QVERIFY(sans_boite([&] { f.cliquer("record"); }));

        const auto avec_proposition = [](QString vue, const QString& proposition) {
            QStringList champs = vue.split(QStringLiteral(" | "));
            champs[2] = proposition;
            return champs.join(QStringLiteral(" | "));
        };
        for (int k = acceptees.size(); k > 0; --k) {
            QVERIFY(annuler->isEnabled());
            annuler->trigger();
            QCOMPARE(decrire(f), avec_proposition(vues.avant[k - 1], acceptees[k - 1]));
            QCOMPARE(source(f)->rowCount(), k - 1);
        }
        QVERIFY(!annuler->isEnabled());
        for (int k = 1; k <= acceptees.size(); ++k) {
            QVERIFY(retablir->isEnabled());
            retablir->trigger();
            QCOMPARE(decrire(f), vues.apres[k - 1]);
            QCOMPARE(source(f)->rowCount(), k);
        }
        QVERIFY(!retablir->isEnabled());

        // Undo and redo count as changes: leaving asks again.
        std::optional<boite_lue> lue = repondre_boite([&] { f.cliquer("quit"); }, QMessageBox::No);
        QVERIFY(lue);
        QCOMPARE(lue->icone, QMessageBox::Question);
        QCOMPARE(f.fins, 0);
    }

    // After an undo the snapshot is the earlier one: a rejected check rolls back to it.
    void rejet_apres_annulation() {
        dossier_programme dossier;
        fenetre_essai f(dossier);
        etapes vues;
        jouer(f, &vues);
        f.action("mnu_annuler_verification")->trigger();
        proposer(f, QStringLiteral("LE CHATS DORT SUR LE MUR"));
        f.controle<QDialog>("form_message")->hide();
        QCOMPARE(f.texte("soluce"), vues.apres[1].split(QStringLiteral(" | "))[1]);
        QCOMPARE(f.texte("lettres_restantes"), vues.apres[1].split(QStringLiteral(" | "))[5]);
        QCOMPARE(source(f)->rowCount(), 2);
    }

    void nouvelle_verification_apres_annulation_oublie_le_retablissement() {
        dossier_programme dossier;
        fenetre_essai f(dossier);
        jouer(f);
        nommer(f, 2, QStringLiteral("Zoé"));
        f.action("mnu_annuler_verification")->trigger();
        f.action("mnu_annuler_verification")->trigger();
        // Redo brings the entry back with its name.
        f.action("mnu_retablir_verification")->trigger();
        proposer(f, QStringLiteral("LE CHAT DORT SUR LA MER"));
        QVERIFY(!f.action("mnu_retablir_verification")->isEnabled());
        QCOMPARE(propositions(f), (QStringList{"1=" + acceptees[0], "2=" + acceptees[1], "3=LE CHAT DORT SUR LA MER"}));
        QCOMPARE(cellule(source(f), 2, vorel::source_journal::joueur), QString());
        f.action("mnu_annuler_verification")->trigger();
        f.action("mnu_annuler_verification")->trigger();
        QCOMPARE(f.texte("propal"), acceptees[1]);
        f.action("mnu_retablir_verification")->trigger();
        nommer(f, 1, QStringLiteral("Max"));
        f.action("mnu_annuler_verification")->trigger();
        f.action("mnu_retablir_verification")->trigger();
        QCOMPARE(cellule(source(f), 1, vorel::source_journal::joueur), QStringLiteral("Max"));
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
        QCOMPARE(source(f)->rowCount(), 0);
        QVERIFY(!f.action("mnu_annuler_verification")->isEnabled());
        f.cliquer("init");
        proposer(f, acceptees[1]);
        QVERIFY(sans_boite([&] { f.cliquer("record"); }));
        QVERIFY(sans_boite([&] { f.cliquer("quit"); }));
        fenetre_essai suite(dossier);
        QCOMPARE(propositions(suite), QStringList{"1=" + acceptees[1]});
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
        QAction* annuler = f.action("mnu_annuler_verification");
        QAction* retablir = f.action("mnu_retablir_verification");

        f.action("menu_delete")->trigger();
        QCOMPARE(f.texte("ref"), QString());
        QCOMPARE(f.texte("lettres"), QString());
        QCOMPARE(f.texte("lettres_restantes"), QStringLiteral("0"));
        QCOMPARE(source(f)->rowCount(), 0);
        QCOMPARE(annuler->text(), QStringLiteral("Annuler l'effacement de la page"));

        // With its key, from the main window.
        f.fenetre->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(f.fenetre.get()));
        QTest::keyClick(f.controle("ref"), Qt::Key_Z, Qt::ControlModifier | Qt::AltModifier);
        QCOMPARE(decrire(f), avant);
        QCOMPARE(propositions(f), entrees_avant);
        QCOMPARE(cellule(source(f), 1, vorel::source_journal::joueur), QStringLiteral("Ana"));
        QCOMPARE(annuler->text(), QStringLiteral("Annuler la dernière vérification"));
        QCOMPARE(retablir->text(), QStringLiteral("Rétablir l'effacement de la page"));

        retablir->trigger();
        QCOMPARE(f.texte("ref"), QString());
        QCOMPARE(source(f)->rowCount(), 0);
        annuler->trigger();
        annuler->trigger();
        QCOMPARE(source(f)->rowCount(), entrees_avant.size() - 1);
        QCOMPARE(f.texte("ref"), reference);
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
        f.action("mnu_annuler_verification")->trigger();
        QVERIFY(f.action("mnu_retablir_verification")->isEnabled());
        if (action == QLatin1String("init")) {
            f.cliquer("init");
            QCOMPARE(f.texte("soluce"), QStringLiteral("** **** **** *** ** ***"));
        } else {
            f.action("menu_delete")->trigger();
            QCOMPARE(f.texte("ref"), QString());
        }
        QCOMPARE(source(f)->rowCount(), 0);
        // A cleared page is itself a step that can be undone.
        QCOMPARE(f.action("mnu_annuler_verification")->isEnabled(), action == QLatin1String("menu_delete"));
        QVERIFY(!f.action("mnu_retablir_verification")->isEnabled());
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
        f.controle<QPlainTextEdit>("ref")->clear();
        QVERIFY(repondre_boite([&] { f.cliquer("init"); }, QMessageBox::Ok));
        QCOMPARE(source(f)->rowCount(), 3);
        QVERIFY(f.action("mnu_annuler_verification")->isEnabled());
    }

    // The apostrophe rule rewrites the proposal as it is checked: undone,
    // the area gives back the proposal as checked, not as typed, and redone
    // the same.
    void annuler_rend_la_proposition_verifiee() {
        dossier_programme dossier;
        fenetre_essai f(dossier);
        f.taper("ref", QStringLiteral("L'ARBRE DORT"));
        f.cliquer("init");
        f.taper("propal", QStringLiteral("l' arbre dors"));
        f.cliquer("Générer");
        QCOMPARE(f.texte("soluce"), QStringLiteral("L'ARBRE DOR*"));
        QCOMPARE(propositions(f), QStringList{"1=L'ARBRE DORS"});
        f.fenetre->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(f.fenetre.get()));

        QTest::keyClick(f.controle("ref"), Qt::Key_Z, Qt::ControlModifier | Qt::AltModifier);
        QCOMPARE(f.texte("soluce"), QStringLiteral("*'***** ****"));
        QCOMPARE(f.texte("propal"), QStringLiteral("L'ARBRE DORS"));
        QCOMPARE(source(f)->rowCount(), 0);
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
        f.controle<QPlainTextEdit>("ref")->setPlainText(QStringLiteral("AUTRE TEXTE"));
        f.action("mnu_annuler_verification")->trigger();
        QCOMPARE(f.texte("ref"), QStringLiteral("AUTRE TEXTE"));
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
        f.action("mnu_annuler_verification")->trigger();
        proposer(f, QStringLiteral("LE CHAT DORT SUR LE MURS"));
        auto* dialogue = f.controle<QDialog>("form_message");
        QVERIFY(dialogue->isVisible());
        QCOMPARE(dialogue->findChild<QLabel*>(QStringLiteral("err_label_propal"))->text(), QStringLiteral("MURS"));
        f.action(entree.toUtf8().constData())->trigger();
        QVERIFY(!dialogue->isVisible());
        for (const QColor& c : couleurs_caracteres(f)) QVERIFY(c != QColor(Qt::red));
    }
};

int main(int argc, char** argv) { return executer_sur_ecran_du_meneur<test_journal_verifications>(argc, argv); }
#include "test_journal_verifications.moc"
