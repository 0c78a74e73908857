// The real program, copied into a temporary folder and run on its own X
// server (Xvfb); xdotool finds its windows by title and plays the user.
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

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
    void cliquer(const QString& fenetre, int x, int y) const {
        const QString geometrie = xdotool({QStringLiteral("getwindowgeometry"), QStringLiteral("--shell"), fenetre});
        const QRegularExpression re(QStringLiteral("X=(\\d+)\\s+Y=(\\d+)"));
        const QRegularExpressionMatch m = re.match(geometrie);
        xdotool({QStringLiteral("mousemove"), QString::number(m.captured(1).toInt() + x),
                 QString::number(m.captured(2).toInt() + 22 + y), QStringLiteral("click"), QStringLiteral("1")});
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
};

QTEST_GUILESS_MAIN(test_programme)
#include "test_programme.moc"
