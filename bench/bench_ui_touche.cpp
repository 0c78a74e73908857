// One key typed at the end of a long reference text, from the key press to
// the repainted box: every key hands the whole text to the game.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QPlainTextEdit>
#include <QTest>
#include <QTextCursor>

#include "fenetre_ouverte.h"
#include "partie_600.h"
#include "tests/outils/dossier_programme.h"

namespace {

void BM_touche_reference(benchmark::State& etat) {
    vorel::essai::dossier_programme dossier;
    const auto fenetre = ouvrir_fenetre(dossier.dossier());
    auto* ref = fenetre->findChild<QPlainTextEdit*>(QStringLiteral("ref"));
    QString reference;
    while (reference.size() < etat.range(0)) reference += texte_de_600() + QLatin1Char(' ');
    reference.truncate(static_cast<int>(etat.range(0)));
    ref->setPlainText(reference);
    ref->setFocus();
    ref->moveCursor(QTextCursor::End);
    QApplication::processEvents();

    for (auto _ : etat) {
        QTest::keyClick(ref, Qt::Key_A);
        QApplication::processEvents();  // the posted repaint
        etat.PauseTiming();
        QTest::keyClick(ref, Qt::Key_Backspace);
        QApplication::processEvents();
        etat.ResumeTiming();
    }
    if (ref->toPlainText() != reference) etat.SkipWithError("the text typed did not come back");
}
BENCHMARK(BM_touche_reference)->Arg(600)->Arg(5000)->Unit(benchmark::kMicrosecond);

}  // namespace
