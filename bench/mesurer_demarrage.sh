#!/usr/bin/env bash
# Start-up to the first shown window: the program's window against a bare Qt
# window with the same widgets, run alternately under the same platform.
# Prints the medians in milliseconds and their ratio (goal: 1.3 or less).
# Usage: bench/mesurer_demarrage.sh [build folder] [runs]
set -euo pipefail
racine="$(cd "$(dirname "$0")/.." && pwd)"
construction="${1:-$racine/build}"
essais="${2:-21}"
export QT_QPA_PLATFORM="${QT_QPA_PLATFORM:-offscreen}"
cmake --build "$construction" --target bench_ui_demarrage bench_ui_demarrage_nu vorel_mdb -j 8 >/dev/null

dossier="$(mktemp -d)"
trap 'rm -rf "$dossier"' EXIT
cp "$construction/modele/vorel.mdb" "$dossier/"

duree_ms() {
  local debut fin
  debut=$(date +%s%N)
  "$@" >/dev/null 2>&1
  fin=$(date +%s%N)
  echo $(((fin - debut) / 1000))
}

mediane() { sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }

programme=()
nu=()
for _ in $(seq "$essais"); do
  programme+=("$(duree_ms "$construction/bench/bench_ui_demarrage" "$dossier")")
  nu+=("$(duree_ms "$construction/bench/bench_ui_demarrage_nu")")
done
m_programme=$(printf '%s\n' "${programme[@]}" | mediane)
m_nu=$(printf '%s\n' "${nu[@]}" | mediane)
awk -v p="$m_programme" -v n="$m_nu" -v k="$essais" -v plateforme="$QT_QPA_PLATFORM" 'BEGIN {
  printf "plateforme %s, %d essais chacun, médianes\n", plateforme, k
  printf "fenêtre nue      %7.1f ms\n", n / 1000
  printf "fenêtre vorel    %7.1f ms\n", p / 1000
  printf "rapport          %7.2f (but : 1,3 ou moins)\n", p / n
}'
