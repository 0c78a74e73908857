// The memory that undo keeps for each accepted check on a 600-character
// game, played in the window: the heap in use after the checks, less the
// same once the undo stack is emptied (the game and its journal stay).
#include <malloc.h>

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTextEdit>
#include <QUndoStack>

#include "fenetre_ouverte.h"
#include "partie_600.h"
#include "tests/outils/dossier_programme.h"

namespace {

std::size_t tas_occupe() {
    const struct mallinfo2 m = mallinfo2();
    return m.uordblks + m.hblkhd;
}

void BM_memoire_annulation(benchmark::State& etat) {
    const int verifications = static_cast<int>(etat.range(0));
    for (auto _ : etat) {
        vorel::essai::dossier_programme dossier;
        const auto fenetre = ouvrir_fenetre(dossier.dossier());
        const QString reference = texte_de_600();
        fenetre->findChild<QPlainTextEdit*>(QStringLiteral("ref"))->setPlainText(reference);
        QTest::mouseClick(fenetre->findChild<QPushButton*>(QStringLiteral("init")), Qt::LeftButton);
        auto* propal = fenetre->findChild<QTextEdit*>(QStringLiteral("propal"));
        auto* generer = fenetre->findChild<QPushButton*>(QStringLiteral("Générer"));
        auto* pile = fenetre->findChild<QUndoStack*>();
        QApplication::processEvents();

        // Each check reveals other letters, as in a game.
        for (int i = 0; i < verifications; ++i) {
            propal->setPlainText(proposition_partielle(reference, i, verifications));
            QTest::mouseClick(generer, Qt::LeftButton);
            QApplication::processEvents();
        }
        if (pile == nullptr || pile->count() != verifications) {
            etat.SkipWithError("checks not on the undo stack");
            break;
        }
        const std::size_t avec = tas_occupe();
        pile->clear();
        const std::size_t sans = tas_occupe();
        etat.counters["octets_par_verification"] =
            static_cast<double>(avec - sans) / static_cast<double>(verifications);
    }
}
BENCHMARK(BM_memoire_annulation)->Arg(50)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
