// Timings of each step of a game on a full-size text (600 characters).
// Operations that change the state work on a copy of a prepared state:
// bm_copie_etat times that copy alone, to be subtracted from them.
#include <benchmark/benchmark.h>

#include <algorithm>

#include "core/initialiser_partie.h"
#include "core/proposition.h"
#include "core/recompter_lettres.h"
#include "core/verifier_proposition.h"
#include "core/verifier_mots.h"
#include "post/bilan_forum.h"
#include "post/message_forum.h"

namespace vorel {
namespace {

constexpr std::size_t taille_pleine = 600;

// `motif` repeated and cut to `taille` characters.
texte repeter(const texte& motif, std::size_t taille) {
    texte t;
    t.reserve(taille);
    while (t.size() < taille) t += motif;
    t.resize(taille);
    return t;
}

const texte& reference() {
    static const texte ref = repeter(
        U"L'ÉTÉ À LA MER, ÇA NOUS PLAÎT BEAUCOUP ! LES ENFANTS JOUENT SUR LA PLAGE "
        U"OÙ L'ON VOIT DES BATEAUX BLEUS ; MAÎTRE CORBEAU, SUR UN ARBRE PERCHÉ, "
        U"TENAIT EN SON BEC UN FROMAGE. NOËL EST LOIN, MAIS L'HIVER REVIENDRA. ",
        taille_pleine);
    return ref;
}

// The same words as the reference, one letter in three right.
const texte& proposition() {
    static const texte propal = [] {
        texte t = reference();
        for (std::size_t i = 0; i < t.size(); ++i) {
            if (est_lettre_jouable(t[i]) && i % 3 != 0) t[i] = t[i] == U'E' ? U'A' : U'E';
        }
        return t;
    }();
    return propal;
}

// A proposal as pasted from the forum: small letters, line breaks, runs of
// spaces, glued question marks and backslashes.
texte proposition_brute(std::size_t taille) {
    return repeter(U"  l'été à la mer?? ça nous\r\nplaît   beaucoup\\ ! c'est quoi ?\n\n", taille);
}

const etat_partie& partie_initialisee() {
    static const etat_partie etat = [] {
        etat_partie e;
        e.ref = reference();
        initialiser_partie(e);
        e.propal = proposition();
        return e;
    }();
    return etat;
}

texte chiffres(int n) {
    const std::string s = std::to_string(n);
    return texte(s.begin(), s.end());
}

// The machine's pace: one bare pass over the 600 characters.
void bm_parcours_nu(benchmark::State& state) {
    const texte& ref = reference();
    for (auto _ : state) {
        benchmark::DoNotOptimize(ref.data());
        benchmark::DoNotOptimize(std::count(ref.begin(), ref.end(), U'*'));
    }
}
BENCHMARK(bm_parcours_nu);

void bm_copie_etat(benchmark::State& state) {
    for (auto _ : state) {
        etat_partie etat = partie_initialisee();
        benchmark::DoNotOptimize(etat);
    }
}
BENCHMARK(bm_copie_etat);

void bm_initialiser_partie(benchmark::State& state) {
    for (auto _ : state) {
        etat_partie etat = partie_initialisee();
        benchmark::DoNotOptimize(initialiser_partie(etat));
    }
}
BENCHMARK(bm_initialiser_partie);

void bm_verifier_mots(benchmark::State& state) {
    for (auto _ : state) {
        etat_partie etat = partie_initialisee();
        benchmark::DoNotOptimize(verifier_mots(etat));
    }
}
BENCHMARK(bm_verifier_mots);

void bm_recompter_lettres(benchmark::State& state) {
    for (auto _ : state) {
        etat_partie etat = partie_initialisee();
        recompter_lettres(etat);
        benchmark::DoNotOptimize(etat);
    }
}
BENCHMARK(bm_recompter_lettres);

void bm_verifier_proposition(benchmark::State& state) {
    for (auto _ : state) {
        etat_partie etat = partie_initialisee();
        benchmark::DoNotOptimize(verifier_proposition(etat));
    }
}
BENCHMARK(bm_verifier_proposition);

// The last two words glued together: the whole walk, then the roll-back.
void bm_verifier_proposition_rejetee(benchmark::State& state) {
    etat_partie depart = partie_initialisee();
    depart.propal[depart.propal.find_last_of(U' ')] = U'S';
    for (auto _ : state) {
        etat_partie etat = depart;
        benchmark::DoNotOptimize(verifier_proposition(etat));
    }
}
BENCHMARK(bm_verifier_proposition_rejetee);

void bm_message_forum(benchmark::State& state) {
    const etat_partie& etat = partie_initialisee();
    for (auto _ : state) {
        benchmark::DoNotOptimize(
            message_forum(etat.soluce, etat.lettres_trouvees, etat.lettres_restantes, etat.lettres));
    }
}
BENCHMARK(bm_message_forum);

void bm_normaliser_proposition(benchmark::State& state) {
    const texte brute = proposition_brute(static_cast<std::size_t>(state.range(0)));
    for (auto _ : state) benchmark::DoNotOptimize(normaliser_proposition(brute));
    state.SetComplexityN(state.range(0));
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(bm_normaliser_proposition)
    ->Arg(60)
    ->Arg(600)
    ->Arg(6'000)
    ->Arg(1'000'000)
    ->Complexity(benchmark::oN);

// "Copier le bilan" with as many players as checks, each named twice in two
// spellings: the totals are found by name, and a search through them grew
// with the square of the players (43 s at 100,000). The fitted complexity
// printed at the end must stay N.
void bm_bilan_forum(benchmark::State& state) {
    const auto joueurs = static_cast<int>(state.range(0));
    journal j;
    for (int tour = 0; tour < 2; ++tour) {
        for (int i = 0; i < joueurs; ++i) {
            const texte nom = (tour ? U"joueur  " : U"Joueur ") + chiffres(i);
            j.push_back({static_cast<int>(j.size()) + 1, U"2024-05-01T14:03:22", U"PROPOSITION", U"AB", U"*", 0,
                         0, nom});
        }
    }
    for (auto _ : state) benchmark::DoNotOptimize(bilan_forum(j));
    state.SetComplexityN(state.range(0));
}
BENCHMARK(bm_bilan_forum)->Arg(1'000)->Arg(10'000)->Arg(100'000)->Unit(benchmark::kMillisecond)->Complexity();

}  // namespace
}  // namespace vorel
