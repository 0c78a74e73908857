// The real program started on its own X server with a store that holds one
// huge field, written there by other means, or one as long as a save may
// write: its window must still come within a second, as a stored text too
// long for the game counts as unreadable and one at the bound comes back.

#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTest>

#include <string>

#include "serveur_x.h"
#include "tests/outils/dossier_programme.h"

using vorel::essai::programme_copie;
using vorel::essai::serveur_x;
using vorel::essai::titre_boite;
using vorel::essai::titre_principal;

namespace {

// One field of the copy's first row set to `valeur`, as a bound text.
bool ecrire_champ(const QString& fichier, const char* table, const char* champ, const std::string& valeur) {
    try {
        vorel::essai::ecrire_texte_sql(fichier.toStdString(), table, champ, valeur);
        return true;
    } catch (const std::exception& e) {
        qWarning("%s", e.what());
        return false;
    }
}

std::string repeter(const std::string& motif, std::size_t octets) {
    std::string t;
    t.reserve(octets);
    while (t.size() + motif.size() <= octets) t += motif;
    return t;
}

}  // namespace

class test_demarrage_volumineux : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        for (const char* outil : {"Xvfb", "xdotool"})
            QVERIFY2(!QStandardPaths::findExecutable(QString::fromLatin1(outil)).isEmpty(), outil);
    }

    void fenetre_en_une_seconde_data() {
        QTest::addColumn<QByteArray>("table");
        QTest::addColumn<QByteArray>("champ");
        QTest::addColumn<QByteArray>("motif");
        QTest::addColumn<qint64>("octets");
        // 10 million characters of a proposal, plain letters and spaces.
        QTest::newRow("proposition de 10 millions de caractères")
            << QByteArray("données") << QByteArray("propal") << QByteArray("LE CHAT ") << qint64(10'000'000);
        QTest::newRow("référence de 50 Mo")
            << QByteArray("données") << QByteArray("base") << QByteArray("ÉTÉ À LA MER ") << qint64(50'000'000);
        QTest::newRow("texte trouvé de 50 Mo")
            << QByteArray("données") << QByteArray("result") << QByteArray("*") << qint64(50'000'000);
        QTest::newRow("nom de police de 50 Mo")
            << QByteArray("couleurs") << QByteArray("font_name_propal") << QByteArray("Courier New")
            << qint64(50'000'000);
        QTest::newRow("reste de 50 Mo")
            << QByteArray("compteurs") << QByteArray("nb_lettres") << QByteArray("SEPT ") << qint64(50'000'000);
        // The most that a save writes, which start-up gives back whole.
        // One unbroken word is the slowest to lay out.
        QTest::newRow("proposition de 10 000 octets")
            << QByteArray("données") << QByteArray("propal") << QByteArray("A") << qint64(10'000);
        QTest::newRow("référence de 10 000 octets")
            << QByteArray("données") << QByteArray("base") << QByteArray("É") << qint64(10'000);
        QTest::newRow("joueur de 10 000 octets")
            << QByteArray("journal") << QByteArray("joueur") << QByteArray("Zoé") << qint64(10'000);
    }

    void fenetre_en_une_seconde() {
        QFETCH(QByteArray, table);
        QFETCH(QByteArray, champ);
        QFETCH(QByteArray, motif);
        QFETCH(qint64, octets);

        const programme_copie dossier;
        QVERIFY(dossier.pret());
        const QString base = dossier.base();
        const std::string valeur = repeter(motif.toStdString(), static_cast<std::size_t>(octets));
        if (champ == "propal" && octets == 10'000'000) QCOMPARE(QString::fromStdString(valeur).size(), 10'000'000);
        if (table == "journal")
            vorel::essai::executer_sql(base.toStdString(), "INSERT INTO journal (numero, proposition) VALUES (1, 'LE')");
        QVERIFY(ecrire_champ(base, table.constData(), champ.constData(), valeur));
        QFile avant(base);
        QVERIFY(avant.open(QIODevice::ReadOnly));
        const QByteArray octets_avant = avant.readAll();
        avant.close();

        serveur_x x;
        QVERIFY(x.pret());
        QProcess programme;
        QElapsedTimer chrono;
        chrono.start();
        QVERIFY(dossier.lancer(programme, x));
        QStringList principales;
        while (principales.isEmpty() && chrono.elapsed() < 5000) {
            principales = x.fenetres(titre_principal, false);
            if (principales.isEmpty()) QTest::qWait(10);
        }
        const qint64 delai = chrono.elapsed();
        QCOMPARE(principales.size(), 1);
        QVERIFY2(delai <= 1000, qPrintable(QStringLiteral("fenêtre après %1 ms").arg(delai)));
        QVERIFY(x.fenetres(titre_boite, false).isEmpty());

        programme.kill();
        programme.waitForFinished(5000);
        QFile apres(base);
        QVERIFY(apres.open(QIODevice::ReadOnly));
        QVERIFY2(apres.readAll() == octets_avant, "le démarrage n'écrit rien dans le fichier");
    }
};

QTEST_GUILESS_MAIN(test_demarrage_volumineux)
#include "test_demarrage_volumineux.moc"
