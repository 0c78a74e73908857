// The start-up restore and one save of a 600-character game, each beside a
// bare SQLite reference doing the least the same work needs.
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <filesystem>
#include <stdexcept>
#include <string>

#include "store/demarrer_programme.h"
#include "store/enregistrer_partie.h"
#include "tests/outils/dossier_programme.h"

namespace {

namespace fs = std::filesystem;

// A 600-character game, accents and all, saved in a fresh copy of the shipped base.
class dossier_partie {
public:
    // Fills the state by hand, then saves it through the program's own start-up and save, so that
    // the benchmarks meet a real game file. `lu` and `d` are local and are gone before a benchmark
    // starts the program on that folder again. A failed start or save throws, so nothing is timed
    // on a base without the game.
    dossier_partie() {
        etat_.ref.clear();
        while (etat_.ref.size() < 600) etat_.ref += U"L'ÉTÉ DÉJÀ CHAUD ";
        // The phrase has 17 characters and is added whole: 36 of them make 612, and the cut brings
        // that to 600.
        etat_.ref.resize(600);
        etat_.soluce = etat_.ref;
        etat_.propal = etat_.ref;
        etat_.lettres = U"A A A É É É Ç Œ ";
        etat_.lettres_restantes = 412;
        vorel::etat_partie lu;
        vorel::demarrage d = demarrer(lu);
        if (vorel::enregistrer_partie(d.base, etat_, {})) throw std::runtime_error("base");
    }

    const fs::path& dossier() const { return dossier_.dossier(); }
    fs::path fichier() const { return dossier_.fichier(); }
    vorel::etat_partie& etat() { return etat_; }

    // Turns any start other than a successful one into an exception, so callers get the opened
    // base itself. The move takes it out of the local variant, which ends with this call.
    vorel::demarrage demarrer(vorel::etat_partie& etat) const {
        auto d = vorel::demarrer_programme(dossier(), etat);
        if (!std::holds_alternative<vorel::demarrage>(d)) throw std::runtime_error("base");
        return std::move(std::get<vorel::demarrage>(d));
    }

private:
    vorel::essai::dossier_programme dossier_;
    vorel::etat_partie etat_;
};

void BM_demarrer_programme(benchmark::State& state) {
    dossier_partie dossier;
    for (auto _ : state) {
        vorel::etat_partie etat;
        // `d` ends with each pass, inside the timed loop, so letting go of the base is timed as
        // well, like the close in the reference below.
        auto d = vorel::demarrer_programme(dossier.dossier(), etat);
        benchmark::DoNotOptimize(d);
        benchmark::DoNotOptimize(etat.ref.data());
    }
}
BENCHMARK(BM_demarrer_programme);

// Open, one query reading the four texts and the count, close.
void BM_reference_lecture_sqlite(benchmark::State& state) {
    dossier_partie dossier;
    const std::string fichier = dossier.fichier().string();
    for (auto _ : state) {
        sqlite3* db = nullptr;
        sqlite3_open_v2(fichier.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr);
        sqlite3_stmt* s = nullptr;
        // The join has no condition and each table is read for its first row only, so a single
        // step brings the texts and the count together.
        sqlite3_prepare_v2(db, "SELECT base, result, propal, lettres, nb_lettres FROM \"données\", compteurs",
                           -1, &s, nullptr);
        sqlite3_step(s);
        benchmark::DoNotOptimize(sqlite3_column_text(s, 0));
        sqlite3_finalize(s);
        sqlite3_close_v2(db);
    }
}
BENCHMARK(BM_reference_lecture_sqlite);

void BM_enregistrer_partie(benchmark::State& state) {
    dossier_partie dossier;
    vorel::etat_partie lu;
    // Started once, outside the loop: the passes time the save alone, on a base that stays open.
    vorel::demarrage d = dossier.demarrer(lu);
    for (auto _ : state) benchmark::DoNotOptimize(vorel::enregistrer_partie(d.base, dossier.etat(), {}));
}
BENCHMARK(BM_enregistrer_partie);

// The same two rows in one transaction, texts already in UTF-8, no checks.
void BM_reference_ecriture_sqlite(benchmark::State& state) {
    dossier_partie dossier;
    sqlite3* db = nullptr;
    sqlite3_open_v2(dossier.fichier().c_str(), &db, SQLITE_OPEN_READWRITE, nullptr);
    std::string texte;
    while (texte.size() < 600) texte += "L'ETE DEJA CHAUD ";
    // Plain ASCII, so 600 bytes are 600 characters and the cut cannot split one.
    texte.resize(600);
    for (auto _ : state) {
        sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
        sqlite3_stmt* s = nullptr;
        sqlite3_prepare_v2(db, "UPDATE \"données\" SET base = ?1, result = ?1, propal = ?1, lettres = ?2",
                           -1, &s, nullptr);
        // SQLITE_STATIC makes SQLite keep the pointer without copying the text. `texte` must
        // therefore stay unchanged until the statement is finalized, which each pass does before
        // its commit.
        sqlite3_bind_text(s, 1, texte.data(), static_cast<int>(texte.size()), SQLITE_STATIC);
        sqlite3_bind_text(s, 2, "A A A ", -1, SQLITE_STATIC);
        sqlite3_step(s);
        sqlite3_finalize(s);
        // The commit belongs to each pass: the next BEGIN would be refused inside a transaction
        // still open.
        sqlite3_exec(db, "UPDATE compteurs SET nb_lettres = 412; COMMIT", nullptr, nullptr, nullptr);
    }
    sqlite3_close_v2(db);
}
BENCHMARK(BM_reference_ecriture_sqlite);

}  // namespace
