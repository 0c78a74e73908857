// The game in progress without a window: what its operations change, what
// they announce, and its journal model as Qt's views rely on it.

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QTest>

#include "core/texte_qt.h"
#include "jeu/source_journal.h"
#include "jeu/partie_en_cours.h"
#include "jeu/recuperation_partie.h"
#include "store/copie_recuperation.h"
#include "tests/outils/dossier_programme.h"
#include "tests/store/demarrage_essai.h"

using namespace vorel;
using essai::dossier_programme;

namespace {

// The game as start-up leaves it on the shipped file, with a check accepted
// on "LE CHAT DORT" by a named player.
struct partie_jouee {
    // Fields are destroyed in reverse order, so the game goes before the state it was given and
    // before the folder that holds its file.
    dossier_programme dossier;
    etat_partie etat;
    std::unique_ptr<partie_en_cours> partie;
    std::unique_ptr<QAbstractItemModelTester> controle;

    partie_jouee() {
        // Start-up fills etat and returns the base and the restored journal, which are then moved
        // into the game; d is not to be used afterwards.
        essai::demarrage_lu d = essai::demarrer(dossier.dossier(), etat);
        partie = std::make_unique<partie_en_cours>(etat, std::move(d.base), std::move(d.journal_restaure), nullptr);
        // Watches the journal model for as long as the fixture lives. In QtTest mode a broken
        // model rule, such as a row count that does not match the announced insertion, fails the
        // running test.
        controle = std::make_unique<QAbstractItemModelTester>(
            partie->journal_verifications(), QAbstractItemModelTester::FailureReportingMode::QtTest);
        partie->changer_ref(U"LE CHAT DORT");
        // initialiser() returns something only when it refuses. A QVERIFY here would just leave
        // the constructor and let the test run on without a puzzle, so the program is stopped.
        if (partie->initialiser()) qFatal("initialisation refused");
        // Differs from the reference by its last letter, so a check gives "LE CHAT DOR*" and
        // leaves one letter hidden. No check has been run at this point.
        partie->changer_propal(U"LE CHAT DORS");
        partie->nommer_joueur_suivant(U"Alice");
    }

    QString soluce() const { return vers_qstring(partie->etat().soluce); }
    int lignes() { return partie->journal_verifications()->rowCount(); }
};

using operation = std::function<void(partie_en_cours&)>;

// The six shown values' signals, spied on from now.
struct annonces {
    explicit annonces(partie_en_cours* p)
        : ref(p, &partie_en_cours::ref_change),
          soluce(p, &partie_en_cours::soluce_change),
          propal(p, &partie_en_cours::propal_change),
          lettres(p, &partie_en_cours::lettres_change),
          trouvees(p, &partie_en_cours::lettres_trouvees_change),
          restantes(p, &partie_en_cours::lettres_restantes_change) {}

    // Each signal's name, as many times as it came, in this order.
    QStringList recues() const {
        QStringList noms;
        const std::pair<const char*, const QSignalSpy*> espions[] = {
            {"ref", &ref},         {"soluce", &soluce},     {"propal", &propal},
            {"lettres", &lettres}, {"trouvees", &trouvees}, {"restantes", &restantes}};
        // The names come out grouped by signal and not in order of arrival: a check and its undo
        // read as soluce twice, then lettres twice.
        for (const auto& [nom, espion] : espions)
            for (int i = 0; i < espion->count(); ++i) noms << QString::fromUtf8(nom);
        return noms;
    }

    QSignalSpy ref, soluce, propal, lettres, trouvees, restantes;
};

}  // namespace

// Lets a std::function travel in the QVariant of a test table. It specialises a Qt template, so it
// stands outside the namespaces and before the first addColumn<operation>.
Q_DECLARE_METATYPE(operation)

class test_partie_en_cours : public QObject {
    Q_OBJECT

private slots:
    // One signal per shown value that changed, once; none for a value that
    // stayed, an edit that gives the same text, a clean-up that finds
    // nothing to do, or a refused operation.
    void valeurs_annoncees_data() {
        // The rows hold functions, not results, so each one acts on a game of its own built when
        // the row runs.
        QTest::addColumn<operation>("faire");
        QTest::addColumn<QStringList>("attendues");
        QTest::newRow("référence tapée") << operation([](partie_en_cours& p) { p.changer_ref(U"LE CHAT DORT!"); })
                                          << QStringList{"ref"};
        QTest::newRow("même référence") << operation([](partie_en_cours& p) { p.changer_ref(U"LE CHAT DORT"); })
                                         << QStringList{};
        QTest::newRow("lettres tapées") << operation([](partie_en_cours& p) { p.changer_lettres(U"Z "); })
                                         << QStringList{"lettres"};
        // Typing announces the raw text and leaving the box announces the cleaned one, hence two
        // signals, although the text ends as it began.
        QTest::newRow("proposition normalisée") << operation([](partie_en_cours& p) {
            p.changer_propal(U"le chat dors ");
            p.quitter_propal();
        }) << QStringList{"propal", "propal"};
        QTest::newRow("rien à nettoyer") << operation([](partie_en_cours& p) {
            p.quitter_ref();
            p.quitter_propal();
        }) << QStringList{};
        // The proposal is compared but not changed, and so is missing from the list.
        QTest::newRow("Générer") << operation([](partie_en_cours& p) { p.verifier(); })
                                 << QStringList{"soluce", "lettres", "trouvees", "restantes"};
        // The one signal comes from emptying the proposal; the refused check adds none. The
        // QVERIFY leaves the lambda, not the test, but its failure is still recorded.
        QTest::newRow("Générer refusé") << operation([](partie_en_cours& p) {
            p.effacer_proposition();
            QVERIFY(p.verifier().refus);
        }) << QStringList{"propal"};
        QTest::newRow("Générer annulé") << operation([](partie_en_cours& p) {
            p.verifier();
            p.annuler();
        }) << QStringList{"soluce", "soluce", "lettres", "lettres", "trouvees", "trouvees", "restantes", "restantes"};
    }

    void valeurs_annoncees() {
        QFETCH(operation, faire);
        QFETCH(QStringList, attendues);
        partie_jouee j;
        // Placed after the fixture, whose own edits must not be counted, and before the operation.
        const annonces a(j.partie.get());
        faire(*j.partie);
        QCOMPARE(a.recues(), attendues);
    }

    // Leaving a box cleans its text up in the game; the paste rule reads the
    // clipboard only when it pastes.
    void nettoyages_data() {
        QTest::addColumn<operation>("faire");
        QTest::addColumn<QString>("ref");
        QTest::addColumn<QString>("propal");
        QTest::addColumn<int>("lectures");
        // Captures by value because the operation runs after this function has returned. Both
        // texts go in raw, and puis then does the leaving of a box, if the row has one.
        const auto taper = [](texte ref, texte propal, std::function<void(partie_en_cours&)> puis) {
            return operation([=](partie_en_cours& p) {
                p.changer_ref(ref);
                p.changer_propal(propal);
                puis(p);
            });
        };
        const QString ref = QStringLiteral("LE CHAT DORT");
        // A pointer to a member function fits here: std::function calls it on the game it
        // receives.
        QTest::newRow("référence quittée") << taper(U"  été  ", U"", &partie_en_cours::quitter_ref)
                                            << QStringLiteral("ÉTÉ") << QString() << 0;
        QTest::newRow("référence sur deux lignes")
            << taper(U"le chat\r\ndort", U"", &partie_en_cours::quitter_ref) << QStringLiteral("LE CHAT DORT")
            << QString() << 0;
        // The ? in "l?e" and the one at the end are glued to a letter and go, the line break
        // becomes a space, and the ends are trimmed.
        QTest::newRow("proposition quittée")
            << taper(U"LE CHAT DORT", U"  l?e chat\r\ndors?", &partie_en_cours::quitter_propal) << ref
            << QStringLiteral("LE CHAT DORS") << 0;
        // The press itself is made by the test body. The pasted text keeps its small letters, as
        // the box has not been left.
        QTest::newRow("clic droit, boîte vide") << taper(U"LE CHAT DORT", U"", [](partie_en_cours&) {}) << ref
                                                << QStringLiteral("le?chat") << 1;
        // The box is full, so the clipboard is not read, but the backslash already there still
        // becomes ?.
        QTest::newRow("clic droit, boîte pleine") << taper(U"LE CHAT DORT", U"a\\b", [](partie_en_cours&) {})
                                                  << ref << QStringLiteral("a?b") << 0;
    }

    void nettoyages() {
        QFETCH(operation, faire);
        QFETCH(QString, ref);
        QFETCH(QString, propal);
        QFETCH(int, lectures);
        partie_jouee j;
        faire(*j.partie);
        int lues = 0;
        const auto presse_papiers = [&lues] {
            ++lues;
            return texte(U"le\\chat");
        };
        // The row's name decides whether the right button is pressed: a paste row must start with
        // "clic", or its press is not made.
        if (QByteArray(QTest::currentDataTag()).startsWith("clic")) j.partie->presser_propal(true, presse_papiers);
        // Run on every row after the other steps, so an empty box is also pressed without the
        // right button, and lues must stay as it was.
        j.partie->presser_propal(false, presse_papiers);  // no paste, whatever the box holds
        QCOMPARE(vers_qstring(j.partie->etat().ref), ref);
        QCOMPARE(vers_qstring(j.partie->etat().propal), propal);
        QCOMPARE(lues, lectures);
    }

    // A check, its undo and its redo: the shown values, the journal row, the
    // next player, each announced.
    void verification_annulee_puis_retablie() {
        partie_jouee j;
        // These spies keep counting through the three steps. changee is cleared between them and
        // the other two are not, so their expected counts add up.
        QSignalSpy changee(j.partie.get(), &partie_en_cours::soluce_change);
        QSignalSpy joueur(j.partie.get(), &partie_en_cours::joueur_suivant_change);
        QSignalSpy annulations(j.partie.get(), &partie_en_cours::annulations_changees);

        const resultat_verification r = j.partie->verifier();
        QVERIFY(!r.refus && !r.ecart_trouve);
        QCOMPARE(j.soluce(), QStringLiteral("LE CHAT DOR*"));
        QCOMPARE(j.lignes(), 1);
        // The journal entry holds the name as UTF-8 and the game holds it as a texte, which is why
        // two conversions are used.
        QCOMPARE(vers_qstring_utf8(j.partie->journal_verifications()->entrees().back().joueur), QStringLiteral("Alice"));
        // The accepted check has used the name up: it goes to the row, and the box for the next
        // player is emptied.
        QCOMPARE(vers_qstring(j.partie->joueur_suivant()), QStringLiteral(""));
        QCOMPARE(joueur.count(), 1);
        QVERIFY(changee.count() >= 1);
        QCOMPARE(annulations.count(), 1);
        QVERIFY(j.partie->annulable() && !j.partie->retablissable());
        QCOMPARE(vers_qstring(j.partie->libelle_annuler()), vers_qstring(textes_journal::annuler_verification));

        changee.clear();
        j.partie->annuler();
        QCOMPARE(j.soluce(), QStringLiteral("** **** ****"));
        // The undo brings back the state from just before the check, when the proposal was already
        // typed, so it stays.
        QCOMPARE(vers_qstring(j.partie->etat().propal), QStringLiteral("LE CHAT DORS"));
        QCOMPARE(j.lignes(), 0);
        // The name goes back from the removed row to the next player, which is the second
        // announcement.
        QCOMPARE(vers_qstring(j.partie->joueur_suivant()), QStringLiteral("Alice"));
        QCOMPARE(joueur.count(), 2);
        QCOMPARE(changee.count(), 1);
        QCOMPARE(annulations.count(), 2);
        QVERIFY(!j.partie->annulable() && j.partie->retablissable());

        changee.clear();
        j.partie->retablir();
        QCOMPARE(j.soluce(), QStringLiteral("LE CHAT DOR*"));
        QCOMPARE(j.lignes(), 1);
        // Alice is still there as the undo put her back, so the redo takes the name again for the
        // row.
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
        // The restored row bears the name the check was made with, whatever was typed since.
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
        // The label names the step on top of the stack, now the clearing; the check is still below
        // it.
        QCOMPARE(vers_qstring(j.partie->libelle_annuler()), vers_qstring(textes_journal::annuler_effacement));

        j.partie->annuler();
        QCOMPARE(vers_qstring(j.partie->etat().ref), QStringLiteral("LE CHAT DORT"));
        // One undo goes back to the state after the check, not before it: the letters found and
        // the row return together.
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
        // enregistrer() returns something only when the save fails, hence the negation.
        QVERIFY(!j.partie->enregistrer());
        // Created after the first save, so that the three signals below are those of the check,
        // the second save and the undo.
        QSignalSpy modifiee(j.partie.get(), &partie_en_cours::modifiee_changee);
        j.partie->verifier();
        QVERIFY(j.partie->modifiee());
        QVERIFY(!j.partie->enregistrer());
        QVERIFY(!j.partie->modifiee());
        // The save did not cut the undo stack. Undoing past it takes the game away from what the
        // file holds, so it counts as modified again.
        j.partie->annuler();
        QVERIFY(j.partie->modifiee());
        QCOMPARE(modifiee.count(), 3);
        QCOMPARE(modifiee.at(0).at(0).toBool(), true);
        QCOMPARE(modifiee.at(1).at(0).toBool(), false);
        QCOMPARE(modifiee.at(2).at(0).toBool(), true);
    }

    // After a save, the marker that "Quitter" reads and the "[*]" of the
    // title follow every edit that changes a text, and no other.
    void marque_apres_enregistrement_data() {
        QTest::addColumn<operation>("faire");
        QTest::addColumn<bool>("enregistree");
        QTest::newRow("rien") << operation([](partie_en_cours&) {}) << true;
        QTest::newRow("même proposition") << operation([](partie_en_cours& p) { p.changer_propal(U"LE CHAT DORS"); })
                                           << true;
        QTest::newRow("rien à nettoyer") << operation([](partie_en_cours& p) { p.quitter_propal(); }) << true;
        QTest::newRow("proposition") << operation([](partie_en_cours& p) { p.changer_propal(U"LE CHAT"); }) << false;
        QTest::newRow("référence") << operation([](partie_en_cours& p) { p.changer_ref(U"LE CHIEN"); }) << false;
        QTest::newRow("lettres") << operation([](partie_en_cours& p) { p.changer_lettres(U"Z "); }) << false;
    }

    void marque_apres_enregistrement() {
        QFETCH(operation, faire);
        QFETCH(bool, enregistree);
        partie_jouee j;
        QVERIFY(!j.partie->marque_enregistre());  // nothing saved yet in this run
        QVERIFY(!j.partie->enregistrer());
        QVERIFY(j.partie->marque_enregistre());
        faire(*j.partie);
        QCOMPARE(j.partie->marque_enregistre(), enregistree);
        QCOMPARE(j.partie->modifiee(), !enregistree);
        // The choice on quitting follows the marker: a saved game closes at once, and one with
        // changes asks first.
        QCOMPARE(j.partie->quitter().suite,
                 enregistree ? suite_quitter::fermer_et_quitter : suite_quitter::demander);
    }

    // The recovery copy follows the game's own count of its changes: there
    // while the game differs from the file, gone once it is back to it or saved.
    void copie_de_recuperation() {
        partie_jouee j;
        // Saved first, so that the game and its file agree and the first garder() has nothing to
        // write.
        QVERIFY(!j.partie->enregistrer());
        recuperation_partie recuperation(*j.partie, false, nullptr);
        // The copy lies beside the saved file, under the same name with ".recuperation" added.
        const std::filesystem::path copie = j.partie->fichier().string() + ".recuperation";
        recuperation.garder();
        QVERIFY(!std::filesystem::exists(copie));

        j.partie->verifier();
        recuperation.garder();
        QVERIFY(std::filesystem::exists(copie));
        j.partie->annuler();  // the game as saved again, the proposal included
        // Checking and undoing comes back to the saved content, and garder() then removes the copy
        // it had written.
        QVERIFY(!j.partie->differe_du_fichier());
        recuperation.garder();
        QVERIFY(!std::filesystem::exists(copie));

        // The redo makes the game differ again, so there is a copy on disk for the save to remove.
        j.partie->retablir();
        recuperation.garder();
        QVERIFY(std::filesystem::exists(copie));
        QVERIFY(!j.partie->enregistrer());
        // No garder() in between: the save itself makes the copy go.
        QVERIFY(!std::filesystem::exists(copie));
    }

    // Start-up with a recovery copy beside the saved game: offered only when
    // it holds something else; Yes takes it back, No removes it, and a copy
    // that cannot be read is left as it is.
    void reprise_au_demarrage_data() {
        // copie says what lies beside the file, reponse what the player would answer, demandee
        // whether the question is put, restante whether the copy is there afterwards.
        QTest::addColumn<QString>("copie");
        QTest::addColumn<bool>("reponse");
        QTest::addColumn<bool>("demandee");
        QTest::addColumn<bool>("restante");
        QTest::newRow("aucune") << QString() << true << false << false;
        // A copy equal to the saved game is removed without a question, so the answer given in
        // this row is not used.
        QTest::newRow("celle du fichier") << QStringLiteral("meme") << true << false << false;
        QTest::newRow("illisible") << QStringLiteral("illisible") << true << false << true;
        // After Yes the copy stays on disk: what was taken back is not in the saved file yet.
        QTest::newRow("autre, Oui") << QStringLiteral("autre") << true << true << true;
        QTest::newRow("autre, Non") << QStringLiteral("autre") << false << true << false;
    }

    void reprise_au_demarrage() {
        QFETCH(QString, copie);
        QFETCH(bool, reponse);
        QFETCH(bool, demandee);
        QFETCH(bool, restante);
        // Held by pointer so that its game can be closed halfway while the folder stays.
        auto j = std::make_unique<partie_jouee>();
        j->partie->verifier();
        QVERIFY(!j->partie->enregistrer());
        const std::filesystem::path fichier_copie = j->partie->fichier().string() + ".recuperation";
        // A copy of the state, so changing its ref below leaves the saved game as it is.
        etat_partie gardee = j->partie->etat();
        if (copie == QStringLiteral("autre")) gardee.ref = U"LE CHIEN DORT";
        if (copie == QStringLiteral("illisible")) {
            // The stream is a temporary, closed at the end of this statement, so the bytes are on
            // disk before they are read back.
            std::ofstream(fichier_copie, std::ios::binary) << "pas une base";
        } else if (!copie.isEmpty()) {
            // Lives in this block alone, so the copy's writer is gone before its bytes are read
            // and the second start-up begins.
            copie_recuperation c(j->partie->fichier());
            QVERIFY(c.ecrire(gardee, j->partie->journal_verifications()->entrees()));
        }
        const std::string avant = copie.isEmpty() ? std::string() : essai::octets_fichier(fichier_copie);
        // Taken by value now, as the game it comes from is closed on the next line.
        const texte ref_enregistree = j->partie->etat().ref;
        // The first game ends before another one opens the same file. Only partie is released: j
        // still owns the folder.
        j->partie.reset();

        etat_partie etat;
        essai::demarrage_lu d = essai::demarrer(j->dossier.dossier(), etat);
        partie_en_cours partie(etat, std::move(d.base), std::move(d.journal_restaure), nullptr);
        QStringList questions;
        // Stands in for the dialog: it notes the name it is shown and gives the row's answer.
        const bool reprise = reprendre_au_demarrage(partie, [&](const texte& nom) {
            questions << vers_qstring(nom);
            return reponse;
        });

        const QString nom_copie = QString::fromStdU16String(fichier_copie.u16string());
        // Compares the whole list, so a second question or a wrong name fails as well as a missing
        // one.
        QCOMPARE(questions, demandee ? QStringList{nom_copie} : QStringList{});
        QCOMPARE(reprise, demandee && reponse);
        QCOMPARE(vers_qstring(partie.etat().ref), vers_qstring(reprise ? gardee.ref : ref_enregistree));
        // A game taken back differs from its file and must be offered for saving; one opened as
        // saved must not.
        QCOMPARE(partie.modifiee(), reprise);
        QCOMPARE(partie.journal_verifications()->rowCount(), 1);
        QCOMPARE(std::filesystem::exists(fichier_copie), restante);
        // A copy left in place keeps its bytes, whether it was taken back or could not be read.
        if (restante) QCOMPARE(essai::octets_fichier(fichier_copie), avant);
    }

    // A name edited in the table goes to the game and counts as a change.
    void joueur_nomme_dans_le_modele() {
        partie_jouee j;
        j.partie->verifier();
        QVERIFY(!j.partie->enregistrer());
        // The model belongs to the game, so m is valid for as long as j lives.
        source_journal* m = j.partie->journal_verifications();
        QSignalSpy changees(m, &QAbstractItemModel::dataChanged);
        // Goes through setData as an editing view would. The return value matters: false would
        // tell the view that the edit was turned down.
        QVERIFY(m->setData(m->index(0, source_journal::joueur), QStringLiteral("Chloé"), Qt::EditRole));
        QCOMPARE(vers_qstring_utf8(m->entrees().front().joueur), QStringLiteral("Chloé"));
        // One announcement for one cell edited, which is what makes the views redraw it.
        QCOMPARE(changees.count(), 1);
        QVERIFY(j.partie->modifiee());
    }
};

// No window is opened, so an application object without the GUI is enough. The .moc include after
// it is needed because the Q_OBJECT class is defined in a .cpp file.
QTEST_GUILESS_MAIN(test_partie_en_cours)
#include "test_partie_en_cours.moc"
