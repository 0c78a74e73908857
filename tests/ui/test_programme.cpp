// The real program, copied into a temporary folder and run on its own X
// server (Xvfb); xdotool finds its windows by title and plays the user.
#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTest>

#include "serveur_x.h"
#include "tests/outils/dossier_programme.h"

using vorel::essai::programme_copie;
using vorel::essai::serveur_x;
using vorel::essai::titre_boite;
using vorel::essai::titre_principal;

namespace {

// The centres of the buttons, in the window's central area.
const QPoint initialiser(32 + 52, 616 + 12);
const QPoint enregistrer(184 + 52, 616 + 12);
const QPoint copier(408 + 56, 616 + 12);
const QPoint quitter(896 + 52, 616 + 12);
const QPoint zone_reference(100, 100);
const QPoint zone_proposition(760, 110);

QByteArray octets(const QString& fichier) {
    QFile f(fichier);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Starts the copy and gives its one main window; empty when it shows none.
QString fenetre_lancee(const programme_copie& dossier, QProcess& programme, const serveur_x& x) {
    if (!dossier.lancer(programme, x)) return {};
    const QStringList principales = x.fenetres(titre_principal);
    if (principales.size() != 1) return {};
    // Without a window manager, the keyboard goes where the focus was left:
    // after a copy that was killed, nowhere until the new window takes it.
    x.donner_clavier(principales.front());
    return principales.front();
}

QString reference_enregistree(const QString& base) {
    return QString::fromStdString(vorel::essai::valeur_sql(base.toStdString(), "SELECT \"base\" FROM \"données\""));
}

}  // namespace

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
        x.appuyer(boites.front());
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
        x.appuyer(boites.front());
        QTRY_VERIFY(x.fenetres(titre_boite, false).isEmpty());
        QCOMPARE(programme.state(), QProcess::Running);
        QCOMPARE(x.fenetres(titre_principal, false).size(), 1);

        x.cliquer(fenetre, 100, 100);
        x.xdotool({QStringLiteral("type"), QStringLiteral("abc")});
        x.cliquer(fenetre, quitter.x(), quitter.y());
        boites = x.fenetres(titre_boite);
        QCOMPARE(boites.size(), 1);
        x.appuyer(boites.front());
        QVERIFY(programme.waitForFinished(10000));
        QCOMPARE(programme.exitStatus(), QProcess::NormalExit);
        QCOMPARE(programme.exitCode(), 0);
    }

    // Once the window is shown, Qt's words are French: a text box's menu
    // pastes with "Co&ller", and the question of "Quitter" is answered "&Oui".
    void mots_de_qt_en_francais() {
        serveur_x x;
        QVERIFY(x.pret());
        const programme_copie dossier;
        QVERIFY(dossier.pret());
        const QString base = dossier.base();
        QProcess programme;
        const QString fenetre = fenetre_lancee(dossier, programme, x);
        QVERIFY(!fenetre.isEmpty());

        x.cliquer(fenetre, zone_reference.x(), zone_reference.y());
        x.xdotool({QStringLiteral("type"), QStringLiteral("xyz")});
        x.xdotool({QStringLiteral("key"), QStringLiteral("ctrl+a"), QStringLiteral("ctrl+c"), QStringLiteral("End")});
        QTRY_COMPARE(x.presse_papiers(), QStringLiteral("xyz"));
        x.cliquer(fenetre, zone_reference.x(), zone_reference.y(), 3);
        QTest::qWait(300);
        x.xdotool({QStringLiteral("key"), QStringLiteral("l")});
        x.cliquer(fenetre, enregistrer.x(), enregistrer.y());
        QTRY_COMPARE(reference_enregistree(base), QStringLiteral("XYZXYZ"));

        x.cliquer(fenetre, zone_proposition.x(), zone_proposition.y());
        x.xdotool({QStringLiteral("type"), QStringLiteral("a")});
        x.cliquer(fenetre, quitter.x(), quitter.y());
        const QStringList boites = x.fenetres(titre_boite);
        QCOMPARE(boites.size(), 1);
        x.appuyer(boites.front(), QStringLiteral("o"));
        QVERIFY(programme.waitForFinished(10000));
        QCOMPARE(programme.exitCode(), 0);
        QCOMPARE(reference_enregistree(base), QStringLiteral("XYZXYZ"));
    }

    // Under a window manager, the window's outer frame, title bar included,
    // is 200 twips (13 pixels) from the screen's top-left corner; Qt's own
    // options before it are taken.
    void cadre_sous_gestionnaire() {
        serveur_x x;
        QVERIFY(x.pret());
        QVERIFY(x.gerer_fenetres());
        const programme_copie dossier;
        QVERIFY(dossier.pret());
        QProcess programme;
        QVERIFY(dossier.lancer(programme, x, {QStringLiteral("-style"), QStringLiteral("fusion")}));
        const QStringList principales = x.fenetres(titre_principal);
        QCOMPARE(principales.size(), 1);
        const QString fenetre = principales.front();

        // The frame's sizes, once the manager has framed the window: left, right, top, bottom.
        QList<int> bords;
        for (int essai = 0; essai < 100 && bords.size() != 4; ++essai) {
            const QString lu = x.executer(QStringLiteral("xprop"), {QStringLiteral("-id"), fenetre,
                                                                     QStringLiteral("_NET_FRAME_EXTENTS")});
            bords.clear();
            const QString valeurs = lu.section(QLatin1Char('='), 1);
            for (const QString& v : valeurs.split(QLatin1Char(','), Qt::SkipEmptyParts)) bords << v.trimmed().toInt();
            if (bords.size() != 4) QTest::qWait(100);
        }
        QCOMPARE(bords.size(), 4);
        QVERIFY2(bords[2] > 0, "the manager draws no title bar");
        const QString info = x.executer(QStringLiteral("xwininfo"), {QStringLiteral("-id"), fenetre});
        const QRegularExpression re(QStringLiteral("Absolute upper-left X:\\s+(-?\\d+).*Absolute upper-left Y:\\s+(-?\\d+)"),
                                    QRegularExpression::DotMatchesEverythingOption);
        const QRegularExpressionMatch m = re.match(info);
        QVERIFY2(m.hasMatch(), qPrintable(info));
        const QPoint dedans(m.captured(1).toInt(), m.captured(2).toInt());
        QCOMPARE(dedans - QPoint(bords[0], bords[2]), QPoint(13, 13));
        programme.kill();
        programme.waitForFinished();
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

    // A second copy on the same game file says so in a box and leaves; the
    // first one plays on, its game untouched. Killed, the first holds
    // nothing any more: the next start opens the game.
    void deux_exemplaires() {
        serveur_x x;
        QVERIFY(x.pret());
        const programme_copie dossier;
        QVERIFY(dossier.pret());
        const QString base = dossier.base();
        QProcess premier;
        const QString fenetre = fenetre_lancee(dossier, premier, x);
        QVERIFY(!fenetre.isEmpty());
        x.cliquer(fenetre, zone_reference.x(), zone_reference.y());
        x.xdotool({QStringLiteral("type"), QStringLiteral("abc")});
        x.cliquer(fenetre, enregistrer.x(), enregistrer.y());
        QTRY_COMPARE(reference_enregistree(base), QStringLiteral("ABC"));
        const QByteArray avant = octets(base);

        QProcess second;
        QVERIFY(dossier.lancer(second, x));
        const QStringList boites = x.fenetres(titre_boite);
        QCOMPARE(boites.size(), 1);
        QCOMPARE(x.fenetres(titre_principal, false), QStringList{fenetre});
        const QString attendu = QStringLiteral("Le programme ne peut pas démarrer : le fichier « ") + base +
                                QStringLiteral(" » est déjà ouvert par un autre exemplaire du programme, lancé d'ici "
                                               "ou d'un dossier qui mène au même fichier ; fermez cet exemplaire "
                                               "avant d'en lancer un autre.");
        QCOMPARE(x.texte_boite(boites.front()), attendu);
        x.appuyer(boites.front());
        QVERIFY(second.waitForFinished(10000));
        QCOMPARE(second.exitStatus(), QProcess::NormalExit);
        QVERIFY(second.exitCode() != 0);
        QVERIFY(octets(base) == avant);

        x.cliquer(fenetre, zone_reference.x(), zone_reference.y());
        x.xdotool({QStringLiteral("type"), QStringLiteral("d")});
        x.cliquer(fenetre, enregistrer.x(), enregistrer.y());
        QTRY_COMPARE(reference_enregistree(base), QStringLiteral("ABCD"));

        premier.kill();
        QVERIFY(premier.waitForFinished(10000));
        QProcess troisieme;
        const QString suivante = fenetre_lancee(dossier, troisieme, x);
        QVERIFY(!suivante.isEmpty());
        QVERIFY(x.fenetres(titre_boite, false).isEmpty());
        // The saved game came back: what is typed after it is saved with it.
        x.cliquer(suivante, zone_reference.x(), zone_reference.y());
        x.xdotool({QStringLiteral("type"), QStringLiteral("e")});
        x.cliquer(suivante, enregistrer.x(), enregistrer.y());
        QTRY_COMPARE(reference_enregistree(base), QStringLiteral("ABCDE"));
        x.cliquer(suivante, quitter.x(), quitter.y());  // saved: no question
        QVERIFY(troisieme.waitForFinished(10000));
        QCOMPARE(troisieme.exitCode(), 0);
        // No lock file was ever made beside the game.
        QVERIFY(!QFile::exists(base + QStringLiteral(".lock")));
    }

    // "Copier" then "Quitter": where the desktop runs a clipboard manager, the
    // post is still there to paste once the program has ended.
    void message_garde_apres_quitter_data() {
        QTest::addColumn<bool>("gestionnaire");
        QTest::newRow("avec un gestionnaire du presse-papiers") << true;
        QTest::newRow("sans gestionnaire, le message part avec le programme") << false;
    }

    void message_garde_apres_quitter() {
        QFETCH(bool, gestionnaire);
        serveur_x x;
        QVERIFY(x.pret());
        QProcess gardien;
        if (gestionnaire) {
            gardien.setProcessEnvironment(x.environnement());
            gardien.start(QStringLiteral(VOREL_GESTIONNAIRE_PRESSE_PAPIERS), {});
            QVERIFY(gardien.waitForReadyRead(10000));
            QCOMPARE(gardien.readLine().trimmed(), QByteArray("pret"));
        }
        const programme_copie dossier;
        QVERIFY(dossier.pret());
        QProcess programme;
        const QString fenetre = fenetre_lancee(dossier, programme, x);
        QVERIFY(!fenetre.isEmpty());
        x.cliquer(fenetre, zone_reference.x(), zone_reference.y());
        x.xdotool({QStringLiteral("type"), QStringLiteral("le chat")});
        x.cliquer(fenetre, initialiser.x(), initialiser.y());
        x.cliquer(fenetre, enregistrer.x(), enregistrer.y());
        x.cliquer(fenetre, copier.x(), copier.y());
        QString copie;
        QTRY_VERIFY((copie = x.presse_papiers()).startsWith(QStringLiteral("[font=Courier New][size=5]** ****[/size][/font]\r\n")));

        x.cliquer(fenetre, quitter.x(), quitter.y());
        QVERIFY(programme.waitForFinished(10000));
        QCOMPARE(programme.exitStatus(), QProcess::NormalExit);
        QCOMPARE(programme.exitCode(), 0);
        QCOMPARE(x.presse_papiers(), gestionnaire ? copie : QString());
        gardien.kill();
        gardien.waitForFinished(5000);
    }
};

QTEST_GUILESS_MAIN(test_programme)
#include "test_programme.moc"
