// One "Générer" on a 600-character game, from the click to the repainted window.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QFile>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTextEdit>

#include "tests/outils/dossier_programme.h"
#include "fenetre_ouverte.h"
#include "partie_600.h"

namespace {

// Counts the paints of the window's areas, to check that the window was redrawn.
class compteur_images : public QObject {
public:
    // Only ever grows; a turn compares it with its value from before the click.
    int images = 0;

protected:
    // Returning false lets the event go on to the viewport, which still paints itself.
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::Paint) ++images;
        return false;
    }
};

void BM_generer_600(benchmark::State& etat) {
    vorel::essai::dossier_programme dossier;
    const auto fenetre = ouvrir_fenetre(dossier.dossier());

    const QString reference = texte_de_600();
    QString proposition = reference;
    proposition.replace(QLatin1Char('E'), QLatin1Char('O'));  // reveals all but the E
    fenetre->findChild<QPlainTextEdit*>(QStringLiteral("ref"))->setPlainText(reference);
    auto* propal = fenetre->findChild<QTextEdit*>(QStringLiteral("propal"));
    auto* init = fenetre->findChild<QPushButton*>(QStringLiteral("init"));
    auto* generer = fenetre->findChild<QPushButton*>(QStringLiteral("Générer"));
    auto* soluce = fenetre->findChild<QPlainTextEdit*>(QStringLiteral("soluce"));
    compteur_images compteur;
    // A scroll area's text is painted on its viewport, so the filter goes there and not on soluce.
    soluce->viewport()->installEventFilter(&compteur);

    for (auto _ : etat) {
        etat.PauseTiming();
        QTest::mouseClick(init, Qt::LeftButton);
        propal->setPlainText(proposition);
        // Repaints owed to the two steps above are done here, before avant is read and with the
        // clock stopped; left pending, they would be timed with the click and could pass for its
        // repaint.
        QApplication::processEvents();
        const int avant = compteur.images;
        etat.ResumeTiming();

        QTest::mouseClick(generer, Qt::LeftButton);
        QApplication::processEvents();  // the posted repaints

        etat.PauseTiming();
        if (compteur.images == avant) etat.SkipWithError("window not repainted");
        etat.ResumeTiming();
    }
    // The proposal has O in place of each E, so stars must remain where the E are; none left means
    // the turns did not time the partial check intended.
    if (soluce->toPlainText().count(QLatin1Char('*')) == 0) etat.SkipWithError("nothing left hidden");
}
BENCHMARK(BM_generer_600)->Unit(benchmark::kMillisecond);

}  // namespace
