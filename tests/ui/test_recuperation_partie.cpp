// When the game holds what the game file lacks, and what the recovery copy
// then holds: exactly what "Enregistrer" writes next.
#include <QAction>
#include <QFile>
#include <QPushButton>
#include <QTest>
#include <QTextEdit>

#include "outils_fenetre.h"
#include "jeu/source_journal.h"
#include "ui/recuperation_partie.h"

using namespace vorel::essai;

namespace {

const QString reference = QStringLiteral("LE CHAT DORT SUR LE MUR");

// What a save writes, as one text: the four texts, the count and the journal.
QString partie_ecrite(const QString& fichier) {
    return QString::fromStdString(valeur_sql(
        fichier.toStdString(),
        "SELECT (SELECT base || '|' || result || '|' || propal || '|' || lettres FROM \"données\") || '|' || "
        "(SELECT nb_lettres FROM compteurs) || '|' || (SELECT coalesce(group_concat(numero || heure || proposition "
        "|| lettres_revelees || soluce || lettres_trouvees || lettres_restantes || joueur, '/'), '') FROM "
        "(SELECT * FROM journal ORDER BY rowid))"));
}

// A saved game of two accepted checks.
void jouer_et_enregistrer(const dossier_programme& dossier) {
    fenetre_essai f(dossier);
    f.taper("ref", reference);
    f.cliquer("init");
    for (const QString& p : {QStringLiteral("LA CHAT DORS SOR LA MIR"), QStringLiteral("LE CHAT DORT SUR LE MOR")}) {
        f.controle<QTextEdit>("propal")->setPlainText(p);
        f.cliquer("Générer");
    }
    if (!sans_boite([&] { f.cliquer("record"); })) qFatal("save refused");
}

void regarder(const vorel::fenetre_principale& f) {
    auto* r = f.findChild<vorel::recuperation_partie*>();
    if (!r) qFatal("no recovery");
    r->garder();
}

}  // namespace

class test_recuperation_partie : public QObject {
    Q_OBJECT

private slots:
    // Each change from the saved game, looked at: a copy when the game
    // differs from the file, holding what the save then writes; none when
    // it is back to the file, or when the save would refuse it.
    void copie_quand_la_partie_differe_data() {
        QTest::addColumn<QString>("changement");
        QTest::addColumn<bool>("copie");
        QTest::newRow("aucun") << QString() << false;
        QTest::newRow("une vérification") << QStringLiteral("verifier") << true;
        QTest::newRow("une vérification annulée, la proposition remise") << QStringLiteral("annuler") << false;
        QTest::newRow("annulée puis rétablie") << QStringLiteral("annuler_retablir") << true;
        QTest::newRow("un joueur nommé") << QStringLiteral("nommer") << true;
        QTest::newRow("une lettre tapée puis effacée") << QStringLiteral("taper_effacer") << false;
        QTest::newRow("le texte restant modifié") << QStringLiteral("lettres") << true;
        QTest::newRow("Initialiser") << QStringLiteral("initialiser") << true;
        QTest::newRow("page effacée (rien à enregistrer)") << QStringLiteral("effacer") << false;
    }

    void copie_quand_la_partie_differe() {
        QFETCH(QString, changement);
        QFETCH(bool, copie);
        const dossier_programme dossier;
        jouer_et_enregistrer(dossier);
        const QString base = QString::fromStdString(dossier.fichier().string());
        const QString fichier_copie = base + QStringLiteral(".recuperation");
        const QString enregistree = partie_ecrite(base);

        fenetre_essai f(dossier);
        auto* propal = f.controle<QTextEdit>("propal");
        const QString propal_enregistree = propal->toPlainText();
        if (changement == QStringLiteral("verifier") || changement.startsWith(QStringLiteral("annuler"))) {
            propal->setPlainText(QStringLiteral("LE CHAT DORT SUR LE MUR"));
            f.cliquer("Générer");
        }
        if (changement.startsWith(QStringLiteral("annuler"))) {
            f.action("mnu_annuler_verification")->trigger();
            if (changement.endsWith(QStringLiteral("retablir"))) f.action("mnu_retablir_verification")->trigger();
            else propal->setPlainText(propal_enregistree);
        }
        if (changement == QStringLiteral("nommer")) {
            auto* m = f.fenetre->findChild<vorel::source_journal*>();
            f.fenetre->findChild<QAction*>(QStringLiteral("mnu_journal"))->trigger();
            m->setData(m->index(0, vorel::source_journal::joueur), QStringLiteral("Zoé 🦊"), Qt::EditRole);
        } else if (changement == QStringLiteral("taper_effacer")) {
            f.taper("ref", QStringLiteral("X"));
            QTest::keyClick(f.controle("ref"), Qt::Key_Backspace);
        } else if (changement == QStringLiteral("lettres")) {
            f.taper("lettres", QStringLiteral(" Z"));
        } else if (changement == QStringLiteral("initialiser")) {
            f.cliquer("init");
        } else if (changement == QStringLiteral("effacer")) {
            f.action("menu_delete")->trigger();
        }
        regarder(*f.fenetre);
        QCOMPARE(QFile::exists(fichier_copie), copie);
        QCOMPARE(partie_ecrite(base), enregistree);  // only "Enregistrer" writes the game file
        if (!copie) return;

        QVERIFY(partie_ecrite(fichier_copie) != enregistree);
        // Then a text alone changes: the copy's journal is kept as it is.
        f.taper("lettres", QStringLiteral(" Y"));
        regarder(*f.fenetre);
        const QString gardee = partie_ecrite(fichier_copie);
        QVERIFY(gardee.contains(QStringLiteral(" Y|")));
        QVERIFY(sans_boite([&] { f.cliquer("record"); }));
        QCOMPARE(partie_ecrite(base), gardee);
        QVERIFY(!QFile::exists(fichier_copie));
    }

    // Before the first frame the saved journal is not read yet; Initialiser
    // replaces it unread, and the copy holds the empty journal.
    void journal_remplace_avant_lecture() {
        const dossier_programme dossier;
        jouer_et_enregistrer(dossier);
        const QString base = QString::fromStdString(dossier.fichier().string());
        auto fenetre = ouvrir_fenetre(dossier, [] {}, std::make_unique<selecteur_essai>());
        fenetre->findChild<QPushButton*>(QStringLiteral("init"))->click();
        regarder(*fenetre);
        const QString gardee = partie_ecrite(base + QStringLiteral(".recuperation"));
        QVERIFY2(gardee.endsWith(QStringLiteral("|")), qPrintable(gardee));
        fenetre->findChild<QPushButton*>(QStringLiteral("record"))->click();
        QCOMPARE(partie_ecrite(base), gardee);
    }
};

QTEST_MAIN(test_recuperation_partie)
#include "test_recuperation_partie.moc"
