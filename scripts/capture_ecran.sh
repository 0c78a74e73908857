#!/usr/bin/env bash
# Makes docs/capture_ecran.png: the real program under Xvfb, in the middle
# of a game restored from a copy of the shipped database, after one check.
# Usage: scripts/capture_ecran.sh [build folder]
set -euo pipefail
racine="$(cd "$(dirname "$0")/.." && pwd)"
construction="${1:-$racine/build}"
cmake --build "$construction" --target vorel -j 8 >/dev/null

dossier="$(mktemp -d)"
trap 'rm -rf "$dossier"' EXIT
cp "$construction/app/vorel" "$construction/modele/vorel.mdb" "$dossier/"
sqlite3 "$dossier/vorel.mdb" <<'SQL'
UPDATE "données" SET
  "base"    = 'LE PETIT CHAT GRIS DORT SUR LE MUR DU JARDIN, PRÈS DE L''ÉTANG.',
  "result"  = 'L* P**I* CHA* G*I* *O** **R L* *U* *U **R*I*, **È* D* L''*TA**.',
  "propal"  = 'LE PETIT CHAT GROS SORT PAR LA RUE DU JARDIN, PRÈS DU L''ÉTANG.',
  "lettres" = 'AA DDD EEEEE GG IIII LL MM NNN OO PP RRRR SSS TTTT UU É ';
UPDATE "compteurs" SET "nb_lettres" = 39;
SQL

cat > "$dossier/jouer.sh" <<'JEU'
#!/usr/bin/env bash
set -euo pipefail
"$1/vorel" &
programme=$!
for _ in $(seq 50); do
  fenetre="$(xdotool search --name '^DUVO - Vorel' 2>/dev/null | head -1 || true)"
  [ -n "$fenetre" ] && break
  sleep 0.1
done
[ -n "$fenetre" ] || { kill "$programme"; echo "pas de fenêtre" >&2; exit 1; }
sleep 0.5
# Générer, in window coordinates (its client area starts below the menu bar).
eval "$(xdotool getwindowgeometry --shell "$fenetre")"
xdotool mousemove $((X + 800)) $((Y + 22 + 628)) click 1
sleep 0.5
import -window root -crop "$((WIDTH + 2))x$((HEIGHT + 2))+$((X - 1))+$((Y - 1))" "$1/capture.png"
kill "$programme"
JEU
chmod +x "$dossier/jouer.sh"
xvfb-run -a -s "-screen 0 1100x760x24" "$dossier/jouer.sh" "$dossier"
mkdir -p "$racine/docs"
cp "$dossier/capture.png" "$racine/docs/capture_ecran.png"
echo "docs/capture_ecran.png"
