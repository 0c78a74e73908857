/*
 * Plays a game on the real window and reads the journal back through its table. jouer runs a fixed
 * series of checks built on proposer and can record decrire's one-line state around the accepted
 * ones. The journal readers go through ouvrir_journal, which triggers the menu action again at
 * each call. surveiller attaches Qt's model tester before the first move, so the changes made by
 * the game are checked as they happen.
 */
#include "outils_journal.h"

#include <QAbstractItemModelTester>
#include <QLineEdit>
#include <QMessageBox>
#include <QTableView>
#include <QTextEdit>

#include "jeu/source_journal.h"

namespace vorel::essai {

// Shown texts and kept values share one string, so comparing two of them covers both, and a
// failure prints both states in full.
QString decrire(const fenetre_essai& f) {
    const vorel::etat_partie& e = f.fenetre->etat();
    QStringList compteurs;
    for (const int c : e.compteurs) compteurs << QString::number(c);
    return QStringList{f.texte("ref"), f.texte("soluce"), f.texte("propal"), f.texte("lettres"),
                       f.texte("lettres_trouvées"), f.texte("lettres_restantes"),
                       QString::fromStdU32String(e.instantane.soluce), QString::fromStdU32String(e.instantane.lettres),
                       QString::number(e.instantane.lettres_trouvees),
                       QString::number(e.instantane.lettres_restantes), e.erreur_mots ? "erreur" : "",
                       compteurs.join(',')}
        .join(QStringLiteral(" | "));
}

void proposer(const fenetre_essai& f, const QString& proposition) {
    f.controle<QTextEdit>("propal")->setPlainText(proposition);
    f.cliquer("Générer");
}

QWidget* ouvrir_journal(const fenetre_essai& f) {
    f.action("mnu_journal")->trigger();
    auto* w = f.fenetre->findChild<QWidget*>(QStringLiteral("fenetre_journal"));
    if (!w || !w->isVisible()) qFatal("journal window not shown");
    return w;
}

QAbstractItemModel* source(const fenetre_essai& f) {
    return ouvrir_journal(f)->findChild<QTableView*>(QStringLiteral("table_journal"))->model();
}

QString cellule(QAbstractItemModel* m, int ligne, int colonne) {
    return m->data(m->index(ligne, colonne)).toString();
}

QStringList propositions(const fenetre_essai& f) {
    QAbstractItemModel* m = source(f);
    QStringList p;
    // One entry per row, number first: row 2 with "LE CHAT" gives "2=LE CHAT".
    for (int i = 0; i < m->rowCount(); ++i)
        p << cellule(m, i, vorel::source_journal::numero) + "=" + cellule(m, i, vorel::source_journal::proposition);
    return p;
}

void taper_caracteres(QWidget* w, const QString& texte) {
    // toUcs4 gives whole code points, so a character stored as two QChars is sent as one key, not
    // as two halves.
    for (const uint code : texte.toUcs4())
        QTest::sendKeyEvent(QTest::Click, w, Qt::Key_unknown,
                            QString::fromUcs4(reinterpret_cast<const char32_t*>(&code), 1), Qt::NoModifier);
}

void nommer(const fenetre_essai& f, int ligne, const QString& nom) {
    QWidget* w = ouvrir_journal(f);
    auto* table = w->findChild<QTableView*>(QStringLiteral("table_journal"));
    const QModelIndex i = table->model()->index(ligne, vorel::source_journal::joueur);
    table->setCurrentIndex(i);
    table->edit(i);
    QLineEdit* editeur = nullptr;
    // An editor closed earlier can remain a child of the viewport until its deferred deletion, so
    // hidden ones are passed over.
    for (QLineEdit* e : table->viewport()->findChildren<QLineEdit*>())
        if (e->isVisible()) editeur = e;
    if (!editeur) qFatal("no editor for the player");
    editeur->selectAll();
    taper_caracteres(editeur, nom);
    QTest::keyClick(editeur, Qt::Key_Return);
    // The delegate commits on a queued call after the key; the name is kept trimmed.
    QTRY_COMPARE_WITH_TIMEOUT(i.data().toString(), nom.trimmed(), 2000);
    // Deletes the closed editor now, before a later call looks for one.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void surveiller(const fenetre_essai& f) {
    auto* m = f.fenetre->findChild<vorel::source_journal*>();
    if (!m) qFatal("no journal model");
    // The tester is a child of the model: a second call finds it and adds none, and it goes when
    // the model does.
    if (!m->findChild<QAbstractItemModelTester*>())
        new QAbstractItemModelTester(m, QAbstractItemModelTester::FailureReportingMode::QtTest, m);
}

void jouer(fenetre_essai& f, etapes* vues) {
    surveiller(f);
    f.taper("ref", reference);
    f.cliquer("init");
    for (int i = 0; i < acceptees.size(); ++i) {
        // The refused and rejected checks come before this turn's `avant` is taken, so `vues` gets
        // three entries on each side and none for them.
        if (i == 1) {
            f.controle<QTextEdit>("propal")->clear();
            if (!repondre_boite([&] { f.cliquer("Générer"); }, QMessageBox::Ok)) qFatal("no refusal");
            proposer(f, QStringLiteral("LE CHATS DORT SUR LE MUR"));
            // Hidden directly, with none of its buttons pressed, so the mismatch gets no answer.
            f.controle<QDialog>("form_message")->hide();
        }
        if (vues) vues->avant << decrire(f);
        proposer(f, acceptees[i]);
        if (vues) vues->apres << decrire(f);
    }
}

}  // namespace vorel::essai
