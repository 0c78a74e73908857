// The recovery copy of a game that ends without a save, on the real program
// run on its own X server: a signal or a kill, then the next start's offer.
#include <csignal>

#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTest>

#include "serveur_x.h"
#include "tests/outils/dossier_programme.h"

using vorel::essai::programme_copie;
using vorel::essai::serveur_x;
using vorel::essai::titre_boite;
using vorel::essai::titre_principal;

namespace {

const QPoint initialiser = vorel::essai::bouton_initialiser;
const QPoint enregistrer = vorel::essai::bouton_enregistrer;
const QPoint copier = vorel::essai::bouton_copier;
const QPoint generer = vorel::essai::bouton_generer;
const QPoint quitter = vorel::essai::bouton_quitter;
using vorel::essai::point_propal;
using vorel::essai::point_ref;
// Well past the program's look every 2 s, on a loaded machine.
constexpr int attente_copie_ms = 15000;

QString valeur(const QString& base, const char* sql) {
    return QString::fromStdString(vorel::essai::valeur_sql(base.toStdString(), sql));
}

class essai_recuperation {
public:
    essai_recuperation() : copie_(dossier_.base() + QStringLiteral(".recuperation")) {}

    bool pret() const { return x_.pret() && dossier_.pret(); }
    const serveur_x& x() const { return x_; }
    const QString& copie() const { return copie_; }
    QString base() const { return dossier_.base(); }

    bool demarrer(QProcess& programme) const { return dossier_.lancer(programme, x_); }

    // Starts the program and gives its main window once shown; empty when none shows.
    QString lancer(QProcess& programme) const { return demarrer(programme) ? fenetre() : QString(); }

    // The one main window, the keyboard given to it.
    QString fenetre() const {
        const QStringList principales = x_.fenetres(titre_principal);
        if (principales.size() != 1) return {};
        x_.donner_clavier(principales.front());
        return principales.front();
    }

    // A game with a reference, an initialisation and one check in its journal, not saved.
    void jouer(const QString& fenetre) const {
        x_.cliquer(fenetre, point_ref.x(), point_ref.y());
        x_.xdotool({QStringLiteral("type"), QStringLiteral("le chat gris")});
        x_.cliquer(fenetre, initialiser.x(), initialiser.y());
        x_.cliquer(fenetre, point_propal.x(), point_propal.y());
        x_.xdotool({QStringLiteral("type"), QStringLiteral("le chat vert")});
        x_.cliquer(fenetre, generer.x(), generer.y());
        // The post on the clipboard: the program has handled every event before it.
        x_.cliquer(fenetre, copier.x(), copier.y());
        QTRY_VERIFY(x_.presse_papiers().startsWith(QStringLiteral("[font=Courier New][size=5]LE CHAT ****[/size]")));
    }

private:
    serveur_x x_;
    programme_copie dossier_;
    QString copie_;
};

}  // namespace

class test_recuperation : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        for (const char* outil : {"Xvfb", "xdotool", "xclip"})
            QVERIFY2(!QStandardPaths::findExecutable(QString::fromLatin1(outil)).isEmpty(), outil);
    }

    // Ended by the system with the game unsaved: the copy is written, and
    // the next start offers it. Yes: the game is back, still unsaved (the
    // copy stays until a save); No: the saved game opens and the copy goes.
    void fin_sans_enregistrer_data() {
        QTest::addColumn<int>("signal");
        QTest::addColumn<bool>("reprendre");
        QTest::newRow("SIGTERM, repris") << SIGTERM << true;
        QTest::newRow("SIGTERM, refusé") << SIGTERM << false;
        QTest::newRow("SIGHUP (terminal fermé), repris") << SIGHUP << true;
        QTest::newRow("SIGINT, repris") << SIGINT << true;
        QTest::newRow("kill -9, repris") << SIGKILL << true;
    }

    void fin_sans_enregistrer() {
        QFETCH(int, signal);
        QFETCH(bool, reprendre);
        essai_recuperation essai;
        QVERIFY(essai.pret());
        const serveur_x& x = essai.x();
        const QString base_avant = QString::fromStdString(vorel::essai::octets_fichier(essai.base().toStdString()));

        QProcess premier;
        const QString fenetre = essai.lancer(premier);
        QVERIFY(!fenetre.isEmpty());
        essai.jouer(fenetre);
        // A kill gives no time: the copy must be there already.
        if (signal == SIGKILL) QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(essai.copie()), attente_copie_ms);
        ::kill(static_cast<pid_t>(premier.processId()), signal);
        QVERIFY(premier.waitForFinished(10000));
        if (signal != SIGKILL) {
            QCOMPARE(premier.exitStatus(), QProcess::NormalExit);
            QCOMPARE(premier.exitCode(), 128 + signal);
        }
        QVERIFY(QFile::exists(essai.copie()));
        // "Enregistrer" alone writes the game file.
        QCOMPARE(QString::fromStdString(vorel::essai::octets_fichier(essai.base().toStdString())), base_avant);

        QProcess second;
        QVERIFY(essai.demarrer(second));
        const QStringList boites = x.fenetres(titre_boite);
        QCOMPARE(boites.size(), 1);
        QVERIFY(x.fenetres(titre_principal, false).isEmpty());  // the box comes first
        const QString texte = x.texte_boite(boites.front());
        QVERIFY2(texte.startsWith(QStringLiteral("La partie n'avait pas été enregistrée quand le programme s'est "
                                                 "arrêté ; ses dernières modifications ont été gardées dans « ") +
                                  essai.copie() + QStringLiteral(" »")),
                 qPrintable(texte));
        x.appuyer(boites.front(), reprendre ? QStringLiteral("o") : QStringLiteral("n"));
        const QString suivante = essai.fenetre();
        QVERIFY(!suivante.isEmpty());
        QCOMPARE(QFile::exists(essai.copie()), reprendre);

        if (!reprendre) {
            second.kill();
            QVERIFY(second.waitForFinished(10000));
            QCOMPARE(QString::fromStdString(vorel::essai::octets_fichier(essai.base().toStdString())), base_avant);
            return;
        }
        x.cliquer(suivante, enregistrer.x(), enregistrer.y());
        QTRY_COMPARE(valeur(essai.base(), "SELECT \"base\" FROM \"données\""), QStringLiteral("LE CHAT GRIS"));
        QCOMPARE(valeur(essai.base(), "SELECT \"result\" FROM \"données\""), QStringLiteral("LE CHAT ****"));
        QCOMPARE(valeur(essai.base(), "SELECT group_concat(proposition || '|' || lettres_revelees) FROM journal"),
                 QStringLiteral("LE CHAT VERT|LECHAT"));
        QTRY_VERIFY(!QFile::exists(essai.copie()));
        x.cliquer(suivante, quitter.x(), quitter.y());  // saved: no question
        QVERIFY(second.waitForFinished(10000));
        QCOMPARE(second.exitCode(), 0);
    }

    // The terminal closed while "Quitter" asks: the box is no answer, the
    // game is kept and the program ends.
    void signal_pendant_la_question() {
        essai_recuperation essai;
        QVERIFY(essai.pret());
        const serveur_x& x = essai.x();
        QProcess programme;
        const QString fenetre = essai.lancer(programme);
        QVERIFY(!fenetre.isEmpty());
        essai.jouer(fenetre);
        x.cliquer(fenetre, quitter.x(), quitter.y());
        QCOMPARE(x.fenetres(titre_boite).size(), 1);
        ::kill(static_cast<pid_t>(programme.processId()), SIGHUP);
        QVERIFY(programme.waitForFinished(10000));
        QCOMPARE(programme.exitStatus(), QProcess::NormalExit);
        QCOMPARE(programme.exitCode(), 128 + SIGHUP);
        QVERIFY(QFile::exists(essai.copie()));
        QCOMPARE(valeur(essai.copie(), "SELECT \"base\" FROM \"données\""), QStringLiteral("LE CHAT GRIS"));
    }

    // Nothing unsaved, or no more once saved or quit: no copy is left.
    void rien_a_garder_data() {
        QTest::addColumn<QString>("fin");
        QTest::newRow("SIGTERM sans changement") << QStringLiteral("signal");
        QTest::newRow("enregistrer, puis SIGTERM") << QStringLiteral("enregistrer");
        QTest::newRow("quitter sans enregistrer (Oui)") << QStringLiteral("quitter");
    }

    void rien_a_garder() {
        QFETCH(QString, fin);
        essai_recuperation essai;
        QVERIFY(essai.pret());
        const serveur_x& x = essai.x();
        QProcess programme;
        const QString fenetre = essai.lancer(programme);
        QVERIFY(!fenetre.isEmpty());
        if (fin != QStringLiteral("signal")) {
            essai.jouer(fenetre);
            QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(essai.copie()), attente_copie_ms);
        } else {
            QTest::qWait(3000);  // past a look at the game
        }
        if (fin == QStringLiteral("enregistrer")) {
            x.cliquer(fenetre, enregistrer.x(), enregistrer.y());
            QTRY_VERIFY(!QFile::exists(essai.copie()));
            QTest::qWait(3000);
        }
        if (fin == QStringLiteral("quitter")) {
            x.cliquer(fenetre, quitter.x(), quitter.y());
            x.appuyer(x.fenetres(titre_boite).value(0));
            QVERIFY(programme.waitForFinished(10000));
            QCOMPARE(programme.exitCode(), 0);
        } else {
            programme.terminate();
            QVERIFY(programme.waitForFinished(10000));
            QCOMPARE(programme.exitCode(), 128 + SIGTERM);
        }
        QVERIFY(!QFile::exists(essai.copie()));
        QVERIFY(!QFile::exists(essai.copie() + QStringLiteral(".lock")));
    }
};

QTEST_GUILESS_MAIN(test_recuperation)
#include "test_recuperation.moc"
