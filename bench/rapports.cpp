#include "rapports.h"

#include <cstdio>
#include <map>
#include <vector>

#include <benchmark/benchmark.h>

namespace vorel::bench {

namespace {

struct rapport {
    std::string libelle, numerateur, denominateur;
};

std::vector<rapport>& rapports() {
    static std::vector<rapport> r;
    return r;
}

// Shows the runs as usual and keeps each one's time, the median over the rest.
class rapporteur : public benchmark::ConsoleReporter {
public:
    // Real and CPU time, in seconds.
    std::map<std::string, std::pair<double, double>> temps;

    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& r : runs) {
            if (r.error_occurred) continue;
            // Named as declared: the function and its arguments, without "/repeats:5".
            const std::string nom =
                r.run_name.function_name + (r.run_name.args.empty() ? "" : "/" + r.run_name.args);
            const bool mediane = r.run_type == Run::RT_Aggregate && r.aggregate_name == "median";
            if (mediane || (r.run_type == Run::RT_Iteration && !medianes_.count(nom)))
                temps[nom] = {r.GetAdjustedRealTime() / benchmark::GetTimeUnitMultiplier(r.time_unit),
                              r.GetAdjustedCPUTime() / benchmark::GetTimeUnitMultiplier(r.time_unit)};
            if (mediane) medianes_[nom] = true;
        }
    }

private:
    std::map<std::string, bool> medianes_;
};

}  // namespace

bool rapporter(std::string libelle, std::string numerateur, std::string denominateur) {
    rapports().push_back({std::move(libelle), std::move(numerateur), std::move(denominateur)});
    return true;
}

void lancer_et_rapporter(int argc, char* argv[]) {
    // Repetitions in a random order, each a short while, rather than all of
    // one benchmark then all of the next: a machine that slows down part way
    // through slows both sides of a ratio. A flag given on the command line
    // comes after, and wins.
    static char entrelacer[] = "--benchmark_enable_random_interleaving=true";
    std::vector<char*> arguments(argv, argv + argc);
    arguments.insert(arguments.begin() + 1, entrelacer);
    int nombre = static_cast<int>(arguments.size());
    benchmark::Initialize(&nombre, arguments.data());
    rapporteur r;
    benchmark::RunSpecifiedBenchmarks(&r);
    for (const rapport& x : rapports()) {
        const auto n = r.temps.find(x.numerateur);
        const auto d = r.temps.find(x.denominateur);
        if (n == r.temps.end() || d == r.temps.end() || d->second.first <= 0 || d->second.second <= 0) continue;
        std::printf("%s : %.2f (temps processeur : %.2f)\n", x.libelle.c_str(), n->second.first / d->second.first,
                    n->second.second / d->second.second);
    }
    benchmark::Shutdown();
}

}  // namespace vorel::bench
