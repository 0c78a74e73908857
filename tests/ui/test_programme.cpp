// The real program, copied into a temporary folder and run on its own X
// server (Xvfb); xdotool finds its windows by title and plays the user.
#include <QDir>
#include <QImage>
#include <QProcess>
#include <QStandardPaths>
#include <QTest>

#include "serveur_x.h"
#include "tests/outils/dossier_programme.h"

using vorel::essai::programme_copie;
using vorel::essai::serveur_x;
using vorel::essai::titre_boite;
using vorel::essai::titre_principal;

class test_programme : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        for (const char* outil : {"Xvfb", "xdotool"})
            QVERIFY2(!QStandardPaths::findExecutable(QString::fromLatin1(outil)).isEmpty(), outil);
    }

    // No vorel.mdb beside the program and no template to make one in the
    // data folder: the error in a box, no main window, a failure code, no file made.
    void sans_base() {
        serveur_x x;
        QVERIFY(x.pret());
        const programme_copie dossier(false);
        QVERIFY(dossier.pret());
        QProcess programme;
        QVERIFY(dossier.lancer(programme, x));

        const QStringList boites = x.fenetres(titre_boite);
        QCOMPARE(boites.size(), 1);
        QVERIFY(x.fenetres(titre_principal, false).isEmpty());
        QCOMPARE(programme.state(), QProcess::Running);  // waits for the answer
        x.appuyer_entree(boites.front());
        QVERIFY(programme.waitForFinished(10000));
        QCOMPARE(programme.exitStatus(), QProcess::NormalExit);
        QVERIFY(programme.exitCode() != 0);
        QVERIFY(!QDir(dossier.fichier(QStringLiteral("donnees"))).exists());
    }

    // With its base: the main window; Quitter refuses without a reference,
    // then asks, and Yes (the default, Enter) ends the program with success.
    void avec_base() {
        serveur_x x;
        QVERIFY(x.pret());
        const programme_copie dossier;
        QVERIFY(dossier.pret());
        QProcess programme;
        QVERIFY(dossier.lancer(programme, x));

        const QStringList principales = x.fenetres(titre_principal);
        QCOMPARE(principales.size(), 1);
        const QString fenetre = principales.front();
        QVERIFY(x.fenetres(titre_boite, false).isEmpty());

        const QPoint quitter(896 + 52, 616 + 12);
        x.cliquer(fenetre, quitter.x(), quitter.y());
        QStringList boites = x.fenetres(titre_boite);
        QCOMPARE(boites.size(), 1);
        x.appuyer_entree(boites.front());
        QTRY_VERIFY(x.fenetres(titre_boite, false).isEmpty());
        QCOMPARE(programme.state(), QProcess::Running);
        QCOMPARE(x.fenetres(titre_principal, false).size(), 1);

        x.cliquer(fenetre, 100, 100);
        x.xdotool({QStringLiteral("type"), QStringLiteral("abc")});
        x.cliquer(fenetre, quitter.x(), quitter.y());
        boites = x.fenetres(titre_boite);
        QCOMPARE(boites.size(), 1);
        x.appuyer_entree(boites.front());
        QVERIFY(programme.waitForFinished(10000));
        QCOMPARE(programme.exitStatus(), QProcess::NormalExit);
        QCOMPARE(programme.exitCode(), 0);
    }

    // What the X server paints: the proposal shows once the program has
    // rewritten it; the middle button pastes nothing into it.
    void proposition_peinte() {
        serveur_x x;
        QVERIFY(x.pret());
        const programme_copie dossier;
        QVERIFY(dossier.pret());
        const QString base = dossier.base();
        QProcess programme;
        QVERIFY(dossier.lancer(programme, x));
        const QStringList principales = x.fenetres(titre_principal);
        QCOMPARE(principales.size(), 1);
        const QString fenetre = principales.front();

        // The reference selected: the desktop's selection holds it.
        x.cliquer(fenetre, 100, 100);
        x.xdotool({QStringLiteral("type"), QStringLiteral("xyz")});
        x.xdotool({QStringLiteral("key"), QStringLiteral("ctrl+a")});
        const QRect propal(696, 48, 329, 417);
        x.cliquer(fenetre, propal.x() + 60, propal.y() + 60, 2);
        x.xdotool({QStringLiteral("type"), QStringLiteral("le chat")});
        x.cliquer(fenetre, 408 + 56, 616 + 12);  // Copier: the box is normalised
        QTest::qWait(300);

        const QImage image = x.capture(fenetre, dossier.fichier(QStringLiteral("capture.png")));
        QVERIFY(!image.isNull());
        int sombres = 0;
        for (int y = propal.top(); y <= propal.bottom(); ++y)
            for (int px = propal.left(); px < propal.right() - 20; ++px) {  // not the scroll bar
                const QColor c = image.pixelColor(px, 22 + y);
                sombres += c.red() < 80 && c.green() < 80 && c.blue() < 80;
            }
        QVERIFY2(sombres > 30, qPrintable(QString::number(sombres)));

        x.cliquer(fenetre, 184 + 52, 616 + 12);  // Enregistrer
        QTest::qWait(300);
        const std::filesystem::path fichier = base.toStdString();
        const QString ref = QString::fromStdString(vorel::essai::valeur_sql(fichier, "SELECT \"base\" FROM \"données\""));
        const QString proposition =
            QString::fromStdString(vorel::essai::valeur_sql(fichier, "SELECT \"propal\" FROM \"données\""));
        QCOMPARE(ref, QStringLiteral("XYZ"));
        QCOMPARE(proposition, QStringLiteral("LE CHAT"));

        x.cliquer(fenetre, 896 + 52, 616 + 12);  // Quitter: saved, no question
        QVERIFY(programme.waitForFinished(10000));
        QCOMPARE(programme.exitCode(), 0);
    }
};

QTEST_GUILESS_MAIN(test_programme)
#include "test_programme.moc"
