// The journal of a long game in the store and in memory, each beside a bare
// SQLite reference doing the least the same work needs: "Enregistrer" after
// one more check at 1,000 to 32,000 rows beside a save that appends its row,
// the start-up restore (and the restore with each text then read once)
// beside SQLite stepping through the rows, the memory a
// check takes in the journal beside its UTF-8 size, and what "Initialiser"
// gives back to the system after a long game. Ratios printed at the end.
// The references open their connection as the program does, without a
// mutex: one thread uses it.
#include <malloc.h>
#include <sqlite3.h>
#include <unistd.h>

#include <benchmark/benchmark.h>

#include <array>
#include <cstdio>
#include <vector>
#include <fstream>
#include <stdexcept>
#include <string>

#include "core/memoire_liberee.h"
#include "rapports.h"
#include "store/demarrer_programme.h"
#include "store/enregistrer_partie.h"
#include "tests/outils/dossier_programme.h"

namespace {

namespace fs = std::filesystem;

constexpr int tailles[] = {1000, 2000, 4000, 8000, 16000, 32000};

// A check of the 600-character game of the other benchmarks: about 1.25 KB of UTF-8.
vorel::entree_journal verification(int numero) {
    vorel::texte proposition;
    while (proposition.size() < 600) proposition += U"LE PETIT CHAT GRIS DORT PRÈS DE L'ÉTANG, SOUS LE VIEUX SAULE. ";
    proposition.resize(600);
    vorel::texte soluce = proposition;
    for (std::size_t i = 0; i < soluce.size(); ++i)
        if (i % 3 != 0 && soluce[i] != U' ' && soluce[i] != U'\'') soluce[i] = U'*';
    return {numero, U"2024-05-01T14:03:22", proposition, U"ÉTÉCH", soluce, 200 + numero % 100, 400 - numero % 100,
            numero % 2 ? U"Zoé" : U""};
}

vorel::journal journal_de(int taille) {
    vorel::journal j;
    j.reserve(static_cast<std::size_t>(taille));
    for (int i = 1; i <= taille; ++i) j.push_back(verification(i));
    return j;
}

vorel::etat_partie partie_600() {
    vorel::etat_partie etat;
    const vorel::entree_journal v = verification(1);
    etat.ref = v.proposition;
    etat.soluce = v.soluce;
    etat.propal = v.proposition;
    etat.lettres = U"A A É É Ç ";
    etat.lettres_restantes = 412;
    return etat;
}

// A copy of the shipped base holding a game and a journal of `taille` checks.
class partie_jouee {
public:
    explicit partie_jouee(int taille) : etat_(partie_600()) {
        vorel::etat_partie lu;
        vorel::demarrage d = demarrer(lu);
        if (vorel::enregistrer_partie(d.base, etat_, journal_de(taille))) throw std::runtime_error("base");
    }

    fs::path fichier() const { return dossier_.fichier(); }
    vorel::etat_partie& etat() { return etat_; }

    vorel::demarrage demarrer(vorel::etat_partie& etat) const {
        auto d = vorel::demarrer_programme(dossier_.dossier(), etat);
        if (!std::holds_alternative<vorel::demarrage>(d)) throw std::runtime_error("base");
        return std::move(std::get<vorel::demarrage>(d));
    }

private:
    vorel::essai::dossier_programme dossier_;
    vorel::etat_partie etat_;
};

// "Enregistrer" as the window calls it. Apart, so that callgrind can count it
// alone (--toggle-collect).
[[gnu::noinline]] bool enregistrer_une(vorel::base_partie& base, vorel::etat_partie& etat, const vorel::journal& j,
                                       const vorel::changements_journal& changements,
                                       vorel::journal_en_fichier& fichier) {
    return !vorel::enregistrer_partie(base, etat, j, changements, fichier);
}

// One check more, then "Enregistrer".
void BM_enregistrer_une_verification(benchmark::State& state) {
    const int taille = static_cast<int>(state.range(0));
    partie_jouee partie(taille);
    vorel::etat_partie etat;
    vorel::demarrage d = partie.demarrer(etat);
    vorel::journal j = std::move(d.journal_restaure.entrees);
    vorel::journal_en_fichier fichier = std::move(d.journal_restaure.fichier);
    vorel::changements_journal changements;
    changements.enregistre(j.size());
    const vorel::entree_journal nouvelle = verification(taille + 1);
    // A first save prepares the statements that the next ones run again, as
    // the floor prepares its own before it is measured (not through
    // enregistrer_une, which callgrind counts).
    if (vorel::enregistrer_partie(d.base, partie.etat(), j, changements, fichier)) state.SkipWithError("save");
    for (auto _ : state) {
        j.push_back(nouvelle);
        if (!enregistrer_une(d.base, partie.etat(), j, changements, fichier)) state.SkipWithError("save");
        changements.enregistre(j.size());
    }
}

// Bare SQLite on a connection opened as the program opens its own (same
// journal mode and synchronous setting: SQLite's defaults, DELETE and FULL):
// in one BEGIN IMMEDIATE ... COMMIT, the game's two rows written and the
// journal's row appended, texts already in UTF-8, each statement prepared
// once and run again, as the program keeps its own.
class plancher_ajout_prepare {
public:
    explicit plancher_ajout_prepare(sqlite3* db) : db_(db) {
        const char* const sql[] = {"BEGIN IMMEDIATE",
                                   "UPDATE \"données\" SET base = ?1, result = ?2, propal = ?1, lettres = ?3",
                                   "UPDATE compteurs SET nb_lettres = ?1",
                                   "INSERT INTO journal VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8)", "COMMIT"};
        for (std::size_t i = 0; i < std::size(sql); ++i)
            sqlite3_prepare_v3(db_, sql[i], -1, SQLITE_PREPARE_PERSISTENT, &s_[i], nullptr);
    }
    ~plancher_ajout_prepare() {
        for (sqlite3_stmt* s : s_) sqlite3_finalize(s);
    }
    plancher_ajout_prepare(const plancher_ajout_prepare&) = delete;
    plancher_ajout_prepare& operator=(const plancher_ajout_prepare&) = delete;

    // Apart, so that callgrind can count it alone (--toggle-collect).
    [[gnu::noinline]] void plancher_ajout(const vorel::entree_journal& v) {
        const auto lier = [](sqlite3_stmt* s, int rang, const std::string& t) {
            sqlite3_bind_text(s, rang, t.data(), static_cast<int>(t.size()), SQLITE_STATIC);
        };
        const auto lancer = [](sqlite3_stmt* s) {
            sqlite3_step(s);
            sqlite3_reset(s);
        };
        lancer(s_[0]);
        lier(s_[1], 1, v.proposition.octets());
        lier(s_[1], 2, v.soluce.octets());
        sqlite3_bind_text(s_[1], 3, "A A É É Ç ", -1, SQLITE_STATIC);
        lancer(s_[1]);
        sqlite3_bind_int(s_[2], 1, 412);
        lancer(s_[2]);
        sqlite3_bind_int(s_[3], 1, v.numero);
        lier(s_[3], 2, v.heure.octets());
        lier(s_[3], 3, v.proposition.octets());
        lier(s_[3], 4, v.lettres_revelees.octets());
        lier(s_[3], 5, v.soluce.octets());
        sqlite3_bind_int(s_[3], 6, v.lettres_trouvees);
        sqlite3_bind_int(s_[3], 7, v.lettres_restantes);
        lier(s_[3], 8, v.joueur.octets());
        lancer(s_[3]);
        lancer(s_[4]);
    }

private:
    sqlite3* db_;
    sqlite3_stmt* s_[5] = {};
};

// The connection of a floor, its page cache filled as the program's is after start-up.
sqlite3* ouvrir_plancher(const fs::path& fichier) {
    sqlite3* db = nullptr;
    sqlite3_open_v2(fichier.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, nullptr);
    sqlite3_exec(db, "SELECT * FROM \"données\"; SELECT * FROM compteurs; SELECT * FROM journal", nullptr, nullptr,
                 nullptr);
    return db;
}

void BM_plancher_ajout(benchmark::State& state) {
    partie_jouee partie(static_cast<int>(state.range(0)));
    sqlite3* db = ouvrir_plancher(partie.fichier());
    const vorel::entree_journal v = verification(static_cast<int>(state.range(0)) + 1);
    {
        plancher_ajout_prepare plancher(db);
        for (auto _ : state) plancher.plancher_ajout(v);
    }
    sqlite3_close_v2(db);
}

// The journal as start-up reads it, in its read transaction; apart, as the floor.
[[gnu::noinline]] vorel::journal restaurer_journal(vorel::base_partie& base) {
    vorel::transaction_sqlite lecture(base.sqlite(), vorel::transaction_sqlite::genre::lecture);
    return vorel::lire_journal_complet(base).entrees;
}

void BM_restaurer_journal(benchmark::State& state) {
    partie_jouee partie(static_cast<int>(state.range(0)));
    vorel::etat_partie etat;
    vorel::demarrage d = partie.demarrer(etat);
    for (auto _ : state) {
        vorel::journal j = restaurer_journal(d.base);
        if (j.size() != static_cast<std::size_t>(state.range(0))) state.SkipWithError("journal");
        // Letting go of it is no part of a restore.
        state.PauseTiming();
        j = {};
        state.ResumeTiming();
    }
}

// Each text of a restored journal read once, as "Copier le bilan" reads them
// all: its bytes are judged well formed then, at their first reading.
[[gnu::noinline]] std::size_t lire_chaque_texte(const vorel::journal& j) {
    std::size_t octets = 0;
    for (const vorel::entree_journal& e : j)
        octets += e.heure.octets().size() + e.proposition.octets().size() + e.lettres_revelees.octets().size() +
                  e.soluce.octets().size() + e.joueur.octets().size();
    return octets;
}

void BM_restaurer_puis_lire_journal(benchmark::State& state) {
    partie_jouee partie(static_cast<int>(state.range(0)));
    vorel::etat_partie etat;
    vorel::demarrage d = partie.demarrer(etat);
    for (auto _ : state) {
        vorel::journal j = restaurer_journal(d.base);
        benchmark::DoNotOptimize(lire_chaque_texte(j));
        state.PauseTiming();
        j = {};
        state.ResumeTiming();
    }
}

// The restore's SELECT, which both floors step through.
constexpr const char* select_journal =
    "SELECT rowid, numero, heure, proposition, lettres_revelees, soluce, lettres_trouvees, lettres_restantes, "
    "joueur FROM journal ORDER BY rowid";

// Bare SQLite stepping through the same SELECT as the restore, in a read
// transaction: each row's four numbers read with sqlite3_column_int64, each of
// its five texts with sqlite3_column_text and sqlite3_column_bytes, nothing
// copied. Apart, so that callgrind can count it alone (--toggle-collect).
[[gnu::noinline]] void plancher_lecture(sqlite3* db) {
    sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr);
    sqlite3_stmt* s = nullptr;
    sqlite3_prepare_v2(db, select_journal, -1, &s, nullptr);
    std::int64_t somme = 0;
    while (sqlite3_step(s) == SQLITE_ROW) {
        for (const int c : {0, 1, 6, 7}) somme += sqlite3_column_int64(s, c);
        for (const int c : {2, 3, 4, 5, 8}) {
            benchmark::DoNotOptimize(sqlite3_column_text(s, c));
            somme += sqlite3_column_bytes(s, c);
        }
    }
    sqlite3_finalize(s);
    sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
    benchmark::DoNotOptimize(somme);
}

// The same, each text copied once into memory of its own: the least a
// restore that keeps the rows after the query needs.
[[gnu::noinline]] std::vector<std::array<std::string, 5>> plancher_lecture_copiee(sqlite3* db) {
    std::vector<std::array<std::string, 5>> lignes;
    sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr);
    sqlite3_stmt* s = nullptr;
    sqlite3_prepare_v2(db, select_journal, -1, &s, nullptr);
    std::int64_t somme = 0;
    while (sqlite3_step(s) == SQLITE_ROW) {
        for (const int c : {0, 1, 6, 7}) somme += sqlite3_column_int64(s, c);
        std::array<std::string, 5>& l = lignes.emplace_back();
        int k = 0;
        for (const int c : {2, 3, 4, 5, 8}) {
            const auto* t = reinterpret_cast<const char*>(sqlite3_column_text(s, c));
            l[static_cast<std::size_t>(k++)].assign(t ? t : "", static_cast<std::size_t>(sqlite3_column_bytes(s, c)));
        }
    }
    sqlite3_finalize(s);
    sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
    benchmark::DoNotOptimize(somme);
    return lignes;
}

void BM_plancher_lecture_copiee(benchmark::State& state) {
    partie_jouee partie(static_cast<int>(state.range(0)));
    sqlite3* db = ouvrir_plancher(partie.fichier());
    for (auto _ : state) {
        auto lignes = plancher_lecture_copiee(db);
        state.PauseTiming();
        lignes = {};
        state.ResumeTiming();
    }
    sqlite3_close_v2(db);
}

void BM_plancher_lecture(benchmark::State& state) {
    partie_jouee partie(static_cast<int>(state.range(0)));
    sqlite3* db = ouvrir_plancher(partie.fichier());
    for (auto _ : state) plancher_lecture(db);
    sqlite3_close_v2(db);
}

std::size_t tas_occupe() {
    const struct mallinfo2 m = mallinfo2();
    return m.uordblks + m.hblkhd;
}

// The heap a journal of 10,000 checks holds, per check, beside the UTF-8 of its texts.
void BM_memoire_par_verification(benchmark::State& state) {
    constexpr int verifications = 10'000;
    for (auto _ : state) {
        const std::size_t avant = tas_occupe();
        vorel::journal j = journal_de(verifications);
        const std::size_t pendant = tas_occupe();
        std::size_t utf8 = 0;
        for (const vorel::entree_journal& e : j)
            utf8 += e.heure.octets().size() + e.proposition.octets().size() + e.lettres_revelees.octets().size() +
                    e.soluce.octets().size() + e.joueur.octets().size();
        state.counters["octets_par_verification"] = static_cast<double>(pendant - avant) / verifications;
        state.counters["utf8_par_verification"] = static_cast<double>(utf8) / verifications;
        state.counters["rapport_a_utf8"] = static_cast<double>(pendant - avant) / static_cast<double>(utf8);
    }
}

// Resident memory, in MB.
double memoire_residente() {
    std::ifstream statm("/proc/self/statm");
    long pages_totales = 0, residentes = 0;
    statm >> pages_totales >> residentes;
    return static_cast<double>(residentes) * static_cast<double>(sysconf(_SC_PAGESIZE)) / 1e6;
}

// A 32,000-check journal read from the file, then let go of as "Initialiser"
// lets go of it: resident memory at its peak, once freed, and once given back.
void BM_memoire_rendue(benchmark::State& state) {
    partie_jouee partie(32'000);
    for (auto _ : state) {
        vorel::rendre_memoire_liberee();  // what the benchmarks before it left
        const double debut = memoire_residente();
        double pic = 0, liberee = 0;
        {
            vorel::etat_partie etat;
            vorel::demarrage d = partie.demarrer(etat);
            pic = memoire_residente();
            d.journal_restaure.entrees = {};
            liberee = memoire_residente();
        }
        vorel::rendre_memoire_liberee();
        state.counters["Mo_debut"] = debut;
        state.counters["Mo_pic"] = pic;
        state.counters["Mo_journal_libere"] = liberee;
        state.counters["Mo_apres_rendue"] = memoire_residente();
    }
}

void tailles_journal(benchmark::internal::Benchmark* b) {
    for (const int t : tailles) b->Arg(t);
    b->Unit(benchmark::kMillisecond);
}

BENCHMARK(BM_enregistrer_une_verification)->Apply(tailles_journal);
BENCHMARK(BM_plancher_ajout)->Apply(tailles_journal);
BENCHMARK(BM_restaurer_journal)->Apply(tailles_journal);
BENCHMARK(BM_restaurer_puis_lire_journal)->Apply(tailles_journal);
BENCHMARK(BM_plancher_lecture)->Apply(tailles_journal);
BENCHMARK(BM_plancher_lecture_copiee)->Apply(tailles_journal);
BENCHMARK(BM_memoire_par_verification)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_memoire_rendue)->Iterations(1)->Unit(benchmark::kMillisecond);

const bool rapports_declares = [] {
    for (const int t : tailles) {
        const std::string n = std::to_string(t);
        vorel::bench::rapporter("enregistrer une vérification de plus, " + n + " lignes / plancher",
                                "BM_enregistrer_une_verification/" + n, "BM_plancher_ajout/" + n);
        vorel::bench::rapporter("restaurer le journal, " + n + " lignes / plancher",
                                "BM_restaurer_journal/" + n, "BM_plancher_lecture/" + n);
        vorel::bench::rapporter("restaurer le journal, " + n + " lignes / plancher qui copie les textes",
                                "BM_restaurer_journal/" + n, "BM_plancher_lecture_copiee/" + n);
        vorel::bench::rapporter("restaurer le journal puis lire chaque texte, " + n + " lignes / plancher",
                                "BM_restaurer_puis_lire_journal/" + n, "BM_plancher_lecture/" + n);
    }
    return true;
}();

}  // namespace

int main(int argc, char* argv[]) {
    vorel::bench::lancer_et_rapporter(argc, argv);
    return 0;
}
