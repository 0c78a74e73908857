// One refresh of the recovery copy beside a journal of 1,000 to 32,000
// checks: what the program spends a few seconds after each change of an
// unsaved game. After a change of the journal the copy is written by the
// save itself, journal and all (second argument 0); after a change of a text
// alone (1), only the texts and the count.
#include <benchmark/benchmark.h>

#include <stdexcept>

#include "store/copie_recuperation.h"
#include "tests/outils/dossier_programme.h"

namespace {

void bm_ecrire_copie(benchmark::State& state) {
    vorel::essai::dossier_programme dossier;
    vorel::etat_partie etat;
    while (etat.ref.size() < 600) etat.ref += U"L'ÉTÉ DÉJÀ CHAUD ";
    etat.ref.resize(600);
    etat.soluce = etat.propal = etat.ref;
    etat.lettres = U"A A A É É É Ç Œ ";
    vorel::journal j;
    for (int i = 1; i <= state.range(0); ++i)
        j.push_back({i, U"2024-05-01T14:03:22", etat.ref, U"LEPETIT", etat.ref, i, 600 - i, U"Joueur"});
    vorel::copie_recuperation copie(dossier.fichier());
    if (!copie.ecrire(etat, j)) throw std::runtime_error("copie");
    int tour = 0;
    for (auto _ : state) {
        // A refresh follows a change: one letter of the reference.
        etat.ref[0] = (++tour % 2) ? U'M' : U'L';
        if (!copie.ecrire(etat, j, state.range(1) != 0)) throw std::runtime_error("copie");
    }
}
BENCHMARK(bm_ecrire_copie)->ArgsProduct({{1'000, 8'000, 32'000}, {0, 1}})->Unit(benchmark::kMillisecond);

}  // namespace
