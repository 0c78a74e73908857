// The real program, copied into a temporary folder and run on its own X
// server (Xvfb); xdotool finds its windows by title and plays the user.
#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTest>

#include <optional>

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
const QPoint quitter = vorel::essai::bouton_quitter;
using vorel::essai::point_propal;
using vorel::essai::point_ref;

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

// A folder made immutable (the one way to refuse writes to root) for as long as it lives.
struct dossier_immuable {
    std::filesystem::path dossier;
    bool fait;
    explicit dossier_immuable(const QString& d)
        : dossier(d.toStdString()), fait(vorel::essai::rendre_immuable(dossier, true)) {}
    ~dossier_immuable() {
        if (fait) vorel::essai::rendre_immuable(dossier, false);
    }
};

// The one box the program shows, read, then answered with Enter.
QString lire_boite(const serveur_x& x) {
    const QStringList boites = x.fenetres(titre_boite);
    if (boites.size() != 1) return QStringLiteral("%1 boîtes").arg(boites.size());
    const QString texte = x.texte_boite(boites.front());
    x.appuyer(boites.front());
    return texte.trimmed();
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

        x.cliquer(fenetre, quitter.x(), quitter.y());
        QStringList boites = x.fenetres(titre_boite);
        QCOMPARE(boites.size(), 1);
        x.appuyer(boites.front());
        QTRY_VERIFY(x.fenetres(titre_boite, false).isEmpty());
        QCOMPARE(programme.state(), QProcess::Running);
        QCOMPARE(x.fenetres(titre_principal, false).size(), 1);

        x.cliquer(fenetre, point_ref.x(), point_ref.y());
        x.xdotool({QStringLiteral("type"), QStringLiteral("abc")});
        x.cliquer(fenetre, quitter.x(), quitter.y());
        boites = x.fenetres(titre_boite);
        QCOMPARE(boites.size(), 1);
        x.appuyer(boites.front());
        QVERIFY(programme.waitForFinished(10000));
        QCOMPARE(programme.exitStatus(), QProcess::NormalExit);
        QCOMPARE(programme.exitCode(), 0);
    }

    // Once the window is shown, Qt's words are French: a text area's menu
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

        x.cliquer(fenetre, point_ref.x(), point_ref.y());
        x.xdotool({QStringLiteral("type"), QStringLiteral("xyz")});
        x.xdotool({QStringLiteral("key"), QStringLiteral("ctrl+a"), QStringLiteral("ctrl+c"), QStringLiteral("End")});
        QTRY_COMPARE(x.presse_papiers(), QStringLiteral("xyz"));
        x.cliquer(fenetre, point_ref.x(), point_ref.y(), 3);
        QTest::qWait(300);
        x.xdotool({QStringLiteral("key"), QStringLiteral("l")});
        x.cliquer(fenetre, enregistrer.x(), enregistrer.y());
        QTRY_COMPARE(reference_enregistree(base), QStringLiteral("XYZXYZ"));

        x.cliquer(fenetre, point_propal.x(), point_propal.y());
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

    // On a 1366 x 768 laptop at 125 %, under a window manager that draws
    // its title bars: the main window and the journal, frames included,
    // whole on the screen, the journal clear of the proposal area.
    void portable_a_125() {
        serveur_x x(QSize(1366, 768));
        QVERIFY(x.pret());
        QVERIFY(x.gerer_fenetres());
        const programme_copie dossier;
        QVERIFY(dossier.pret());
        QProcess programme;
        QProcessEnvironment echelle;
        echelle.insert(QStringLiteral("QT_SCALE_FACTOR"), QStringLiteral("1.25"));
        QVERIFY(dossier.lancer(programme, x, {}, echelle));
        const QStringList principales = x.fenetres(titre_principal);
        QCOMPARE(principales.size(), 1);
        // The frame as the screen shows it, once the manager has framed the window.
        const auto cadre = [&](const QString& fenetre) {
            QRect r;
            for (int essai = 0; essai < 100 && !r.isValid(); ++essai) {
                const QStringList bords = x.executer(QStringLiteral("xprop"), {QStringLiteral("-id"), fenetre,
                                                                               QStringLiteral("_NET_FRAME_EXTENTS")})
                                              .section(QLatin1Char('='), 1)
                                              .split(QLatin1Char(','), Qt::SkipEmptyParts);
                const QRegularExpressionMatch m =
                    QRegularExpression(QStringLiteral("Absolute upper-left X:\\s+(-?\\d+).*Absolute upper-left Y:\\s+(-?\\d+)"
                                                      ".*Width:\\s+(\\d+).*Height:\\s+(\\d+)"),
                                       QRegularExpression::DotMatchesEverythingOption)
                        .match(x.executer(QStringLiteral("xwininfo"), {QStringLiteral("-id"), fenetre}));
                if (bords.size() == 4 && bords[2].trimmed().toInt() > 0 && m.hasMatch())
                    r = QRect(m.captured(1).toInt(), m.captured(2).toInt(), m.captured(3).toInt(), m.captured(4).toInt())
                            .adjusted(-bords[0].trimmed().toInt(), -bords[2].trimmed().toInt(),
                                      bords[1].trimmed().toInt(), bords[3].trimmed().toInt());
                else
                    QTest::qWait(100);
            }
            return r;
        };
        const QRect ecran(0, 0, 1366, 768);
        // The window checks its frame once shown: it may move or shrink a moment later.
        QTRY_VERIFY2(ecran.contains(cadre(principales.front())), qPrintable(QStringLiteral("%1,%2 %3x%4")
                         .arg(cadre(principales.front()).x()).arg(cadre(principales.front()).y())
                         .arg(cadre(principales.front()).width()).arg(cadre(principales.front()).height())));
        x.appuyer(principales.front(), QStringLiteral("ctrl+alt+j"));
        const QStringList journaux = x.fenetres(QStringLiteral("^Journal des vérifications$"));
        QCOMPARE(journaux.size(), 1);
        const QRect journal = cadre(journaux.front());
        QVERIFY(ecran.contains(journal));
        // The proposal area's designed place, scaled, in the main window's central area.
        const QRect principale = cadre(principales.front());
        QVERIFY(journal.right() < principale.left() + int((696 + 8) * 1.25));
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
        x.cliquer(fenetre, point_ref.x(), point_ref.y());
        x.xdotool({QStringLiteral("type"), QStringLiteral("xyz")});
        x.xdotool({QStringLiteral("key"), QStringLiteral("ctrl+a")});
        const QRect propal(696, 48, 329, 417);
        x.cliquer(fenetre, propal.x() + 60, propal.y() + 60, 2);
        x.xdotool({QStringLiteral("type"), QStringLiteral("le chat")});
        x.cliquer(fenetre, copier.x(), copier.y());  // the area is normalised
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

        x.cliquer(fenetre, enregistrer.x(), enregistrer.y());
        QTest::qWait(300);
        const std::filesystem::path fichier = base.toStdString();
        const QString ref = QString::fromStdString(vorel::essai::valeur_sql(fichier, "SELECT \"base\" FROM \"données\""));
        const QString proposition =
            QString::fromStdString(vorel::essai::valeur_sql(fichier, "SELECT \"propal\" FROM \"données\""));
        QCOMPARE(ref, QStringLiteral("XYZ"));
        QCOMPARE(proposition, QStringLiteral("LE CHAT"));

        x.cliquer(fenetre, quitter.x(), quitter.y());  // saved, no question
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
        x.cliquer(fenetre, point_ref.x(), point_ref.y());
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

        x.cliquer(fenetre, point_ref.x(), point_ref.y());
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
        x.cliquer(suivante, point_ref.x(), point_ref.y());
        x.xdotool({QStringLiteral("type"), QStringLiteral("e")});
        x.cliquer(suivante, enregistrer.x(), enregistrer.y());
        QTRY_COMPARE(reference_enregistree(base), QStringLiteral("ABCDE"));
        x.cliquer(suivante, quitter.x(), quitter.y());  // saved: no question
        QVERIFY(troisieme.waitForFinished(10000));
        QCOMPARE(troisieme.exitCode(), 0);
        // No lock file was ever made beside the game.
        QVERIFY(!QFile::exists(base + QStringLiteral(".lock")));
    }

    // Two program folders whose vorel.mdb is one file: one window, the
    // other start says why in a box; a file with two hard links is refused
    // by both, and a file mounted over another name by that name, each
    // with what to do.
    void un_fichier_deux_dossiers_data() {
        QTest::addColumn<QString>("relier");
        QTest::newRow("lien symbolique") << QStringLiteral("symbolique");
        QTest::newRow("montage du fichier") << QStringLiteral("montage");
        QTest::newRow("lien physique") << QStringLiteral("physique");
    }

    void un_fichier_deux_dossiers() {
        QFETCH(QString, relier);
        serveur_x x;
        QVERIFY(x.pret());
        const programme_copie premier, second;
        QVERIFY(premier.pret() && second.pret());
        const std::filesystem::path fichier = premier.base().toStdString(), autre = second.base().toStdString();
        std::filesystem::remove(autre);
        std::optional<vorel::essai::montage> montage;
        if (relier == QStringLiteral("symbolique")) {
            std::filesystem::create_symlink(fichier, autre);
        } else if (relier == QStringLiteral("physique")) {
            std::filesystem::create_hard_link(fichier, autre);
        } else {
            QFile(second.base()).open(QIODevice::WriteOnly);
            montage.emplace(vorel::essai::montage::lier(fichier, autre));
            if (!montage->fait()) QSKIP("no way to mount here");
        }
        const QString demarrage = QStringLiteral("Le programme ne peut pas démarrer : le fichier « ");
        QProcess un, deux;
        if (relier == QStringLiteral("physique")) {
            for (const auto& [dossier, programme] : {std::pair{&premier, &un}, std::pair{&second, &deux}}) {
                QVERIFY(dossier->lancer(*programme, x));
                QCOMPARE(lire_boite(x), demarrage + dossier->base() +
                                            QStringLiteral(" » porte plusieurs noms sur le disque (des liens "
                                                           "physiques) : un exemplaire du programme arrêté pendant un "
                                                           "enregistrement sous un autre nom l'y laisserait abîmé ; "
                                                           "remplacez ce nom par une copie du fichier (copiez-le, "
                                                           "supprimez-le, puis donnez son nom à la copie) ou par un "
                                                           "lien symbolique vers l'autre nom."));
                QVERIFY(programme->waitForFinished(10000));
                QVERIFY(programme->exitCode() != 0);
            }
            QVERIFY(x.fenetres(titre_principal, false).isEmpty());
            return;
        }
        const QString fenetre = fenetre_lancee(premier, un, x);
        QVERIFY(!fenetre.isEmpty());
        QVERIFY(second.lancer(deux, x));
        QCOMPARE(lire_boite(x), demarrage + second.base() +
                                    QStringLiteral(" » est déjà ouvert par un autre exemplaire du programme, lancé "
                                                   "d'ici ou d'un dossier qui mène au même fichier ; fermez cet "
                                                   "exemplaire avant d'en lancer un autre."));
        QVERIFY(deux.waitForFinished(10000));
        QVERIFY(deux.exitCode() != 0);
        QCOMPARE(x.fenetres(titre_principal, false), QStringList{fenetre});
        un.kill();
        QVERIFY(un.waitForFinished(10000));
        // Killed, the first holds nothing: the second now opens the game,
        // unless its name is a file mounted over it, where a killed save
        // would leave the game damaged for the first.
        QProcess trois;
        if (montage) {
            QVERIFY(second.lancer(trois, x));
            QCOMPARE(lire_boite(x), demarrage + second.base() +
                                        QStringLiteral(" » est un autre fichier monté à ce nom (mount --bind) : un "
                                                       "exemplaire du programme arrêté pendant un enregistrement sous "
                                                       "ce nom laisserait l'autre abîmé ; lancez le programme du "
                                                       "dossier du fichier d'origine, ou montez le dossier entier "
                                                       "plutôt que le seul fichier."));
            QVERIFY(trois.waitForFinished(10000));
            QVERIFY(x.fenetres(titre_principal, false).isEmpty());
            return;
        }
        QVERIFY(!fenetre_lancee(second, trois, x).isEmpty());
        QVERIFY(x.fenetres(titre_boite, false).isEmpty());
        trois.kill();
        trois.waitForFinished(10000);
    }

    // A read-only medium carrying a played game: that game opens, after a
    // box that says so and that it cannot be saved there; no blank game is
    // made in the data folder.
    void dossier_en_lecture_seule() {
        serveur_x x;
        QVERIFY(x.pret());
        const programme_copie dossier;
        QVERIFY(dossier.pret());
        vorel::essai::executer_sql(dossier.base().toStdString(), "UPDATE \"données\" SET base = 'LE CHAT'");
        const QByteArray avant = octets(dossier.base());
        const dossier_immuable protege(dossier.fichier(QString()));
        if (!protege.fait) QSKIP("no way to protect a folder");
        QProcess programme;
        QVERIFY(dossier.lancer(programme, x));
        QVERIFY(x.fenetres(titre_principal, false).isEmpty());
        // Its first line: the second says how to go on.
        QCOMPARE(lire_boite(x), QStringLiteral("Le dossier du programme « ") + QDir(dossier.fichier(QString())).path() +
                                    QStringLiteral(" » ne peut pas être écrit (une clé ou un disque en lecture seule, "
                                                   "par exemple) : la partie de « ") + dossier.base() +
                                    QStringLiteral(" » s'ouvre, mais « Enregistrer » ne pourra pas la garder."));
        const QStringList principales = x.fenetres(titre_principal);
        QCOMPARE(principales.size(), 1);
        // The game shown is that one: a save of a change says why it cannot be
        // written there (the game as opened is already what the file holds).
        x.cliquer(principales.front(), initialiser.x(), initialiser.y());
        x.cliquer(principales.front(), enregistrer.x(), enregistrer.y());
        QVERIFY(lire_boite(x).startsWith(QStringLiteral("La partie n'a pas été enregistrée : le dossier « ")));
        QVERIFY(!QDir(dossier.fichier(QStringLiteral("donnees"))).exists());
        QVERIFY(octets(dossier.base()) == avant);
        programme.kill();
        programme.waitForFinished(10000);
    }

    // A system-wide install, whose vorel.mdb is the template, with the user's
    // data folder on a full disk: the box says so, and no window opens.
    void disque_plein_a_la_premiere_copie() {
        serveur_x x;
        QVERIFY(x.pret());
        const programme_copie dossier;
        QVERIFY(dossier.pret());
        const QString donnees = dossier.fichier(QStringLiteral("donnees"));
        QVERIFY(QDir().mkdir(donnees));
        const auto disque = vorel::essai::montage::disque(donnees.toStdString(), 8192);
        if (!disque.fait()) QSKIP("no way to mount a small disk");
        const dossier_immuable protege(dossier.fichier(QString()));
        if (!protege.fait) QSKIP("no way to protect a folder");
        QProcess programme;
        QVERIFY(dossier.lancer(programme, x));
        QCOMPARE(lire_boite(x), QStringLiteral("Le programme ne peut pas démarrer : le fichier « ") + donnees +
                                    QStringLiteral("/vorel/vorel.mdb » n'a pas pu être fait à partir du modèle « ") +
                                    dossier.base() + QStringLiteral(" » : le disque qui porte le dossier « ") + donnees +
                                    QStringLiteral("/vorel » est plein ; libérez de la place, puis relancez le "
                                                   "programme."));
        QVERIFY(programme.waitForFinished(10000));
        QVERIFY(programme.exitCode() != 0);
        QVERIFY(x.fenetres(titre_principal, false).isEmpty());
        QVERIFY(QDir(donnees + QStringLiteral("/vorel")).isEmpty());
    }

    // The game file removed while the program plays on it: "Enregistrer"
    // says so, and makes no file in its place.
    void fichier_supprime_pendant_la_partie() {
        serveur_x x;
        QVERIFY(x.pret());
        const programme_copie dossier;
        QVERIFY(dossier.pret());
        QProcess programme;
        const QString fenetre = fenetre_lancee(dossier, programme, x);
        QVERIFY(!fenetre.isEmpty());
        x.cliquer(fenetre, point_ref.x(), point_ref.y());
        x.xdotool({QStringLiteral("type"), QStringLiteral("abc")});
        QVERIFY(QFile::remove(dossier.base()));
        x.cliquer(fenetre, enregistrer.x(), enregistrer.y());
        QCOMPARE(lire_boite(x), QStringLiteral("La partie n'a pas été enregistrée : le fichier « ") + dossier.base() +
                                    QStringLiteral(" » a été supprimé, renommé, déplacé ou remplacé depuis le "
                                                   "démarrage du programme, qui ne peut donc plus l'écrire ; "
                                                   "remettez-le à sa place sous ce nom (depuis la corbeille s'il y "
                                                   "est), puis réessayez."));
        QVERIFY(!QFile::exists(dossier.base()));
        programme.kill();
        programme.waitForFinished(10000);
    }

    // A relative XDG_DATA_HOME is ignored: the game is made in the home's
    // data folder, never under the folder the program was started from, and
    // the first start says where.
    void dossier_de_donnees_relatif() {
        serveur_x x;
        QVERIFY(x.pret());
        const programme_copie dossier;
        QVERIFY(dossier.pret());
        const QTemporaryDir depart;
        const dossier_immuable protege(dossier.fichier(QString()));
        if (!protege.fait) QSKIP("no way to protect a folder");
        QProcessEnvironment env = x.environnement();
        env.insert(QStringLiteral("HOME"), depart.filePath(QStringLiteral("maison")));
        env.insert(QStringLiteral("XDG_DATA_HOME"), QStringLiteral("relatif"));
        QProcess programme;
        programme.setProcessEnvironment(env);
        programme.setWorkingDirectory(depart.path());
        programme.start(dossier.fichier(QStringLiteral("vorel")), {});
        QVERIFY(programme.waitForStarted());
        // The first start says where it keeps the game.
        const QString gardee = depart.filePath(QStringLiteral("maison/.local/share/vorel/vorel.mdb"));
        QCOMPARE(lire_boite(x), QStringLiteral("Le dossier du programme « ") + QDir(dossier.fichier(QString())).path() +
                                    QStringLiteral(" » ne peut pas être écrit : la partie est gardée dans « ") +
                                    gardee + QStringLiteral(" », faite à partir de « ") + dossier.base() +
                                    QStringLiteral(" », qui reste tel quel."));
        QCOMPARE(x.fenetres(titre_principal).size(), 1);
        QVERIFY(QFile::exists(gardee));
        QVERIFY(!QDir(depart.filePath(QStringLiteral("relatif"))).exists());
        programme.kill();
        programme.waitForFinished(10000);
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
        x.cliquer(fenetre, point_ref.x(), point_ref.y());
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
