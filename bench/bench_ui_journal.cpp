// "Générer" on a 600-character game with a long journal against the same
// without one, the journal window opened on 10,000 entries, from the menu to
// the painted window, and the same window paged through and painted again.
#include <benchmark/benchmark.h>

#include <QAction>
#include <QApplication>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTableView>
#include <QTest>
#include <QTextEdit>

#if __has_include(<valgrind/callgrind.h>)
#include <valgrind/callgrind.h>
#else
#define CALLGRIND_TOGGLE_COLLECT
#define CALLGRIND_DUMP_STATS
#endif

#include "fenetre_ouverte.h"
#include "partie_600.h"
#include "rapports.h"
#include "tests/outils/dossier_programme.h"

namespace {

// A program folder whose saved game is a 600-character reference, all hidden,
// with `entrees` checks of 600 characters in its journal.
struct dossier_avec_journal {
    vorel::essai::dossier_programme dossier;

    explicit dossier_avec_journal(int entrees) {
        using vorel::essai::ecrire_texte_sql;
        const QString reference = texte_de_600();
        const QString soluce = QString(reference).replace(QRegularExpression(QStringLiteral("[A-ZÈÉ]")), "*");
        if (entrees > 0) {
            const QString trouve = proposition_partielle(reference, 0, 7).replace(QLatin1Char('Q'), QLatin1Char('*'));
            const QString sql =
                QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < %1) "
                               "INSERT INTO journal SELECT i, '2024-05-01T14:03:22', %2, 'LEPETIT', %3, 7, 40, "
                               "'Joueur ' || i FROM n")
                    .arg(entrees)
                    .arg(litteral_sql(proposition_partielle(reference, 0, 7)), litteral_sql(trouve));
            vorel::essai::executer_sql(dossier.fichier(), sql.toStdString());
        }
        // Initialising would start a new journal: the game is the saved one.
        ecrire_texte_sql(dossier.fichier(), "données", "base", reference.toStdString());
        ecrire_texte_sql(dossier.fichier(), "données", "result", soluce.toStdString());
    }
};

struct partie_ouverte {
    dossier_avec_journal dossier;
    std::unique_ptr<vorel::fenetre_principale> fenetre;

    explicit partie_ouverte(int entrees)
        : dossier(entrees), fenetre(ouvrir_fenetre(dossier.dossier.dossier())) {}
    template <typename T>
    T* controle(const char* nom) {
        return fenetre->findChild<T*>(QString::fromUtf8(nom));
    }
    QAction* entree(const char* nom) { return controle<QAction>(nom); }
};

// Every event the last step posted handled, its timers' included: what it
// left undone would be counted with the next step.
void au_repos() { QApplication::processEvents(QEventLoop::AllEvents, 1000); }

// What one check costs the user, from the click to the repainted windows:
// under `valgrind --tool=callgrind --collect-atstart=no`, the instructions
// counted are those and nothing else, one profile a check
// (bench/compter_instructions.sh).
void generer_et_repeindre(QPushButton* generer) {
    CALLGRIND_TOGGLE_COLLECT;
    QTest::mouseClick(generer, Qt::LeftButton);
    QApplication::processEvents();  // the posted repaints
    CALLGRIND_TOGGLE_COLLECT;
    CALLGRIND_DUMP_STATS;
}

// Arguments: entries in the journal; 1 when the journal window is open.
void BM_generer_avec_journal(benchmark::State& etat) {
    partie_ouverte p(static_cast<int>(etat.range(0)));
    if (etat.range(1)) p.entree("mnu_journal")->trigger();
    auto* propal = p.controle<QTextEdit>("propal");
    auto* generer = p.controle<QPushButton>("Générer");
    QAction* annuler = p.entree("mnu_annuler_verification");
    const QString proposition = proposition_partielle(texte_de_600(), 1, 3);
    QApplication::processEvents();

    for (auto _ : etat) {
        etat.PauseTiming();
        propal->setPlainText(proposition);
        au_repos();
        etat.ResumeTiming();

        generer_et_repeindre(generer);

        etat.PauseTiming();
        if (!annuler->isEnabled()) etat.SkipWithError("check not accepted");
        annuler->trigger();
        au_repos();
        etat.ResumeTiming();
    }
}
BENCHMARK(BM_generer_avec_journal)
    ->Args({0, 0})
    ->Args({10000, 0})
    ->Args({0, 1})
    ->Args({100, 1})
    ->Args({10000, 1})
    ->Repetitions(9)
    ->Unit(benchmark::kMillisecond);
[[maybe_unused]] const bool ouverte_sur_fermee =
    vorel::bench::rapporter("« Générer », journal de 10 000 lignes : fenêtre ouverte / fermée",
                            "BM_generer_avec_journal/10000/1", "BM_generer_avec_journal/10000/0");
[[maybe_unused]] const bool ouverte_sur_sans_journal =
    vorel::bench::rapporter("« Générer » : journal de 10 000 lignes ouvert / sans journal",
                            "BM_generer_avec_journal/10000/1", "BM_generer_avec_journal/0/0");

void BM_ouvrir_journal(benchmark::State& etat) {
    for (auto _ : etat) {
        etat.PauseTiming();
        auto p = std::make_unique<partie_ouverte>(static_cast<int>(etat.range(0)));
        QApplication::processEvents();
        etat.ResumeTiming();

        p->entree("mnu_journal")->trigger();
        auto* fenetre = p->fenetre->findChild<QWidget*>(QStringLiteral("fenetre_journal"));
        if (!QTest::qWaitForWindowExposed(fenetre)) etat.SkipWithError("journal window not shown");
        QApplication::processEvents();

        etat.PauseTiming();
        if (fenetre->findChild<QTableView*>()->model()->rowCount() != etat.range(0))
            etat.SkipWithError("journal not restored");
        p.reset();
        etat.ResumeTiming();
    }
}
BENCHMARK(BM_ouvrir_journal)->Arg(10000)->Unit(benchmark::kMillisecond)->Iterations(10);

// The journal window open on `entrees` entries, its table at the top.
struct journal_ouvert {
    partie_ouverte partie;
    QTableView* table;

    explicit journal_ouvert(int entrees) : partie(entrees) {
        partie.entree("mnu_journal")->trigger();
        auto* fenetre = partie.fenetre->findChild<QWidget*>(QStringLiteral("fenetre_journal"));
        if (!QTest::qWaitForWindowExposed(fenetre)) qFatal("journal window not shown");
        table = fenetre->findChild<QTableView*>(QStringLiteral("table_journal"));
        table->setFocus();
        QTest::keyClick(table, Qt::Key_Home, Qt::ControlModifier);
        QApplication::processEvents();
    }
};

// One Page Down through 10,000 entries: every row in sight is new.
void BM_defiler_journal(benchmark::State& etat) {
    journal_ouvert j(static_cast<int>(etat.range(0)));
    QScrollBar* barre = j.table->verticalScrollBar();
    for (auto _ : etat) {
        if (barre->value() == barre->maximum()) {
            etat.PauseTiming();
            QTest::keyClick(j.table, Qt::Key_Home, Qt::ControlModifier);
            QApplication::processEvents();
            etat.ResumeTiming();
        }
        const int avant = barre->value();
        QTest::keyClick(j.table, Qt::Key_PageDown);
        QApplication::processEvents();
        if (barre->value() == avant) etat.SkipWithError("Page Down did not scroll");
    }
}
BENCHMARK(BM_defiler_journal)->Arg(10000)->Unit(benchmark::kMillisecond);

// The rows in sight painted again, as after any row that comes or goes:
// the part of "Générer" that the journal window adds.
void BM_repeindre_journal(benchmark::State& etat) {
    journal_ouvert j(static_cast<int>(etat.range(0)));
    for (auto _ : etat) j.table->viewport()->repaint();
}
BENCHMARK(BM_repeindre_journal)->Arg(1)->Arg(10000)->Unit(benchmark::kMillisecond);

}  // namespace
