// The journal of checks on the real window: entries, undo and redo, names,
// the recap on the clipboard, and the boxes' own text undo left alone.
#include <ctime>

#include <QApplication>
#include <QClipboard>
#include <QDateTime>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTableView>
#include <QTest>
#include <QTextEdit>


#include "outils_fenetre.h"
#include "ui/modele_journal.h"
#include "ui/polices.h"

using namespace vorel::essai;

namespace {

// Everything a check changes, as shown and as kept behind the window.
QString decrire(const fenetre_essai& f) {
    const vorel::etat_partie& e = f.fenetre->etat();
    QStringList compteurs;
    for (const int c : e.compteurs) compteurs << QString::number(c);
    return QStringList{f.texte("ref"), f.texte("soluce"), f.texte("propal"), f.texte("lettres"),
                       f.texte("lettres_trouvées"), f.texte("lettres_restantes"),
                       QString::fromStdU32String(e.instantane.soluce), QString::fromStdU32String(e.instantane.lettres),
                       QString::number(e.instantane.lettres_trouvees),
                       QString::number(e.instantane.lettres_restantes), e.erreur_mots ? "erreur" : "",
                       compteurs.join(',')}
        .join(QStringLiteral(" | "));
}

void proposer(const fenetre_essai& f, const QString& proposition) {
    f.controle<QTextEdit>("propal")->setPlainText(proposition);
    f.cliquer("Générer");
}

QWidget* ouvrir_journal(const fenetre_essai& f) {
    f.entree("mnu_journal")->trigger();
    auto* w = f.fenetre->findChild<QWidget*>(QStringLiteral("fenetre_journal"));
    if (!w || !w->isVisible()) qFatal("journal window not shown");
    return w;
}

QAbstractItemModel* modele(const fenetre_essai& f) {
    return ouvrir_journal(f)->findChild<QTableView*>(QStringLiteral("table_journal"))->model();
}

QString cellule(QAbstractItemModel* m, int ligne, int colonne) {
    return m->data(m->index(ligne, colonne)).toString();
}

QStringList propositions(const fenetre_essai& f) {
    QAbstractItemModel* m = modele(f);
    QStringList p;
    for (int i = 0; i < m->rowCount(); ++i)
        p << cellule(m, i, vorel::modele_journal::numero) + "=" + cellule(m, i, vorel::modele_journal::proposition);
    return p;
}

// Types a name into the player cell of `ligne` as the game master does:
// the cell's editor, then Enter.
void nommer(const fenetre_essai& f, int ligne, const QString& nom) {
    QWidget* w = ouvrir_journal(f);
    auto* table = w->findChild<QTableView*>(QStringLiteral("table_journal"));
    const QModelIndex i = table->model()->index(ligne, vorel::modele_journal::joueur);
    table->setCurrentIndex(i);
    table->edit(i);
    QLineEdit* editeur = nullptr;
    for (QLineEdit* e : table->viewport()->findChildren<QLineEdit*>())
        if (e->isVisible()) editeur = e;
    if (!editeur) qFatal("no editor for the player");
    editeur->selectAll();
    for (const uint code : nom.toUcs4())
        QTest::sendKeyEvent(QTest::Click, editeur, Qt::Key_unknown,
                            QString::fromUcs4(reinterpret_cast<const char32_t*>(&code), 1), Qt::NoModifier);
    QTest::keyClick(editeur, Qt::Key_Return);
    // The delegate commits on a queued call after the key; the name is kept trimmed.
    QTRY_COMPARE_WITH_TIMEOUT(i.data().toString(), nom.trimmed(), 2000);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

const QString reference = QStringLiteral("LE CHAT DORT SUR LE MUR");

// An accepted check, a refused one, a rejected one, two more accepted.
const QStringList acceptees = {QStringLiteral("LA CHAT DORS SOR LA MIR"), QStringLiteral("LE CHAT DORT SUR LE MOR"),
                               QStringLiteral("LE CHAT DORT SUR LE MUR")};

// What the game showed just before and just after each accepted check.
struct etapes {
    QStringList avant, apres;
};

void jouer(fenetre_essai& f, etapes* vues = nullptr) {
    f.taper("ref", reference);
    f.cliquer("init");
    for (int i = 0; i < acceptees.size(); ++i) {
        if (i == 1) {
            f.controle<QTextEdit>("propal")->clear();
            if (!repondre_boite([&] { f.cliquer("Générer"); }, QMessageBox::Ok)) qFatal("no refusal");
            proposer(f, QStringLiteral("LE CHATS DORT SUR LE MUR"));
            f.controle<QDialog>("form_message")->hide();
        }
        if (vues) vues->avant << decrire(f);
        proposer(f, acceptees[i]);
        if (vues) vues->apres << decrire(f);
    }
}

}  // namespace

class test_journal : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { vorel::substituer_polices(); }

    void seules_les_verifications_acceptees() {
        dossier_programme dossier;
        fenetre_essai f(dossier);
        const QDateTime debut = QDateTime::currentDateTime().addSecs(-1);
        jouer(f);
        QCOMPARE(propositions(f), (QStringList{"1=" + acceptees[0], "2=" + acceptees[1], "3=" + acceptees[2]}));
        QAbstractItemModel* m = modele(f);
        using c = vorel::modele_journal;
        QCOMPARE(cellule(m, 0, c::revelees), QStringLiteral("LCHATDORSRLMR"));
        QCOMPARE(cellule(m, 0, c::nombre), QStringLiteral("13"));
        QCOMPARE(cellule(m, 0, c::soluce), QStringLiteral("L* CHAT DOR* S*R L* M*R"));
        QCOMPARE(cellule(m, 0, c::trouvees), QStringLiteral("13"));
        QCOMPARE(cellule(m, 0, c::restantes), QStringLiteral("5"));
        QCOMPARE(cellule(m, 1, c::revelees), QStringLiteral("ETUE"));
        QCOMPARE(cellule(m, 1, c::restantes), QStringLiteral("1"));
        QCOMPARE(cellule(m, 2, c::revelees), QStringLiteral("U"));
        QCOMPARE(cellule(m, 2, c::restantes), QStringLiteral("0"));
        QCOMPARE(cellule(m, 2, c::joueur), QString());
        // Kept as local ISO time, shown in French.
        const QString iso = m->data(m->index(2, c::heure), Qt::EditRole).toString();
        const QDateTime moment = QDateTime::fromString(iso, Qt::ISODate);
        QVERIFY2(moment >= debut && moment <= QDateTime::currentDateTime(), qPrintable(iso));
        QCOMPARE(cellule(m, 2, c::heure), QLocale(QLocale::French).toString(moment, "d MMMM yyyy 'à' HH:mm:ss"));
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
            QCOMPARE(modele(f)->rowCount(), k - 1);
        }
        QVERIFY(!annuler->isEnabled());
        for (int k = 1; k <= acceptees.size(); ++k) {
            QVERIFY(retablir->isEnabled());
            retablir->trigger();
            QCOMPARE(decrire(f), vues.apres[k - 1]);
            QCOMPARE(modele(f)->rowCount(), k);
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
        f.entree("mnu_annuler_verification")->trigger();
        proposer(f, QStringLiteral("LE CHATS DORT SUR LE MUR"));
        f.controle<QDialog>("form_message")->hide();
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
        proposer(f, QStringLiteral("LE CHAT DORT SUR LA MER"));
        QVERIFY(!f.entree("mnu_retablir_verification")->isEnabled());
        QCOMPARE(propositions(f), (QStringList{"1=" + acceptees[0], "2=" + acceptees[1], "3=LE CHAT DORT SUR LA MER"}));
        QCOMPARE(cellule(modele(f), 2, vorel::modele_journal::joueur), QString());
        f.entree("mnu_annuler_verification")->trigger();
        f.entree("mnu_annuler_verification")->trigger();
        QCOMPARE(f.texte("propal"), acceptees[1]);
        f.entree("mnu_retablir_verification")->trigger();
        nommer(f, 1, QStringLiteral("Max"));
        f.entree("mnu_annuler_verification")->trigger();
        f.entree("mnu_retablir_verification")->trigger();
        QCOMPARE(cellule(modele(f), 1, vorel::modele_journal::joueur), QStringLiteral("Max"));
    }

    // The names typed in the journal window and the recap that the button copies.
    void bilan_data() {
        QTest::addColumn<QStringList>("noms");
        QTest::addColumn<QString>("bilan");
        const QString titre = QStringLiteral("[b]Bilan des vérifications[/b]\r\n");
        const QString totaux = QStringLiteral("\r\n[b]Lettres trouvées par joueur[/b]\r\n");
        const auto r = [](int n) { return QStringLiteral("[b][color=#FF0000]%1[/color][/b]").arg(n); };
        const QString l1 = r(13) + " lettres [font=Courier New]A C D H LL M O RRR S T[/font]\r\n";
        const QString l2 = r(4) + " lettres [font=Courier New]EE T U[/font]\r\n";
        const QString l3 = r(1) + " lettre [font=Courier New]U[/font]\r\n";
        QTest::newRow("sans nom") << QStringList{"", "", ""}
                                  << titre + "1. (sans nom) : " + l1 + "2. (sans nom) : " + l2 + "3. (sans nom) : " + l3;
        QTest::newRow("plusieurs joueurs") << QStringList{"Ana", "Bob", "Ana"}
                                           << titre + "1. Ana : " + l1 + "2. Bob : " + l2 + "3. Ana : " + l3 + totaux +
                                                  "Ana : " + r(14) + " lettres\r\n" + "Bob : " + r(4) + " lettres\r\n";
        QTest::newRow("égalité") << QStringList{"", "Léa", "Max"}
                                 << titre + "1. (sans nom) : " + l1 + "2. Léa : " + l2 + "3. Max : " + l3 + totaux +
                                        "Léa : " + r(4) + " lettres\r\n" + "Max : " + r(1) + " lettre\r\n";
        QTest::newRow("égalité ordre de première vérification")
            << QStringList{"Max", "", "Léa"}
            << titre + "1. Max : " + l1 + "2. (sans nom) : " + l2 + "3. Léa : " + l3 + totaux + "Max : " + r(13) +
                   " lettres\r\n" + "Léa : " + r(1) + " lettre\r\n";
        const QString renard = QStringLiteral("🦊 [i]Renard[/i] «ô»");
        const QString renard_neutre = QStringLiteral("🦊 [\u2060i]Renard[\u2060/i] «ô»");
        QTest::newRow("emoji et crochets") << QStringList{renard, renard, "Zoé"}
                                           << titre + "1. " + renard_neutre + " : " + l1 + "2. " + renard_neutre +
                                                  " : " + l2 + "3. Zoé : " + l3 + totaux + renard_neutre + " : " +
                                                  r(17) + " lettres\r\n" + "Zoé : " + r(1) + " lettre\r\n";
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
        QGuiApplication::clipboard()->setText(QStringLiteral("avant"));
        QWidget* w = ouvrir_journal(f);
        QTest::mouseClick(w->findChild<QPushButton*>(QStringLiteral("bt_copier_bilan")), Qt::LeftButton);
        QCOMPARE(QGuiApplication::clipboard()->text(), bilan);

        // Saved with the game and restored, names byte for byte.
        QVERIFY(sans_boite([&] { f.cliquer("record"); }));
        QVERIFY(sans_boite([&] { f.cliquer("quit"); }));
        fenetre_essai suite(dossier);
        QAbstractItemModel* m = modele(suite);
        QCOMPARE(m->rowCount(), 3);
        for (int i = 0; i < noms.size(); ++i)
            QCOMPARE(cellule(m, i, vorel::modele_journal::joueur), noms[i].trimmed());
        QWidget* w2 = ouvrir_journal(suite);
        QTest::mouseClick(w2->findChild<QPushButton*>(QStringLiteral("bt_copier_bilan")), Qt::LeftButton);
        QCOMPARE(QGuiApplication::clipboard()->text(), bilan);
    }

    // A pasted name of any length goes through the cell, the file and back whole.
    void nom_tres_long_colle() {
        dossier_programme dossier;
        fenetre_essai f(dossier);
        jouer(f);
        const QString nom = QString(40000, QChar(0x00C9)) + QStringLiteral("🦊 [b]");
        auto* table = ouvrir_journal(f)->findChild<QTableView*>(QStringLiteral("table_journal"));
        const QModelIndex i = table->model()->index(0, vorel::modele_journal::joueur);
        table->setCurrentIndex(i);
        table->edit(i);
        auto* editeur = table->viewport()->findChild<QLineEdit*>();
        QVERIFY(editeur);
        QGuiApplication::clipboard()->setText(nom);
        QTest::keyClick(editeur, Qt::Key_V, Qt::ControlModifier);
        QTest::keyClick(editeur, Qt::Key_Return);
        QTRY_COMPARE(i.data().toString(), nom);
        QVERIFY(sans_boite([&] { f.cliquer("record"); }));
        QVERIFY(sans_boite([&] { f.cliquer("quit"); }));
        fenetre_essai suite(dossier);
        QCOMPARE(cellule(modele(suite), 0, vorel::modele_journal::joueur), nom);
    }

    // A file of an earlier version, or with a journal that cannot be read:
    // the window starts as before, and the first save writes a whole journal.
    void fichier_sans_journal_lisible_data() {
        QTest::addColumn<QByteArray>("sql");
        QTest::newRow("sans table") << QByteArray("DROP TABLE journal");
        QTest::newRow("table abîmée") << QByteArray("DROP TABLE journal; CREATE TABLE journal (x); INSERT INTO journal VALUES (1)");
    }

    void fichier_sans_journal_lisible() {
        QFETCH(QByteArray, sql);
        dossier_programme dossier;
        {
            fenetre_essai f(dossier);
            jouer(f);
            QVERIFY(sans_boite([&] { f.cliquer("record"); }));
        }
        executer_sql(dossier.fichier(), sql.toStdString());

        fenetre_essai f(dossier);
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
        QVERIFY(sans_boite([&] { f.cliquer("record"); }));
        nommer(f, 0, QStringLiteral("Ana"));
        QVERIFY(repondre_boite([&] { f.cliquer("quit"); }, QMessageBox::No));
        QCOMPARE(f.fins, 0);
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
        QVERIFY(!f.entree("mnu_annuler_verification")->isEnabled());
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
        QVERIFY(QTest::qWaitForWindowActive(w));
        QTest::keyClick(w, Qt::Key_Y, Qt::ControlModifier | Qt::AltModifier);
        QCOMPARE(modele(f)->rowCount(), 3);
        QCOMPARE(f.texte("soluce"), soluce);
    }

    // An edit of ref made before an undo is not lost by it.
    void annuler_garde_la_reference_tapee() {
        dossier_programme dossier;
        fenetre_essai f(dossier);
        jouer(f);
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
        QCOMPARE(table->model()->headerData(2, Qt::Horizontal).toString(), QStringLiteral("Joueur"));
        const QRect rangee = table->visualRect(table->model()->index(2, vorel::modele_journal::joueur));
        QVERIFY(table->viewport()->rect().contains(rangee));
        const QImage image = table->viewport()->grab(rangee).toImage();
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
        for (int y = 2; y < vide.height() - 2; ++y)
            for (int x = 2; x < vide.width() - 2; ++x) encre_vide += vide.pixel(x, y) != fond_vide;
        QCOMPARE(encre_vide, 0);
        // The main window stays usable while the journal is open.
        proposer(f, QStringLiteral("LE CHAT DORT SUR LA MER"));
        QCOMPARE(table->model()->rowCount(), 4);
        QVERIFY(table->viewport()->rect().contains(table->visualRect(table->model()->index(3, 0))));
    }

    // A stored time is shown as it was stored, in French, in any time zone;
    // anything else is shown as it is.
    void heure_montree_data() {
        QTest::addColumn<QString>("stockee");
        QTest::addColumn<QString>("montree");
        QTest::newRow("heure") << "2024-05-01T14:03:22" << QStringLiteral("1 mai 2024 à 14:03:22");
        QTest::newRow("sautée par l'heure d'été") << "2024-03-31T02:30:00" << QStringLiteral("31 mars 2024 à 02:30:00");
        QTest::newRow("jour seul") << "2024-05-01" << "2024-05-01";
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
        tzset();
        const QString vue = vorel::heure_montree(stockee.toStdU32String());
        if (zone.isNull()) qunsetenv("TZ"); else qputenv("TZ", zone);
        tzset();
        QCOMPARE(vue, montree);
    }
};

QTEST_MAIN(test_journal)
#include "test_journal.moc"
