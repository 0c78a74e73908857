// A long paste by mistake, then "Enregistrer", on the real window: what the
// save writes comes back whole at the next start; what the next start could
// not give back is refused in a message box, with the file and the area's text left
// as they were.
#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QTableView>
#include <QTest>
#include <QTextEdit>

#include "outils_fenetre.h"
#include "jeu/source_journal.h"
#include "jeu/polices.h"

using namespace vorel::essai;

namespace {

// `n` bytes in UTF-8 that every clean-up keeps as they are: "É"s, an "A" to make up.
QString de_taille(int n) { return QString(n / 2, QChar(0x00C9)) + QString(n % 2, QLatin1Char('A')); }

QLineEdit* editeur_joueur(const fenetre_essai& f) {
    f.action("mnu_journal")->trigger();
    auto* table = f.fenetre->findChild<QTableView*>(QStringLiteral("table_journal"));
    if (!table) qFatal("no journal window");
    const QModelIndex i = table->model()->index(0, vorel::source_journal::joueur);
    table->setCurrentIndex(i);
    table->edit(i);
    for (QLineEdit* e : table->viewport()->findChildren<QLineEdit*>())
        if (e->isVisible()) return e;
    qFatal("no editor for the player");
}

QString joueur(const fenetre_essai& f) {
    f.action("mnu_journal")->trigger();
    const QAbstractItemModel* m = f.fenetre->findChild<QTableView*>(QStringLiteral("table_journal"))->model();
    return m->rowCount() == 1 ? m->data(m->index(0, vorel::source_journal::joueur)).toString() : QStringLiteral("?");
}

// Pastes the clipboard where the row says, as the user does with Ctrl+V.
void coller(const fenetre_essai& f, const QString& ou, const QString& valeur) {
    QGuiApplication::clipboard()->setText(valeur);
    if (ou == QLatin1String("joueur")) {
        QLineEdit* e = editeur_joueur(f);
        QTest::keyClick(e, Qt::Key_V, Qt::ControlModifier);
        QTest::keyClick(e, Qt::Key_Return);
        QTRY_COMPARE(joueur(f).size(), valeur.size());
        f.fenetre->activateWindow();
        return;
    }
    QWidget* zone = f.controle(ou.toUtf8().constData());
    zone->setFocus();
    QTest::keyClick(zone, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(zone, Qt::Key_V, Qt::ControlModifier);
}

QString montre(const fenetre_essai& f, const QString& ou) {
    return ou == QLatin1String("joueur") ? joueur(f) : f.texte(ou.toUtf8().constData());
}

}  // namespace

class test_limite_enregistrement : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { vorel::substituer_polices(); }

    void enregistrer_puis_redemarrer_data() {
        QTest::addColumn<QString>("ou");
        QTest::addColumn<QString>("valeur");
        QTest::addColumn<QString>("refus");  // what the box says after the save's own words; empty when saved
        const auto trop = [](const QString& quoi, const QString& octets) {
            return quoi + QStringLiteral(" fait ") + octets +
                   QStringLiteral(" octets, plus que les 10\u00A0000 qu'un champ du fichier de partie peut garder "
                                  "(une lettre accentuée en compte 2) ; raccourcissez ce texte, puis enregistrez de "
                                  "nouveau.");
        };
        const QString propal = QStringLiteral("le texte proposé");
        QTest::newRow("proposition de 120 000 octets")
            << "propal" << de_taille(120'000) << trop(propal, QStringLiteral("120\u00A0000"));
        QTest::newRow("référence de 120 000 octets")
            << "ref" << de_taille(120'000) << trop(QStringLiteral("le texte de référence"), QStringLiteral("120\u00A0000"));
        QTest::newRow("nom de joueur de 150 000 caractères")
            << "joueur" << QString(150'000, QLatin1Char('Z'))
            << trop(QStringLiteral("la case « Joueur » de la vérification n° 1"), QStringLiteral("150\u00A0000"));
        QTest::newRow("proposition de 10 000 octets") << "propal" << de_taille(10'000) << QString();
        QTest::newRow("proposition de 10 001 octets")
            << "propal" << de_taille(10'001) << trop(propal, QStringLiteral("10\u00A0001"));
        QTest::newRow("référence de 10 000 octets") << "ref" << de_taille(10'000) << QString();
        QTest::newRow("nom de joueur de 10 000 octets") << "joueur" << de_taille(10'000) << QString();
        QTest::newRow("nom de joueur de 10 001 octets")
            << "joueur" << de_taille(10'001)
            << trop(QStringLiteral("la case « Joueur » de la vérification n° 1"), QStringLiteral("10\u00A0001"));
    }

    void enregistrer_puis_redemarrer() {
        QFETCH(QString, ou);
        QFETCH(QString, valeur);
        QFETCH(QString, refus);
        dossier_programme dossier;
        auto f = std::make_unique<fenetre_essai>(dossier);
        // A saved game with one check in its journal.
        f->taper("ref", QStringLiteral("le chat"));
        f->cliquer("init");
        f->taper("propal", QStringLiteral("la chat"));
        f->cliquer("Générer");
        QVERIFY(sans_boite([&] { f->cliquer("record"); }));
        const std::string avant = octets_fichier(dossier.fichier());

        coller(*f, ou, valeur);
        if (refus.isEmpty()) {
            QVERIFY(sans_boite([&] { f->cliquer("record"); }));
            QCOMPARE(montre(*f, ou), valeur);
            QVERIFY(sans_boite([&] { f->cliquer("quit"); }));  // saved: no question
            f.reset();
            fenetre_essai suite(dossier);
            QVERIFY(montre(suite, ou) == valeur);
            return;
        }
        const std::optional<boite_lue> lue = repondre_boite([&] { f->cliquer("record"); }, QMessageBox::Ok);
        QVERIFY(lue);
        QCOMPARE(lue->titre, QStringLiteral("vorel"));
        QCOMPARE(lue->icone, QMessageBox::Critical);
        QCOMPARE(lue->texte, QStringLiteral("La partie n'a pas été enregistrée : ") + refus);
        QVERIFY(octets_fichier(dossier.fichier()) == avant);
        QVERIFY(montre(*f, ou) == valeur);  // there to be shortened
        // Not saved: leaving asks, unless only the reference changed since the last save.
        if (ou != QLatin1String("ref")) {
            QVERIFY(repondre_boite([&] { f->cliquer("quit"); }, QMessageBox::No));
            QCOMPARE(f->fins, 0);
        }
    }
};

QTEST_MAIN(test_limite_enregistrement)
#include "test_limite_enregistrement.moc"
