// The journal through "Enregistrer" and the next start, on the real window
// and file: each save writes only what changed, and what comes back is the
// game's journal row for row, whatever the game master did in between or
// another program did to the file. A journal that start-up could not read
// stays in the file as it is.
#include <sqlite3.h>

#include <chrono>
#include <future>
#include <thread>

#include <QAction>
#include <QApplication>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QTest>
#include <QTextEdit>

#include "outils_fenetre.h"
#include "jeu/source_journal.h"
#include "jeu/polices.h"

using namespace vorel::essai;

namespace {

const QString reference = QStringLiteral("LE CHAT DORT SUR LE MUR");
const QStringList propositions = {QStringLiteral("LA CHAT DORS SOR LA MIR"), QStringLiteral("LE CHIT DORT SUR LE MOR"),
                                  QStringLiteral("LE CHAT DORT SUR LE MUR")};
constexpr int verifications = 12;

vorel::source_journal* source(const fenetre_essai& f) {
    auto* m = f.fenetre->findChild<vorel::source_journal*>();
    if (!m) qFatal("no journal model");
    return m;
}

void verifier(const fenetre_essai& f, const QString& proposition) {
    f.controle<QTextEdit>("propal")->setPlainText(proposition);
    f.cliquer("Générer");
}

void enregistrer(const fenetre_essai& f) {
    if (!sans_boite([&] { f.cliquer("record"); })) qFatal("save refused");
}

// A saved game of twelve checks, some of them named.
void jouer_et_enregistrer(const dossier_programme& dossier) {
    fenetre_essai f(dossier);
    f.taper("ref", reference);
    f.cliquer("init");
    for (int i = 0; i < verifications; ++i) {
        verifier(f, propositions[i % propositions.size()]);
        if (i % 4 == 0) source(f)->setData(source(f)->index(i, vorel::source_journal::joueur),
                                           QStringLiteral("Joueur %1").arg(i), Qt::EditRole);
    }
    enregistrer(f);
}

void nommer(const fenetre_essai& f, int rang, const QString& nom) {
    vorel::source_journal* m = source(f);
    QVERIFY(m->setData(m->index(rang, vorel::source_journal::joueur), nom, Qt::EditRole));
}

void declencher(const fenetre_essai& f, const char* entree) { f.action(entree)->trigger(); }

// Every row of the file's table "journal", each value with its storage
// class, whatever its columns: what a save must leave as it is.
QStringList lignes_du_fichier(const std::filesystem::path& fichier) {
    sqlite3* db = nullptr;
    sqlite3_open_v2(fichier.c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
    sqlite3_stmt* s = nullptr;
    QStringList lignes;
    if (sqlite3_prepare_v2(db, "SELECT rowid, * FROM journal ORDER BY rowid", -1, &s, nullptr) == SQLITE_OK) {
        while (sqlite3_step(s) == SQLITE_ROW) {
            QStringList valeurs;
            for (int c = 0; c < sqlite3_column_count(s); ++c) {
                const auto* t = reinterpret_cast<const char*>(sqlite3_column_text(s, c));
                valeurs << QString::number(sqlite3_column_type(s, c)) + ":" + QString::fromUtf8(t ? t : "");
            }
            lignes << valeurs.join('|');
        }
    }
    sqlite3_finalize(s);
    sqlite3_close_v2(db);
    return lignes;
}

// What the program does to its game between the start and the save.
using operation = std::function<void(const fenetre_essai&, const dossier_programme&)>;

// The window on the folder's game, answering the box that start-up may show:
// its text, or empty when there was none.
QString ouvrir(std::optional<fenetre_essai>& f, const dossier_programme& dossier) {
    const auto lue = repondre_boite(
        [&] {
            f.emplace(dossier);
            QTest::qWait(200);  // the box comes over the painted window
        },
        QMessageBox::Ok);
    f->fenetre->activateWindow();
    return lue ? lue->texte : QString();
}

}  // namespace

Q_DECLARE_METATYPE(operation)

class test_journal_enregistre : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { vorel::substituer_polices(); }

    void revient_ligne_pour_ligne_data() {
        QTest::addColumn<operation>("faire");
        // Undo and redo reach the checks of the session, saved or not.
        QTest::newRow("annuler") << operation([](const fenetre_essai& f, const dossier_programme&) {
            for (int i = 0; i < 3; ++i) verifier(f, propositions[i]);
            enregistrer(f);
            for (int i = 0; i < 3; ++i) declencher(f, "mnu_annuler_verification");
        });
        QTest::newRow("rétablir") << operation([](const fenetre_essai& f, const dossier_programme&) {
            for (int i = 0; i < 3; ++i) verifier(f, propositions[i]);
            enregistrer(f);
            for (int i = 0; i < 3; ++i) declencher(f, "mnu_annuler_verification");
            enregistrer(f);
            declencher(f, "mnu_retablir_verification");
            declencher(f, "mnu_retablir_verification");
        });
        QTest::newRow("annuler puis vérifier") << operation([](const fenetre_essai& f, const dossier_programme&) {
            for (int i = 0; i < 3; ++i) verifier(f, propositions[i]);
            nommer(f, verifications + 1, QStringLiteral("Ana"));
            enregistrer(f);
            declencher(f, "mnu_annuler_verification");
            declencher(f, "mnu_annuler_verification");
            verifier(f, propositions[2]);
            nommer(f, verifications + 1, QStringLiteral("Nouvelle"));
        });
        QTest::newRow("noms changés") << operation([](const fenetre_essai& f, const dossier_programme&) {
            nommer(f, 0, QStringLiteral("Zoé 🦊"));
            nommer(f, 5, QStringLiteral("Ana"));
            nommer(f, verifications - 1, QString());
            verifier(f, propositions[0]);
            nommer(f, verifications, QStringLiteral("Léa"));
            enregistrer(f);
            nommer(f, 5, QStringLiteral("Bob"));  // named again after a save
        });
        QTest::newRow("Initialiser") << operation([](const fenetre_essai& f, const dossier_programme&) {
            f.cliquer("init");
            verifier(f, propositions[1]);
            verifier(f, propositions[0]);
        });
        QTest::newRow("page effacée") << operation([](const fenetre_essai& f, const dossier_programme&) {
            declencher(f, "menu_delete");
            f.taper("ref", QStringLiteral("UN AUTRE JEU"));
        });
        // Another connection changes the file while the program holds it:
        // the program's journal is written whole.
        QTest::newRow("changé par ailleurs") << operation([](const fenetre_essai& f, const dossier_programme& d) {
            executer_sql(d.fichier(), "DELETE FROM journal WHERE rowid % 3 = 0; UPDATE journal SET joueur = 'X';"
                                      "INSERT INTO journal (numero) VALUES (99)");
            verifier(f, propositions[0]);
        });
        QTest::newRow("table refaite par ailleurs")
            << operation([](const fenetre_essai& f, const dossier_programme& d) {
                   executer_sql(d.fichier(), "DROP TABLE journal; CREATE TABLE journal (numero INTEGER, heure TEXT,"
                                             " proposition TEXT, lettres_revelees TEXT, soluce TEXT,"
                                             " lettres_trouvees INTEGER, lettres_restantes INTEGER, joueur TEXT);"
                                             "INSERT INTO journal (numero) VALUES (99)");
                   declencher(f, "mnu_annuler_verification");
               });
    }

    void revient_ligne_pour_ligne() {
        QFETCH(operation, faire);
        dossier_programme dossier;
        jouer_et_enregistrer(dossier);
        vorel::journal attendu;
        {
            fenetre_essai f(dossier);
            QCOMPARE(static_cast<int>(source(f)->entrees().size()), verifications);
            faire(f, dossier);
            enregistrer(f);
            attendu = source(f)->entrees();
        }
        fenetre_essai suite(dossier);
        const vorel::journal& relu = source(suite)->entrees();
        QCOMPARE(relu.size(), attendu.size());
        for (std::size_t i = 0; i < attendu.size(); ++i) QVERIFY2(relu[i] == attendu[i], qPrintable(QString::number(i)));
        QCOMPARE(lignes_du_fichier(dossier.fichier()).size(), static_cast<qsizetype>(attendu.size()));
    }

    // A journal that start-up could not read, whole or in part, is told and
    // then left in the file row for row by the saves that follow; the rows
    // that could be read come back with the game. A file that another
    // program holds for a few seconds as the program starts is waited for.
    void journal_illisible_garde_data() {
        QTest::addColumn<QByteArray>("sql");         // run on the saved file, unless empty
        QTest::addColumn<int>("occupe");             // seconds another connection holds the file
        QTest::addColumn<QString>("boite");          // how the box at start-up begins
        QTest::addColumn<int>("lignes_lues");        // rows that come back
        QTest::addColumn<bool>("verification_ecrite");  // the session's check reaches the file
        QTest::newRow("case trop longue")
            << QByteArray("UPDATE journal SET joueur = printf('%.*c', 10001, 'A') WHERE rowid = 5") << 0
            << QStringLiteral("1 vérification du journal enregistré n'a pas pu être lue : la case « Joueur » de la "
                              "vérification n° 5 fait 10\u00A0001 octets, plus que les 10\u00A0000 qu'un champ du "
                              "fichier de partie peut garder.\rElle reste telle quelle dans le fichier")
            << verifications - 1 << true;
        QTest::newRow("champ manquant")
            << QByteArray("ALTER TABLE journal DROP COLUMN lettres_revelees") << 0
            << QStringLiteral("Le journal des vérifications enregistré n'a pas pu être lu : il manque le champ "
                              "« lettres_revelees » dans la table « journal »")
            << 0 << false;
        QTest::newRow("fichier occupé 3 s") << QByteArray() << 3 << QString() << verifications << true;
        // Longer than the wait of the file's opening alone.
        QTest::newRow("fichier occupé 5 s") << QByteArray() << 5 << QString() << verifications << true;
    }

    void journal_illisible_garde() {
        QFETCH(QByteArray, sql);
        QFETCH(int, occupe);
        QFETCH(QString, boite);
        QFETCH(int, lignes_lues);
        QFETCH(bool, verification_ecrite);
        dossier_programme dossier;
        jouer_et_enregistrer(dossier);
        if (!sql.isEmpty()) executer_sql(dossier.fichier(), sql.toStdString());
        const QStringList avant = lignes_du_fichier(dossier.fichier());
        QCOMPARE(avant.size(), verifications);

        // A backup or a synchronisation holds the file just as the program starts.
        std::promise<void> pris;
        std::thread detenteur;
        if (occupe) {
            detenteur = std::thread([&] {
                verrou_exclusif verrou(dossier.fichier());
                pris.set_value();
                std::this_thread::sleep_for(std::chrono::seconds(occupe));
            });
            pris.get_future().wait();
        }
        std::optional<fenetre_essai> f;
        const QString lue = ouvrir(f, dossier);
        if (detenteur.joinable()) detenteur.join();
        QVERIFY2(lue.startsWith(boite) && lue.isEmpty() == boite.isEmpty(), qPrintable(lue));
        QCOMPARE(static_cast<int>(source(*f)->entrees().size()), lignes_lues);
        QCOMPARE(f->texte("soluce"), reference);  // the game itself came back

        enregistrer(*f);
        QCOMPARE(lignes_du_fichier(dossier.fichier()), avant);
        verifier(*f, propositions[0]);
        enregistrer(*f);
        const QStringList apres = lignes_du_fichier(dossier.fichier());
        QCOMPARE(apres.mid(0, avant.size()), avant);
        QCOMPARE(apres.size(), avant.size() + (verification_ecrite ? 1 : 0));
        f.reset();

        std::optional<fenetre_essai> suite;
        const QString relue = ouvrir(suite, dossier);
        QVERIFY2(relue.startsWith(boite) && relue.isEmpty() == boite.isEmpty(), qPrintable(relue));
        QCOMPARE(static_cast<int>(source(*suite)->entrees().size()), lignes_lues + (verification_ecrite ? 1 : 0));
    }

    // The game master's decision: a new game replaces the journal that could
    // not be read, and the one after it comes back whole with no box.
    void nouvelle_partie_remplace_le_journal_illisible() {
        dossier_programme dossier;
        jouer_et_enregistrer(dossier);
        executer_sql(dossier.fichier(), "UPDATE journal SET soluce = printf('%.*c', 10001, '*') WHERE rowid = 2");
        {
            std::optional<fenetre_essai> f;
            QVERIFY(!ouvrir(f, dossier).isEmpty());
            f->cliquer("init");
            verifier(*f, propositions[1]);
            enregistrer(*f);
        }
        std::optional<fenetre_essai> suite;
        QCOMPARE(ouvrir(suite, dossier), QString());
        QCOMPARE(source(*suite)->entrees().size(), std::size_t{1});
        QCOMPARE(lignes_du_fichier(dossier.fichier()).size(), 1);
    }
};

QTEST_MAIN(test_journal_enregistre)
#include "test_journal_enregistre.moc"
