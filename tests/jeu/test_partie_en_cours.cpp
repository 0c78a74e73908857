// The game in progress without a window: what its operations change, what
// they announce, and its journal model as Qt's views rely on it.

#include <memory>

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QTest>

#include "core/texte_qt.h"
#include "jeu/source_journal.h"
#include "jeu/partie_en_cours.h"
#include "tests/outils/dossier_programme.h"
#include "tests/store/demarrage_essai.h"

using namespace vorel;
using essai::dossier_programme;

namespace {

// The game as start-up leaves it on the shipped file, with a check accepted
// on "LE CHAT DORT" by a named player.
struct partie_jouee {
    dossier_programme dossier;
    etat_partie etat;
    std::unique_ptr<partie_en_cours> partie;
    std::unique_ptr<QAbstractItemModelTester> controle;

    partie_jouee() {
        essai::demarrage_lu d = essai::demarrer(dossier.dossier(), etat);
        partie = std::make_unique<partie_en_cours>(etat, std::move(d.base), std::move(d.journal_restaure), nullptr);
        controle = std::make_unique<QAbstractItemModelTester>(
            partie->journal_verifications(), QAbstractItemModelTester::FailureReportingMode::QtTest);
        partie->lire(U"LE CHAT DORT", {}, {});
        if (partie->initialiser()) qFatal("initialisation refused");
        partie->lire(partie->etat().ref, U"LE CHAT DORS", partie->etat().lettres);
        partie->nommer_joueur_suivant(U"Alice");
    }

    QString soluce() const { return vers_qstring(partie->etat().soluce); }
    int lignes() { return partie->journal_verifications()->rowCount(); }
};

}  // namespace

class test_partie_en_cours : public QObject {
    Q_OBJECT

private slots:
    // A check, its undo and its redo: the shown values, the journal row, the
    // next player, each announced.
    void verification_annulee_puis_retablie() {
        partie_jouee j;
        QSignalSpy changee(j.partie.get(), &partie_en_cours::partie_changee);
        QSignalSpy joueur(j.partie.get(), &partie_en_cours::joueur_suivant_change);
        QSignalSpy annulations(j.partie.get(), &partie_en_cours::annulations_changees);

        const resultat_verification r = j.partie->verifier();
        QVERIFY(!r.refus && !r.ecart_trouve);
        QCOMPARE(j.soluce(), QStringLiteral("LE CHAT DOR*"));
        QCOMPARE(j.lignes(), 1);
        QCOMPARE(vers_qstring_utf8(j.partie->journal_verifications()->entrees().back().joueur), QStringLiteral("Alice"));
        QCOMPARE(vers_qstring(j.partie->joueur_suivant()), QStringLiteral(""));
        QCOMPARE(joueur.count(), 1);
        QVERIFY(changee.count() >= 1);
        QCOMPARE(annulations.count(), 1);
        QVERIFY(j.partie->annulable() && !j.partie->retablissable());
        QCOMPARE(vers_qstring(j.partie->libelle_annuler()), vers_qstring(textes_journal::annuler_verification));

        changee.clear();
        j.partie->annuler();
        QCOMPARE(j.soluce(), QStringLiteral("** **** ****"));
        QCOMPARE(vers_qstring(j.partie->etat().propal), QStringLiteral("LE CHAT DORS"));
        QCOMPARE(j.lignes(), 0);
        QCOMPARE(vers_qstring(j.partie->joueur_suivant()), QStringLiteral("Alice"));
        QCOMPARE(joueur.count(), 2);
        QCOMPARE(changee.count(), 1);
        QCOMPARE(annulations.count(), 2);
        QVERIFY(!j.partie->annulable() && j.partie->retablissable());

        changee.clear();
        j.partie->retablir();
        QCOMPARE(j.soluce(), QStringLiteral("LE CHAT DOR*"));
        QCOMPARE(j.lignes(), 1);
        QCOMPARE(vers_qstring(j.partie->joueur_suivant()), QStringLiteral(""));
        QCOMPARE(changee.count(), 1);
        QCOMPARE(annulations.count(), 3);
        QVERIFY(j.partie->annulable() && !j.partie->retablissable());
    }

    // A name typed after the undo stays: the redo does not take it away.
    void nom_tape_apres_annulation_garde() {
        partie_jouee j;
        j.partie->verifier();
        j.partie->annuler();
        j.partie->nommer_joueur_suivant(U"Bruno");
        j.partie->retablir();
        QCOMPARE(vers_qstring(j.partie->joueur_suivant()), QStringLiteral("Bruno"));
        QCOMPARE(vers_qstring_utf8(j.partie->journal_verifications()->entrees().back().joueur), QStringLiteral("Alice"));
    }

    // Clearing the page is one step of the stack: the undo gives back the
    // texts and the journal.
    void effacement_annule() {
        partie_jouee j;
        j.partie->verifier();
        j.partie->effacer_page();
        QCOMPARE(vers_qstring(j.partie->etat().ref), QStringLiteral(""));
        QCOMPARE(j.lignes(), 0);
        QCOMPARE(vers_qstring(j.partie->libelle_annuler()), vers_qstring(textes_journal::annuler_effacement));

        j.partie->annuler();
        QCOMPARE(vers_qstring(j.partie->etat().ref), QStringLiteral("LE CHAT DORT"));
        QCOMPARE(j.soluce(), QStringLiteral("LE CHAT DOR*"));
        QCOMPARE(j.lignes(), 1);
        QCOMPARE(vers_qstring(j.partie->libelle_retablir()), vers_qstring(textes_journal::retablir_effacement));

        j.partie->retablir();
        QCOMPARE(vers_qstring(j.partie->etat().ref), QStringLiteral(""));
        QCOMPARE(j.lignes(), 0);
    }

    // The saved marker: set by a save, emptied by a check or its undo.
    void marque_enregistree() {
        partie_jouee j;
        QVERIFY(!j.partie->enregistrer());
        QSignalSpy modifiee(j.partie.get(), &partie_en_cours::modifiee_changee);
        j.partie->verifier();
        QVERIFY(j.partie->modifiee());
        QVERIFY(!j.partie->enregistrer());
        QVERIFY(!j.partie->modifiee());
        j.partie->annuler();
        QVERIFY(j.partie->modifiee());
        QCOMPARE(modifiee.count(), 3);
        QCOMPARE(modifiee.at(0).at(0).toBool(), true);
        QCOMPARE(modifiee.at(1).at(0).toBool(), false);
        QCOMPARE(modifiee.at(2).at(0).toBool(), true);
    }

    // A name edited in the table goes to the game and counts as a change.
    void joueur_nomme_dans_le_modele() {
        partie_jouee j;
        j.partie->verifier();
        QVERIFY(!j.partie->enregistrer());
        source_journal* m = j.partie->journal_verifications();
        QSignalSpy changees(m, &QAbstractItemModel::dataChanged);
        QVERIFY(m->setData(m->index(0, source_journal::joueur), QStringLiteral("Chloé"), Qt::EditRole));
        QCOMPARE(vers_qstring_utf8(m->entrees().front().joueur), QStringLiteral("Chloé"));
        QCOMPARE(changees.count(), 1);
        QVERIFY(j.partie->modifiee());
    }
};

QTEST_GUILESS_MAIN(test_partie_en_cours)
#include "test_partie_en_cours.moc"
