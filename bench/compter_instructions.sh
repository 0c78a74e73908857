#!/usr/bin/env bash
# "Générer" on a 600-character game with a 10,000-entry journal, window
# closed and open, counted in instructions (valgrind's callgrind: steady on a
# busy machine where durations are not): the instructions of the interface's
# thread from the click to the repainted windows, for the median check, and
# their ratio (goal: 1.5 or less). Qt's painting threads are not counted.
# Usage: bench/compter_instructions.sh [build folder]
set -euo pipefail
racine="$(cd "$(dirname "$0")/.." && pwd)"
construction="${1:-$racine/build-bench}"
export QT_QPA_PLATFORM="${QT_QPA_PLATFORM:-offscreen}"
cmake --build "$construction" --target bench_ui_journal -j 6 >/dev/null

dossier="$(mktemp -d)"
trap 'rm -rf "$dossier"' EXIT

# Instructions of the median check of one case of BM_generer_avec_journal:
# the benchmark counts between its two toggles and writes one profile a
# "Générer". The median leaves out the first check of each window, which
# loads the glyphs and caches the later ones reuse, whatever the number of
# iterations the benchmark chose.
par_verification() {
  local sortie="$dossier/${1//\//_}"
  mkdir "$sortie"
  valgrind --tool=callgrind --collect-atstart=no --callgrind-out-file="$sortie/profil" \
    "$construction/bench/bench_ui_journal" --benchmark_filter="BM_generer_avec_journal/$1/" >/dev/null 2>&1
  # The last profile, written at the exit, holds nothing.
  awk '/^totals:/ && $2 > 0 { print $2 }' "$sortie"/profil.* | sort -n |
    awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'
}

fermee="$(par_verification 10000/0)"
ouverte="$(par_verification 10000/1)"
printf 'instructions par « Générer », journal de 10 000 lignes : fermé %s, ouvert %s, ouvert / fermé : %s\n' \
  "$fermee" "$ouverte" "$(awk -v o="$ouverte" -v f="$fermee" 'BEGIN {printf "%.2f", o / f}')"
