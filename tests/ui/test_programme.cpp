// The real program, copied into a temporary folder and run on its own X
// server (Xvfb); xdotool finds its windows by title and plays the user.
#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include "tests/outils/dossier_programme.h"


namespace {

const QString titre_principal = QStringLiteral("^DUVO - Vorel : Jeux de mots - Version 2\\.6\\.8$");
const QString titre_boite = QStringLiteral("^vorel$");

class serveur_x {
public:
    serveur_x() {
        xvfb_.start(QStringLiteral("Xvfb"), {QStringLiteral("-displayfd"), QStringLiteral("1"),
                                             QStringLiteral("-screen"), QStringLiteral("0"),
                                             QStringLiteral("1100x760x24"), QStringLiteral("-nolisten"),
                                             QStringLiteral("tcp")});
        if (xvfb_.waitForReadyRead(10000))
            affichage_ = QLatin1Char(':') + QString::fromLatin1(xvfb_.readLine()).trimmed();
    }
    ~serveur_x() {
        xvfb_.terminate();
        xvfb_.waitForFinished(5000);
    }
    bool pret() const { return affichage_.size() > 1; }

    QProcessEnvironment environnement() const {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("DISPLAY"), affichage_);
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
        return env;
    }

    QString xdotool(const QStringList& arguments) const {
        QProcess p;
        p.setProcessEnvironment(environnement());
        p.start(QStringLiteral("xdotool"), arguments);
        p.waitForFinished(10000);
        return QString::fromUtf8(p.readAllStandardOutput()).trimmed();
    }

    // The windows whose title matches, waited for up to 10 s when `attendre`.
    QStringList fenetres(const QString& titre, bool attendre = true) const {
        for (int essai = 0; essai < 100; ++essai) {
            const QString ids = xdotool({QStringLiteral("search"), QStringLiteral("--onlyvisible"),
                                         QStringLiteral("--name"), titre});
            if (!ids.isEmpty() || !attendre) return ids.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
            QTest::qWait(100);
        }
        return {};
    }

    void appuyer_entree(const QString& fenetre) const {
        xdotool({QStringLiteral("windowfocus"), QStringLiteral("--sync"), fenetre});
        xdotool({QStringLiteral("key"), QStringLiteral("Return")});
    }

    // A left click at a point of the window's central area (below its menu bar).
    void cliquer(const QString& fenetre, int x, int y, int bouton = 1) const {
        const QString geometrie = xdotool({QStringLiteral("getwindowgeometry"), QStringLiteral("--shell"), fenetre});
        const QRegularExpression re(QStringLiteral("X=(\\d+)\\s+Y=(\\d+)"));
        const QRegularExpressionMatch m = re.match(geometrie);
        xdotool({QStringLiteral("mousemove"), QString::number(m.captured(1).toInt() + x),
                 QString::number(m.captured(2).toInt() + 22 + y), QStringLiteral("click"), QString::number(bouton)});
    }

    // What the X server shows of the window, menu bar included.
    QImage capture(const QString& fenetre, const QString& fichier) const {
        QProcess p;
        p.setProcessEnvironment(environnement());
        p.start(QStringLiteral("import"), {QStringLiteral("-window"), fenetre, fichier});
        p.waitForFinished(10000);
        return QImage(fichier);
    }

private:
    QProcess xvfb_;
    QString affichage_;
};

}  // namespace

class test_programme : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        for (const char* outil : {"Xvfb", "xdotool"})
            QVERIFY2(!QStandardPaths::findExecutable(QString::fromLatin1(outil)).isEmpty(), outil);
    }

    // No vorel.mdb beside the program: the store's error in a box, no main window, a failure code.
    void sans_base() {
        serveur_x x;
        QVERIFY(x.pret());
        QTemporaryDir dossier;
        QVERIFY(QFile::copy(QStringLiteral(VOREL_PROGRAMME), dossier.filePath(QStringLiteral("vorel"))));
        QProcess programme;
        programme.setProcessEnvironment(x.environnement());
        programme.start(dossier.filePath(QStringLiteral("vorel")), {});
        QVERIFY(programme.waitForStarted());

        const QStringList boites = x.fenetres(titre_boite);
        QCOMPARE(boites.size(), 1);
        QVERIFY(x.fenetres(titre_principal, false).isEmpty());
        QCOMPARE(programme.state(), QProcess::Running);  // waits for the answer
        x.appuyer_entree(boites.front());
        QVERIFY(programme.waitForFinished(10000));
        QCOMPARE(programme.exitStatus(), QProcess::NormalExit);
        QVERIFY(programme.exitCode() != 0);
    }

    // With its base: the main window; Quitter refuses without a reference,
    // then asks, and Yes (the default, Enter) ends the program with success.
    void avec_base() {
        serveur_x x;
        QVERIFY(x.pret());
        QTemporaryDir dossier;
        QVERIFY(QFile::copy(QStringLiteral(VOREL_PROGRAMME), dossier.filePath(QStringLiteral("vorel"))));
        QVERIFY(QFile::copy(QStringLiteral(VOREL_BASE_LIVREE), dossier.filePath(QStringLiteral("vorel.mdb"))));
        QFile::setPermissions(dossier.filePath(QStringLiteral("vorel.mdb")), QFile::ReadOwner | QFile::WriteOwner);
        QProcess programme;
        programme.setProcessEnvironment(x.environnement());
        programme.start(dossier.filePath(QStringLiteral("vorel")), {});
        QVERIFY(programme.waitForStarted());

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
        QTemporaryDir dossier;
        QVERIFY(QFile::copy(QStringLiteral(VOREL_PROGRAMME), dossier.filePath(QStringLiteral("vorel"))));
        const QString base = dossier.filePath(QStringLiteral("vorel.mdb"));
        QVERIFY(QFile::copy(QStringLiteral(VOREL_BASE_LIVREE), base));
        QFile::setPermissions(base, QFile::ReadOwner | QFile::WriteOwner);
        QProcess programme;
        programme.setProcessEnvironment(x.environnement());
        programme.start(dossier.filePath(QStringLiteral("vorel")), {});
        QVERIFY(programme.waitForStarted());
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

        const QImage image = x.capture(fenetre, dossier.filePath(QStringLiteral("capture.png")));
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
