// The command line of the real program: answers printed on the standard
// streams with their exit codes, without a display and without a store.
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include "essais/faits_fenetre.h"

// Starts the built program as a child process and judges it by its exit code and its two output
// streams. QtTest pairs `options` with `options_data` by name and runs it once for each row. The
// first two tests work on a copy of the program in a temporary folder of their own, so what lies
// beside it is known; `aide` runs it where it was built.
class test_ligne_commande : public QObject {
    Q_OBJECT

private slots:
    void options_data() {
        // The columns come before the rows, and each row gives its values in this order and with
        // these exact types. `QFETCH` later finds them by name.
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("sortie");   // the whole standard output, or a part of it after "…"
        QTest::addColumn<QString>("erreur");   // a part of the standard error
        // Without a leading "…" the whole output is compared, so the final newline counts, and so
        // would anything printed before or after the version.
        const QString version = QStringLiteral("vorel %1\n").arg(vorel::essai::version_projet);
        QTest::newRow("--version") << QStringList{QStringLiteral("--version")} << 0 << version << QString();
        QTest::newRow("-v") << QStringList{QStringLiteral("-v")} << 0 << version << QString();
        QTest::newRow("--help") << QStringList{QStringLiteral("--help")} << 0
                                << QStringLiteral("…Affiche la version du programme et s'arrête.") << QString();
        // A valid option that comes first does not win: the mistake after it still gives code 1,
        // and standard output stays empty instead of showing the help.
        QTest::newRow("-h before a mistake") << QStringList{QStringLiteral("-h"), QStringLiteral("--bof")} << 1
                                             << QString() << QStringLiteral("vorel : option inconnue « --bof ».");
        QTest::newRow("unknown long") << QStringList{QStringLiteral("--bof")} << 1 << QString()
                                      << QStringLiteral("vorel : option inconnue « --bof ».\n\nUtilisation : ");
        QTest::newRow("unknown short") << QStringList{QStringLiteral("-x")} << 1 << QString()
                                       << QStringLiteral("option inconnue « -x »");
        // Qt's own options are Qt's; what is left is quoted whole, as typed.
        QTest::newRow("Qt's style") << QStringList{QStringLiteral("-style"), QStringLiteral("fusion"),
                                                   QStringLiteral("--version")} << 0 << version << QString();
        // `-platform` and `-qwindowgeometry` take a value, `-reverse` does not. A value left
        // behind by Qt would count as an unexpected argument and give code 1, so code 0 shows that
        // the pairs were removed together.
        QTest::newRow("Qt's platform and others")
            << QStringList{QStringLiteral("-platform"), QStringLiteral("offscreen"), QStringLiteral("-reverse"),
                           QStringLiteral("-qwindowgeometry"), QStringLiteral("200x100+5+5"), QStringLiteral("--help")}
            << 0 << QStringLiteral("…-h, --help") << QString();
        // Two things are left here, `-styl` and `fusion`; the error has to name the option.
        QTest::newRow("a mistyped Qt option") << QStringList{QStringLiteral("-styl"), QStringLiteral("fusion")} << 1
                                              << QString() << QStringLiteral("option inconnue « -styl ».");
        // Short options are not grouped: `-hv` is not read as `-h` and `-v`.
        QTest::newRow("one dash, several letters") << QStringList{QStringLiteral("-hv")} << 1 << QString()
                                                   << QStringLiteral("option inconnue « -hv ».");
        QTest::newRow("with a value") << QStringList{QStringLiteral("--bof=3")} << 1 << QString()
                                      << QStringLiteral("option inconnue « --bof=3 ».");
        QTest::newRow("argument") << QStringList{QStringLiteral("partie.mdb")} << 1 << QString()
                                  << QStringLiteral("vorel : argument inattendu « partie.mdb »");
        // Only the help's heading is expected in the error output, so the wording of the error
        // itself is left free.
        QTest::newRow("value after --version") << QStringList{QStringLiteral("--version=2")} << 1 << QString()
                                               << QStringLiteral("Options :");
    }

    void options() {
        QFETCH(QStringList, arguments);
        QFETCH(int, code);
        QFETCH(QString, sortie);
        QFETCH(QString, erreur);

        // Alone in a folder without vorel.mdb, on the X11 platform with no
        // display: a window or the store would end it with a message or an abort.
        QTemporaryDir dossier;
        const QString programme = dossier.filePath(QStringLiteral("vorel"));
        // The copy keeps the permissions of the source, so it can be run.
        QVERIFY(QFile::copy(QStringLiteral(VOREL_PROGRAMME), programme));
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.remove(QStringLiteral("DISPLAY"));
        env.remove(QStringLiteral("WAYLAND_DISPLAY"));
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
        QProcess p;
        p.setProcessEnvironment(env);
        p.start(programme, arguments);
        // False after ten seconds, or if the program could not start: a program that stays open
        // fails here instead of blocking the run.
        QVERIFY(p.waitForFinished(10000));
        const QString lue = QString::fromUtf8(p.readAllStandardOutput());
        const QString erreur_lue = QString::fromUtf8(p.readAllStandardError());

        // Checked before the code, because `exitCode` means nothing after a crash.
        QCOMPARE(p.exitStatus(), QProcess::NormalExit);
        QCOMPARE(p.exitCode(), code);
        // `mid(1)` drops the "…" mark and leaves the part to look for. Rows that expect an error
        // have an empty `sortie`, so they take the other branch and require that nothing was
        // printed.
        if (sortie.startsWith(QChar(u'…')))
            QVERIFY2(lue.contains(sortie.mid(1)), qPrintable(lue));
        else
            QCOMPARE(lue, sortie);
        // An empty `erreur` is contained in any text, so rows that succeed ask nothing of the
        // error stream.
        QVERIFY2(erreur_lue.contains(erreur), qPrintable(erreur_lue));
        // A mistake repeats the help after the error.
        if (code != 0) QVERIFY2(erreur_lue.contains(QStringLiteral("-h, --help")), qPrintable(erreur_lue));
        // Answering on the command line must not create a store beside the program.
        QVERIFY(!QFile::exists(dossier.filePath(QStringLiteral("vorel.mdb"))));
    }

    // Qt's options before a start: the window opens on the platform they
    // name (where the X11 one, with no display, would end the program).
    void options_de_qt_au_demarrage() {
        QTemporaryDir dossier;
        const QString programme = dossier.filePath(QStringLiteral("vorel"));
        QVERIFY(QFile::copy(QStringLiteral(VOREL_PROGRAMME), programme));
        QVERIFY(QFile::copy(QStringLiteral(VOREL_MODELE), dossier.filePath(QStringLiteral("vorel.mdb"))));
        // `QFile::copy` carries over the model's permissions, which may be read-only; the owner
        // must be able to write to the store.
        QVERIFY(QFile::setPermissions(dossier.filePath(QStringLiteral("vorel.mdb")),
                                      QFile::ReadOwner | QFile::WriteOwner));
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.remove(QStringLiteral("DISPLAY"));
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
        // Both point into the temporary folder, so what the program writes under them goes away
        // with it and the user's own data is left alone.
        env.insert(QStringLiteral("HOME"), dossier.path());
        env.insert(QStringLiteral("XDG_DATA_HOME"), dossier.filePath(QStringLiteral("donnees")));
        QProcess p;
        p.setProcessEnvironment(env);
        // The `-platform` option has to win over `QT_QPA_PLATFORM`, set to xcb above.
        p.start(programme, {QStringLiteral("-platform"), QStringLiteral("offscreen"), QStringLiteral("-style"),
                            QStringLiteral("fusion")});
        QVERIFY(p.waitForStarted());
        // Here success is the wait running out: after 1.5 seconds the program must still be
        // running. If it ended sooner, its error output explains the failure.
        QVERIFY2(!p.waitForFinished(1500), qPrintable(QString::fromUtf8(p.readAllStandardError())));
        p.kill();
        // Lets the killed process end before its remaining output is read and the folder is
        // removed.
        p.waitForFinished();
        QVERIFY(!QString::fromUtf8(p.readAllStandardError()).contains(QStringLiteral("option inconnue")));
    }

    // The help in full: French words only, Qt's among them.
    void aide() {
        QProcess p;
        p.start(QStringLiteral(VOREL_PROGRAMME), {QStringLiteral("--help")});
        QVERIFY(p.waitForFinished(10000));
        const QString aide = QString::fromUtf8(p.readAllStandardOutput());
        // What stands between these two pieces, the program's name, is not checked.
        QVERIFY2(aide.startsWith(QStringLiteral("Utilisation : ")) && aide.contains(QStringLiteral(" [options]\n")),
                 qPrintable(aide));
        // The spaces are part of the comparison, so these lines also fix the alignment of the two
        // descriptions.
        for (const QString& ligne : {QStringLiteral("Outil du meneur d'une partie de vorel"), QStringLiteral("\nOptions :\n"),
                                     QStringLiteral("-h, --help     Affiche cette aide et s'arrête.\n"),
                                     QStringLiteral("-v, --version  Affiche la version du programme et s'arrête.\n")})
            QVERIFY2(aide.contains(ligne), qPrintable(ligne));
    }
};

// Creates an application object without a GUI, so the test itself needs no display; only the
// programs it starts deal with one.
QTEST_GUILESS_MAIN(test_ligne_commande)
#include "test_ligne_commande.moc"
