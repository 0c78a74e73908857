#!/usr/bin/env bash
# Makes docs/capture_windows.png: the Windows program of the portable folder
# under Wine, on an X server of its own, in the middle of a game (the one of
# scripts/capture_ecran.sh's main window), after one check. Wine has neither
# "MS Sans Serif" nor "Courier New", which Windows has: for the picture, its
# font replacements give it Liberation Sans and Liberation Mono (metric-
# compatible with Arial and Courier New) in their place.
# Usage: scripts/capture_windows.sh [Windows build folder]
set -euo pipefail
racine="$(cd "$(dirname "$0")/.." && pwd)"
construction="${1:-$racine/build-windows}"
source "$racine/tests/app/x_essai.sh"
portable="$(ls -d "$construction"/livrables/vorel-*/ | head -n 1)"
travail="$(mktemp -d)"
trap 'wineserver -k 2>/dev/null || true; finir_essai' EXIT
demarrer_x "$travail/xvfb.log"
# Wine writes menu entries, icons and file types to $HOME: a home of its own.
export WINEPREFIX="$travail/wine" WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"
export HOME="$travail/maison"
mkdir "$HOME"
wineboot -i >/dev/null 2>&1
for police in "MS Sans Serif=Liberation Sans" "Courier New=Liberation Mono"; do
  wine reg add 'HKCU\Software\Wine\Fonts\Replacements' /v "${police%%=*}" /d "${police#*=}" /f >/dev/null 2>&1
done
wineserver -w
cp -r "$portable" "$travail/vorel"
sqlite3 "$travail/vorel/vorel.mdb" <<'SQL'
UPDATE "données" SET
  "base"    = 'LE PETIT CHAT GRIS DORT SUR LE MUR DU JARDIN, PRÈS DE L''ÉTANG.',
  "result"  = 'L* P**I* CHA* G*I* *O** **R L* *U* *U **R*I*, **È* D* L''*TA**.',
  "propal"  = 'LE PETIT CHAT GROS SORT PAR LA RUE DU JARDIN, PRÈS DU L''ÉTANG.',
  "lettres" = 'AA DDD EEEEE GG IIII LL MM NNN OO PP RRRR SSS TTTT UU É ';
UPDATE "compteurs" SET "nb_lettres" = 39;
SQL
cd "$travail/vorel"
wine ./vorel.exe 2>"$travail/programme.log" &
programme=$!
fenetre="$(fenetres "$titre_principal" | head -n 1)"
[ -n "$fenetre" ] || { cat "$travail/programme.log"; echo "no window"; exit 1; }
sleep 1
cliquer "$fenetre" "$bouton_generer" "$rangee_boutons"
sleep 1
eval "$(xdotool getwindowgeometry --shell "$fenetre")"
import -window root -crop "${WIDTH}x${HEIGHT}+${X}+${Y}" "$racine/docs/capture_windows.png"
echo "docs/capture_windows.png"
{ wineserver -k; wait "$programme"; } 2>/dev/null || true
programme=""
