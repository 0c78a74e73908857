#!/usr/bin/env bash
# "Générer" on a 600-character game with a 10,000-entry journal, window
# closed and open, counted in instructions (valgrind's callgrind: steady on a
# busy machine where durations are not): the instructions of the interface's
# thread from the click to the repainted windows, per check, and their ratio
# (goal: 1.5 or less). Qt's painting threads are not counted.
# Usage: bench/compter_instructions.sh [build folder]
set -euo pipefail
racine="$(cd "$(dirname "$0")/.." && pwd)"
construction="${1:-$racine/build}"
export QT_QPA_PLATFORM="${QT_QPA_PLATFORM:-offscreen}"
cmake --build "$construction" --target bench_ui_journal -j 6 >/dev/null

dossier="$(mktemp -d)"
trap 'rm -rf "$dossier"' EXIT

# Instructions per check of one case of BM_generer_avec_journal: the
# benchmark counts between its two toggles, once per "Générer".
par_verification() {
  local sortie="$dossier/callgrind.${1//\//_}"
  valgrind --tool=callgrind --collect-atstart=no --callgrind-out-file="$sortie" \
    "$construction/bench/bench_ui_journal" --benchmark_filter="BM_generer_avec_journal/$1/" >/dev/null 2>&1
  local total fonction verifications
  total="$(awk '/^totals:/ {print $2; exit}' "$sortie")"
  fonction="$(grep -m1 -o 'fn=([0-9]*) vorel::fenetre_principale::verifier()' "$sortie" | grep -m1 -o '([0-9][0-9]*)')"
  verifications="$(grep -F -A1 "cfn=$fonction" "$sortie" | awk -F'[= ]' '/^calls=/ {s += $2} END {print s}')"
  echo $((total / verifications))
}

fermee="$(par_verification 10000/0)"
ouverte="$(par_verification 10000/1)"
printf 'instructions par « Générer », journal de 10 000 lignes : fermé %s, ouvert %s, ouvert / fermé : %s\n' \
  "$fermee" "$ouverte" "$(awk -v o="$ouverte" -v f="$fermee" 'BEGIN {printf "%.2f", o / f}')"
