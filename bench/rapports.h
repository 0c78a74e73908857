#pragma once

#include <string>

namespace vorel::bench {

// After every benchmark has run, prints `libelle` and the ratio of the real
// time, and of the CPU time, of the run named `numerateur` to that of
// `denominateur` (their medians when repeated), as a figure that a busy
// machine moves little.
// Returns true, so that a benchmark file declares it at namespace scope.
bool rapporter(std::string libelle, std::string numerateur, std::string denominateur);

// The benchmarks' run, the declared ratios printed after it.
void lancer_et_rapporter(int argc, char* argv[]);

}  // namespace vorel::bench
