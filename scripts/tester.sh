#!/usr/bin/env bash
# Builds everything and runs the tests, in three phases:
#   1. g++ build in build-essais/ (the benchmarks built too), every test;
#   2. clang build in build-asan/ with AddressSanitizer and UndefinedBehaviorSanitizer,
#      every test under the sanitizers;
#   3. the two fuzz targets of that build together for about a minute, each on a
#      copy of its seed corpus;
#   4. the Windows build in build-windows/ (scripts/construire_windows.sh), its
#      tests, the program and its installer under Wine.
# Each build folder keeps its own options (CMakePresets.json), and none is
# build/, the one scripts/lancer.sh plays the user's game in.
# Exits non-zero when a phase fails.
set -euo pipefail
racine="$(cd "$(dirname "$0")/.." && pwd)"
"$racine/scripts/installer_dependances.sh" tests
jobs="$(nproc)"
[ "$jobs" -gt 8 ] && jobs=8
duree_fuzz=60
sorties="$(mktemp -d)"
trap 'rm -rf "$sorties"' EXIT
bilan=()

# Any error in a sanitized program stops it with a stack trace.
export ASAN_OPTIONS="halt_on_error=1:abort_on_error=0:detect_leaks=1:detect_stack_use_after_return=1:check_initialization_order=1:strict_init_order=1"
export UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1"
# A program that ends through its event loop now runs LeakSanitizer at exit;
# what libdbus keeps for the process's life is not the program's. Read from a
# copy that every user can read: some tests run the program as another user,
# who may not read this clone (a home at mode 0700).
fuites_connues="$(mktemp --suffix=.supp)"
trap 'rm -rf "$sorties" "$fuites_connues"' EXIT
cp "$racine/scripts/fuites_connues.supp" "$fuites_connues"
chmod 644 "$fuites_connues"
export LSAN_OPTIONS="suppressions=$fuites_connues"

# ctest with its output kept, so that its summary line can be repeated at the end.
lancer_tests() {
  local dossier="$1" nom="$2"
  local sortie="$sorties/$nom.log"
  local code=0
  ctest --test-dir "$dossier" --output-on-failure -j "$jobs" 2>&1 | tee "$sortie" || code=$?
  bilan+=("$nom : $(grep -E 'tests passed|tests failed' "$sortie" | tail -n 1)")
  return "$code"
}

phase_1() {
  echo "=== Phase 1 : construction g++ et tests"
  cmake -S "$racine" --preset essais || return 1
  cmake --build "$racine/build-essais" -j "$jobs" || return 1
  lancer_tests "$racine/build-essais" "phase 1 (g++)"
}

phase_2() {
  echo "=== Phase 2 : construction clang avec les sanitizers et tests"
  cmake -S "$racine" --preset sanitizers || return 1
  cmake --build "$racine/build-asan" -j "$jobs" || return 1
  lancer_tests "$racine/build-asan" "phase 2 (clang, sanitizers)"
}

# One fuzz target for duree_fuzz seconds on a copy of its seed corpus, in the
# background; its summary goes to $sorties/<target>.bilan.
fuzzer() {
  local cible="$1" corpus="$2"
  # New inputs and crash files go to a temporary folder, never into the repository.
  local travail
  travail="$(mktemp -d)"
  cp "$racine/fuzz/$corpus/"* "$travail/"
  mkdir "$travail/artefacts"
  local sortie="$sorties/$cible.log"
  local code=0
  # Within the minute, an allocation's report keeps its 8 innermost calls
  # rather than 30, and a freed block stays poisoned for the next 64 MB freed
  # rather than 256, still well above what one input frees: the same faults
  # are caught, with shorter traces, and each input costs less.
  ASAN_OPTIONS="$ASAN_OPTIONS:malloc_context_size=8:quarantine_size_mb=64" \
  "$racine/build-asan/fuzz/$cible" -max_total_time="$duree_fuzz" -print_final_stats=1 \
    -artifact_prefix="$travail/artefacts/" "$travail" >"$sortie" 2>&1 || code=$?
  local executions
  executions="$(awk '/^stat::number_of_executed_units:/ { print $2 }' "$sortie")"
  if [ "$code" -ne 0 ]; then
    tail -n 60 "$sortie"
    echo "$cible a échoué (code $code) ; l'entrée fautive est gardée dans $travail/artefacts/"
    echo "$cible : ÉCHEC après ${executions:-?} entrées" >"$sorties/$cible.bilan"
    return 1
  fi
  rm -rf "$travail"
  echo "$cible : ${executions} entrées exécutées en ${duree_fuzz} s, aucune faute" >"$sorties/$cible.bilan"
}

phase_3() {
  # Both targets at once, each on its own core, within the minute that fuzzing is given.
  echo "=== Phase 3 : fuzz_partie et fuzz_base ensemble pendant ${duree_fuzz} s"
  local code=0
  fuzzer fuzz_partie corpus &
  local partie=$!
  fuzzer fuzz_base corpus_base &
  local base=$!
  wait "$partie" || code=1
  wait "$base" || code=1
  local cible
  for cible in fuzz_partie fuzz_base; do
    cat "$sorties/$cible.bilan"
    bilan+=("phase 3 (fuzz) : $(cat "$sorties/$cible.bilan")")
  done
  return "$code"
}

echec=0
phase_1 || echec=1
# The fuzz target comes from the sanitizer build.
if phase_2; then
  phase_3 || echec=1
else
  echec=1
fi

phase_4() {
  echo "=== Phase 4 : construction pour Windows et tests sous Wine"
  VOREL_JOBS="$jobs" VOREL_WERROR=ON "$racine/scripts/construire_windows.sh" \
    || { bilan+=("phase 4 (Windows, sous Wine) : ÉCHEC de la construction"); return 1; }
  lancer_tests "$racine/build-windows" "phase 4 (Windows, sous Wine)"
}
phase_4 || echec=1

echo "=== Bilan"
printf '%s\n' "${bilan[@]}"
if [ "$echec" -ne 0 ]; then
  echo "ÉCHEC"
  exit 1
fi
echo "Tout est passé."
