#!/bin/sh
# Instructions of the journal's save and restore beside their bare SQLite
# floors, counted by callgrind (stable on a loaded machine, where the wall
# time of bench_journal drifts): each measured function is counted alone
# (--toggle-collect) and divided by the number of its calls.
# Usage: bench/compter_journal.sh [build folder, Release with -DVOREL_BENCHMARKS=ON]
set -eu
construction=${1:-build-bench}
banc="$construction/bench/bench_journal"
[ -x "$banc" ] || { echo "$banc manque : construire avec -DVOREL_BENCHMARKS=ON" >&2; exit 1; }
command -v valgrind >/dev/null || { echo "valgrind manque" >&2; exit 1; }
dossier=$(mktemp -d)
trap 'rm -rf "$dossier"' EXIT

# Instructions per call of the function named $2 in the benchmark $1.
compter() {
    sortie="$dossier/callgrind.out"
    valgrind --tool=callgrind --toggle-collect="*::$2(*" --callgrind-out-file="$sortie" \
        "$banc" --benchmark_filter="^$1\$" --benchmark_min_time=0.2 >/dev/null 2>&1
    awk -v cible="::$2(" '
        /^totals:/ { total = $2 }
        /^c?fn=\(/ {
            id = $1; sub(/^c?fn=/, "", id)
            if (NF > 1) { nom = $0; sub(/^c?fn=\([0-9]+\) /, "", nom); noms[id] = nom }
            appel = ($1 ~ /^cfn=/) && index(noms[id], cible) > 0
            next
        }
        /^calls=/ { if (appel) { split($1, c, "="); appels += c[2] } appel = 0 }
        END { if (appels > 0) printf "%.0f\n", total / appels; else print "0" }
    ' "$sortie"
}

rapport() {  # label, measured, floor
    awk -v l="$1" -v a="$2" -v b="$3" 'BEGIN { printf "%s : %.3f M / %.3f M = %.2f\n", l, a / 1e6, b / 1e6, a / b }'
}

for n in 1000 8000 32000; do
    restaurer=$(compter "BM_restaurer_journal/$n" restaurer_journal)
    lecture=$(compter "BM_plancher_lecture/$n" plancher_lecture)
    copiee=$(compter "BM_plancher_lecture_copiee/$n" plancher_lecture_copiee)
    rapport "restaurer le journal, $n lignes / plancher" "$restaurer" "$lecture"
    rapport "restaurer le journal, $n lignes / plancher qui copie les textes" "$restaurer" "$copiee"
    enregistrer=$(compter "BM_enregistrer_une_verification/$n" enregistrer_une)
    ajout=$(compter "BM_plancher_ajout/$n" plancher_ajout)
    rapport "enregistrer une vérification de plus, $n lignes / plancher" "$enregistrer" "$ajout"
done
