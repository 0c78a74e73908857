// The saved journal comes back whole with the game, before the first
// frame: whatever route the game master takes first sees every saved check.
#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QPlainTextEdit>
#include <QTableView>
#include <QTest>
#include <QTextEdit>

#include "outils_fenetre.h"
#include "jeu/source_journal.h"
#include "jeu/polices.h"

using namespace vorel::essai;

namespace {

// Checks that a saved journal is already complete in a freshly opened window, before that window
// is shown. One window plays three checks and saves them, then a second one opens on the same
// folder and is used while still hidden. The model and the file are both turned into lists of
// "number=proposal", so one expected list serves for either. The order matters: the journal is
// read, a route is taken, and only then is the window shown and the game saved again.
const QString reference = QStringLiteral("LE CHAT DORT SUR LE MUR");
// All different, so a lost or swapped check shows in the comparison; each word keeps the length it
// has in the reference.
const QStringList jouees = {QStringLiteral("LA CHAT DORS SOR LA MIR"), QStringLiteral("LE CHAT DORT SUR LE MOR"),
                            QStringLiteral("LE CHIT DORT SUR LE MUR")};

// A game of three accepted checks, saved in the folder's file.
void jouer_et_enregistrer(const dossier_programme& dossier) {
    // This window is destroyed on return, before the caller opens its own on the same folder.
    fenetre_essai f(dossier);
    f.taper("ref", reference);
    f.cliquer("init");
    for (const QString& p : jouees) {
        f.controle<QTextEdit>("propal")->setPlainText(p);
        f.cliquer("Générer");
    }
    // A failed QVERIFY would only return from this helper and let the test go on without a saved
    // game; qFatal stops the program.
    if (!sans_boite([&] { f.cliquer("record"); })) qFatal("save refused");
}

// The journal as the model holds it, read without asking the game for it.
vorel::source_journal* modele_tel_quel(const vorel::fenetre_principale& f) {
    auto* m = f.findChild<vorel::source_journal*>();
    if (!m) qFatal("no journal model");
    return m;
}

QStringList propositions(const QAbstractItemModel* m) {
    QStringList p;
    for (int i = 0; i < m->rowCount(); ++i) {
        // Gives for example "1=LA CHAT DORS SOR LA MIR", so the numbering is compared along with
        // the text and the order.
        p << m->index(i, vorel::source_journal::numero).data().toString() + "=" +
                 m->index(i, vorel::source_journal::proposition).data().toString();
    }
    return p;
}

QStringList numerotees(const QStringList& p) {
    QStringList n;
    // Numbers start at 1, as in the journal, while the list counts from 0.
    for (int i = 0; i < p.size(); ++i) n << QString::number(i + 1) + "=" + p[i];
    return n;
}

// The journal saved in the file, oldest first.
QStringList propositions_du_fichier(const dossier_programme& dossier) {
    QStringList p;
    const int lignes = std::stoi(valeur_sql(dossier.fichier(), "SELECT count(*) FROM journal"));
    for (int i = 0; i < lignes; ++i) {
        // Fetches one value per query, hence a LIMIT 1 OFFSET i for each row; the SQL joins number
        // and text in the same form as propositions().
        p << QString::fromStdString(valeur_sql(
            dossier.fichier(), "SELECT numero || '=' || proposition FROM journal ORDER BY rowid LIMIT 1 OFFSET " +
                                   std::to_string(i)));
    }
    return p;
}

template <typename T = QObject>
T* trouver(const vorel::fenetre_principale& f, const char* nom) {
    // Matches both the type and the object name; the name is read as UTF-8 because some, such as
    // "Générer", have accents.
    T* o = f.findChild<T*>(QString::fromUtf8(nom));
    if (!o) qFatal("no control %s", nom);
    return o;
}

// A route into the game, taken on a window that has not painted yet.
using route = std::function<void(vorel::fenetre_principale&)>;

// click() needs no visible window, unlike a mouse event aimed at a place on the screen, but does
// nothing on a disabled button.
void cliquer(vorel::fenetre_principale& f, const char* nom) { trouver<QAbstractButton>(f, nom)->click(); }

}  // namespace

class test_journal_restaure : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { vorel::substituer_polices(); }

    // Read in the same transaction as the game: there before the window paints.
    void lu_avec_la_partie() {
        dossier_programme dossier;
        jouer_et_enregistrer(dossier);
        // The window comes back not yet shown, so what the model holds now owes nothing to a
        // paint.
        auto f = ouvrir_fenetre(dossier, [] {}, std::make_unique<selecteur_essai>());
        vorel::source_journal* m = modele_tel_quel(*f);
        struct guetteur : QObject {
            vorel::source_journal* m;
            // -1 means no paint seen yet, which keeps it apart from a first frame painted with 0
            // rows.
            int lignes_a_la_premiere_image = -1;
            explicit guetteur(vorel::source_journal* source) : m(source) {}
            bool eventFilter(QObject*, QEvent* e) override {
                // An event filter runs before the window handles the event, so this is the row
                // count just before the first frame; later paints leave it alone.
                if (e->type() == QEvent::Paint && lignes_a_la_premiere_image < 0)
                    lignes_a_la_premiere_image = m->rowCount();
                // False lets the event go on to the window, which still has to paint.
                return false;
            }
        } g(m);
        // Must come before show(), or the first paint could be missed.
        f->installEventFilter(&g);
        f->show();
        QVERIFY(QTest::qWaitForWindowExposed(f.get()));
        QCOMPARE(propositions(m), numerotees(jouees));
        QCOMPARE(g.lignes_a_la_premiere_image, 3);
        f->removeEventFilter(&g);
    }

    // Each route taken before the first frame sees the whole saved journal, and
    // the frame changes nothing it did.
    void chaque_route_voit_le_journal_entier_data() {
        QTest::addColumn<route>("prendre");
        QTest::addColumn<QStringList>("journal_apres");
        QTest::addColumn<QStringList>("fichier_apres");  // after a save that follows
        const QStringList entier = numerotees(jouees);
        const QString nouvelle = QStringLiteral("LE CHAT DORT SUR LE MUR");
        // The lambda is wrapped in route because the data row checks each value's type against its
        // column, and a bare lambda has a type of its own.
        QTest::newRow("Enregistrer") << route([](vorel::fenetre_principale& f) { cliquer(f, "record"); })
                                     << entier << entier;
        QTest::newRow("journal des vérifications")
            << route([](vorel::fenetre_principale& f) {
                   trouver<QAction>(f, "mnu_journal")->trigger();
                   // On failure this returns from the lambda only: the failure is recorded, but
                   // the test function goes on.
                   QCOMPARE(propositions(trouver<QTableView>(f, "table_journal")->model()), numerotees(jouees));
               })
            << entier << entier;
        // Captures the text by copy: the route runs after this data function has returned and its
        // locals are gone.
        QTest::newRow("Générer") << route([nouvelle](vorel::fenetre_principale& f) {
            trouver<QTextEdit>(f, "propal")->setPlainText(nouvelle);
            cliquer(f, "Générer");
        }) << numerotees(jouees + QStringList{nouvelle})
                                 << numerotees(jouees + QStringList{nouvelle});
        // The new check would be number 4; undoing it must leave the three saved ones, in the
        // model and in the file.
        QTest::newRow("Générer puis annuler") << route([nouvelle](vorel::fenetre_principale& f) {
            trouver<QTextEdit>(f, "propal")->setPlainText(nouvelle);
            cliquer(f, "Générer");
            trouver<QAction>(f, "mnu_annuler_verification")->trigger();
        }) << entier << entier;
        // A new reference starts a new game: the restored checks must go, and the save that
        // follows must leave none in the file.
        QTest::newRow("Initialiser") << route([](vorel::fenetre_principale& f) {
            trouver<QPlainTextEdit>(f, "ref")->setPlainText(QStringLiteral("UN AUTRE JEU"));
            cliquer(f, "init");
        }) << QStringList() << QStringList();
        QTest::newRow("Effacer les données de la page")
            << route([](vorel::fenetre_principale& f) {
                   // Here init is not clicked, and the journal must be empty all the same.
                   trouver<QAction>(f, "menu_delete")->trigger();
                   trouver<QPlainTextEdit>(f, "ref")->setPlainText(QStringLiteral("UN AUTRE JEU"));
               })
            << QStringList() << QStringList();
    }

    void chaque_route_voit_le_journal_entier() {
        QFETCH(route, prendre);
        QFETCH(QStringList, journal_apres);
        QFETCH(QStringList, fichier_apres);
        dossier_programme dossier;
        jouer_et_enregistrer(dossier);
        auto f = ouvrir_fenetre(dossier, [] {}, std::make_unique<selecteur_essai>());
        vorel::source_journal* m = modele_tel_quel(*f);
        // Already whole before the route is taken, so a difference further on comes from the route
        // or from the frame.
        QCOMPARE(propositions(m), numerotees(jouees));
        prendre(*f);
        QCOMPARE(propositions(m), journal_apres);
        f->show();
        QVERIFY(QTest::qWaitForWindowExposed(f.get()));
        // Lets work queued around the first frame run. If the saved journal were loaded again at
        // that point, a fourth check or an emptied journal would be overwritten, and the next
        // comparison would fail.
        QTest::qWait(50);
        QCOMPARE(propositions(m), journal_apres);
        QVERIFY(sans_boite([&] { cliquer(*f, "record"); }));
        QCOMPARE(propositions_du_fichier(dossier), fichier_apres);
    }
};

QTEST_MAIN(test_journal_restaure)
#include "test_journal_restaure.moc"
