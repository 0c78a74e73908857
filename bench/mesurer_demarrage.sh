#!/usr/bin/env bash
# Start-up to the first frame: the program, its own main() with everything it
# does before that frame (icon, store, restore), against a bare
# Qt window that looks the same (bench_ui_demarrage_nu), run in turn under the
# same platform, on an empty game and on a played game of 300 journal rows.
# Prints the medians of the wall time, of the peak resident memory and of the
# instructions to the first paint (valgrind's callgrind, steady on a busy
# machine), and each one's ratio to the bare window (goal: 1.05 or less).
# The program reads the journal with the game, before its first frame, in
# the same read transaction; Qt's translation and the icon's large sizes come
# right after that frame: the played game is also measured up to their end.
# The bare window that reads the same game with SQLite and nothing else shows
# how much of the program's ratio the store alone takes (its "plancher"); the
# last two lines give the program against that floor (goal: 1.03 or less in
# instructions, under xcb too).
# Each platform of QT_QPA_PLATFORM in turn (both by default: offscreen, then
# xcb on an Xvfb server of the script's own, where the window system takes
# what offscreen never asks for, such as the window icon).
# Usage: bench/mesurer_demarrage.sh [build folder] [runs] [runs under valgrind]
set -euo pipefail
racine="$(cd "$(dirname "$0")/.." && pwd)"
construction="${1:-$racine/build-bench}"
essais="${2:-21}"
essais_instructions="${3:-3}"
plateformes="${QT_QPA_PLATFORM:-offscreen xcb}"
cmake --build "$construction" --target bench_ui_demarrage bench_ui_demarrage_nu bench_ui_demarrage_nu_base vorel_mdb \
  -j 6 >/dev/null

dossier="$(mktemp -d)"
xvfb=""
trap 'rm -rf "$dossier"; if [ -n "$xvfb" ]; then kill "$xvfb"; fi' EXIT

# The program reads the vorel.mdb of its own folder: one copy of it per game.
mkdir "$dossier/vide" "$dossier/jouee"
for partie in vide jouee; do
  cp "$construction/modele/vorel.mdb" "$construction/bench/bench_ui_demarrage" "$dossier/$partie/"
done
# A game of 600 characters half found, checked 300 times.
phrase="LE PETIT CHAT GRIS DORT PRÈS DE L''ÉTANG, SOUS LE VIEUX SAULE. "
sqlite3 -bail "$dossier/jouee/vorel.mdb" "
  CREATE TEMP TABLE t AS SELECT substr(replace(printf('%.*c', 10, 'x'), 'x', '$phrase'), 1, 600) AS ref;
  UPDATE \"données\" SET base = (SELECT ref FROM t),
    result = (SELECT replace(replace(replace(ref, 'E', '*'), 'A', '*'), 'S', '*') FROM t),
    propal = (SELECT replace(ref, 'E', 'O') FROM t), lettres = 'AAAEEESSS';
  UPDATE compteurs SET nb_lettres = 180;
  WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 300)
  INSERT INTO journal SELECT i, '2024-05-01T14:03:22', replace(ref, 'E', 'O'), 'LEPETIT',
    replace(replace(ref, 'E', '*'), 'A', '*'), 7 + i, 400 - i, 'Joueur ' || i FROM n, t;"

# The bare window twice: empty, and showing the played game's texts.
sqlite3 "$dossier/jouee/vorel.mdb" 'SELECT base FROM "données"; SELECT result FROM "données";
  SELECT propal FROM "données"; SELECT lettres FROM "données"; SELECT nb_lettres FROM compteurs;' \
  >"$dossier/textes_joues"
# jouee_apres: the played game up to the end of what its first paint queued,
# the translation's read and the icon's large sizes.
# nu_base_*: the bare window showing a game read with SQLite alone, the floor
# of any start that restores its game from the store.
noms=(nu nu_textes nu_base_vide nu_base_jouee vide jouee jouee_apres)
# Runs one of them, under the command given (valgrind) if any. <name> [command...]
lancer() {
  local nom="$1"
  shift
  case "$nom" in
    nu) "$@" "$construction/bench/bench_ui_demarrage_nu" ;;
    nu_textes) "$@" "$construction/bench/bench_ui_demarrage_nu" "$dossier/textes_joues" ;;
    nu_base_*) "$@" "$construction/bench/bench_ui_demarrage_nu_base" "$dossier/${nom#nu_base_}/vorel.mdb" ;;
    jouee_apres) env VOREL_APRES_PREMIERE_IMAGE=1 "$@" "$dossier/jouee/bench_ui_demarrage" ;;
    *) "$@" "$dossier/$nom/bench_ui_demarrage" ;;
  esac
}

mediane() { sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }

# Wall time in µs, then the peak memory in kB that the program prints at its first frame.
mesurer() {
  local debut fin sortie
  debut=$(date +%s%N)
  sortie="$(lancer "$1" 2>/dev/null)"
  fin=$(date +%s%N)
  echo "$(((fin - debut) / 1000)) $(awk '/^VmHWM/ { print $2 }' <<<"$sortie")"
}

# Measures every run on the platform given, then prints its table. <platform>
mesurer_plateforme() {
  export QT_QPA_PLATFORM="$1"
  unset temps memoire instructions
  declare -A temps memoire instructions
  for _ in $(seq "$essais"); do
    for nom in "${noms[@]}"; do
      read -r t m < <(mesurer "$nom")
      temps[$nom]+="$t "
      memoire[$nom]+="$m "
    done
  done
  # Under xcb a thread of Qt's forks to start D-Bus: only the program itself is counted.
  if command -v valgrind >/dev/null; then
    for _ in $(seq "$essais_instructions"); do
      for nom in "${noms[@]}"; do
        n=$(lancer "$nom" valgrind --tool=callgrind --callgrind-out-file=/dev/null --child-silent-after-fork=yes 2>&1 >/dev/null |
          awk '/Collected :/ { print $NF }')
        instructions[$nom]+="$n "
      done
    done
  fi

  med() { tr ' ' '\n' <<<"$1" | grep . | mediane; }
  printf 'plateforme %s, %d essais chacun (%d sous valgrind), médianes\n' \
    "$QT_QPA_PLATFORM" "$essais" "$essais_instructions"
  printf '%-32s %10s %10s %10s\n' "" "ms" "Mo" "M instr."
  declare -A libelles=([nu]="fenêtre nue" [nu_textes]="fenêtre nue, textes joués"
    [nu_base_vide]="fenêtre nue + SQLite, vide" [nu_base_jouee]="fenêtre nue + SQLite, jouée"
    [vide]="vorel, partie vide" [jouee]="vorel, partie jouée" [jouee_apres]="vorel, partie jouée, après l'image")
  for nom in "${noms[@]}"; do
    awk -v l="${libelles[$nom]}" -v t="$(med "${temps[$nom]}")" -v m="$(med "${memoire[$nom]}")" \
        -v n="$(med "${instructions[$nom]:-0}")" \
        'BEGIN { printf "%-32s %10.1f %10.1f %10.1f\n", l, t / 1000, m / 1024, n / 1e6 }'
  done
  # <label> <program> <bare window>
  rapport() {
    awk -v l="$1" \
        -v t="$(med "${temps[$2]}")" -v tn="$(med "${temps[$3]}")" \
        -v m="$(med "${memoire[$2]}")" -v mn="$(med "${memoire[$3]}")" \
        -v n="$(med "${instructions[$2]:-0}")" -v nn="$(med "${instructions[$3]:-0}")" \
        'BEGIN { printf "%-32s %10.2f %10.2f %10.2f\n", l, t / tn, m / mn, (nn > 0 ? n / nn : 0) }'
  }
  rapport "rapport, partie vide" vide nu
  rapport "rapport, partie jouée" jouee nu_textes
  rapport "  (à la fenêtre nue vide)" jouee nu
  rapport "  (traduction et icône lues)" jouee_apres nu_textes
  rapport "plancher SQLite, partie vide" nu_base_vide nu
  rapport "plancher SQLite, partie jouée" nu_base_jouee nu_textes
  rapport "vorel / plancher, partie vide" vide nu_base_vide
  rapport "vorel / plancher, partie jouée" jouee nu_base_jouee
  echo "(but : 1,05 ou moins dans chaque colonne)"
}

. "$racine/scripts/outils_x.sh"
for plateforme in $plateformes; do
  if [ "$plateforme" = xcb ] && [ -z "$xvfb" ]; then
    demarrer_x "$dossier/xvfb.log"
  fi
  mesurer_plateforme "$plateforme"
done
