#!/usr/bin/env bash
# Makes the README's screenshots with the real program under Xvfb, each on a
# game restored from a copy of the template "vorel.mdb":
#   docs/capture_ecran.png    the main window in the middle of a game, after one check;
#   docs/capture_journal.png  the journal window, opened from its keys, on a
#                             1280 x 1024 screen, the next player being typed;
#   docs/capture_apercu.png   the preview of its recap, opened from its keys;
#   docs/capture_portable.png the whole screen of a 1366 x 768 laptop at 125 %,
#                             under a window manager, the journal open.
# Usage: scripts/capture_ecran.sh [build folder]
set -euo pipefail
racine="$(cd "$(dirname "$0")/.." && pwd)"
construction="${1:-$racine/build}"
cmake --build "$construction" --target vorel -j 8 >/dev/null
mkdir -p "$racine/docs"

travail="$(mktemp -d)"
trap 'rm -rf "$travail"' EXIT

# The program and a copy of the template, holding the game given as SQL on stdin.
preparer() {
  local dossier="$travail/$1"
  mkdir "$dossier"
  cp "$construction/app/vorel" "$construction/modele/vorel.mdb" "$dossier/"
  sqlite3 "$dossier/vorel.mdb"
}

# Runs the program of folder $1 on its own X server of size $2; the script
# $3, run there with the main window's id in $fenetre, writes capture.png.
# $4, when given, is the scale of the screen, and a window manager frames
# the windows. The program keeps its windows' places in the folder, never
# in the user's settings.
photographier() {
  local dossier="$travail/$1" echelle="${4:-}"
  cat > "$dossier/jouer.sh" <<JEU
#!/usr/bin/env bash
set -euo pipefail
. "$racine/scripts/outils_x.sh"
. "$construction/genere/essais/faits_fenetre.sh"
if [ -n "$echelle" ]; then
  HOME="$dossier" openbox &
  gestionnaire=\$!
  attendre_gestionnaire
  export QT_SCALE_FACTOR="$echelle"
fi
XDG_CONFIG_HOME="$dossier/reglages" "$dossier/vorel" &
programme=\$!
trap 'kill "\$programme" \${gestionnaire:-}' EXIT
fenetre="\$(premiere_fenetre "\$titre_principal")"
sleep 0.5
cd "$dossier"
$3
JEU
  chmod +x "$dossier/jouer.sh"
  xvfb-run -a -s "-screen 0 $2x24" "$dossier/jouer.sh"
}

preparer principale <<'SQL'
UPDATE "données" SET
  "base"    = 'LE PETIT CHAT GRIS DORT SUR LE MUR DU JARDIN, PRÈS DE L''ÉTANG.',
  "result"  = 'L* P**I* CHA* G*I* *O** **R L* *U* *U **R*I*, **È* D* L''*TA**.',
  "propal"  = 'LE PETIT CHAT GROS SORT PAR LA RUE DU JARDIN, PRÈS DU L''ÉTANG.',
  "lettres" = 'AA DDD EEEEE GG IIII LL MM NNN OO PP RRRR SSS TTTT UU É ';
UPDATE "compteurs" SET "nb_lettres" = 39;
SQL
# Générer; the crop keeps the window's frame.
photographier principale 1100x760 '
cliquer "$fenetre" "$bouton_generer" "$rangee_boutons"
sleep 0.5
eval "$(xdotool getwindowgeometry --shell "$fenetre")"
import -window root -crop "$((WIDTH + 2))x$((HEIGHT + 2))+$((X - 1))+$((Y - 1))" capture.png'
cp "$travail/principale/capture.png" "$racine/docs/capture_ecran.png"
echo "docs/capture_ecran.png"

partie_journal="$(cat <<'SQL'
UPDATE "données" SET
  "base"    = 'LE PETIT CHAT GRIS DORT SUR LE MUR DU JARDIN, PRÈS DE L''ÉTANG.',
  "result"  = 'LE PETIT CHAT G*I* *O** **R LE MU* DU JA*DIN, PRÈ* DE L''ÉTANG.',
  "propal"  = 'LE PETIT CHAT GROS SORT PAR LE MUR DU JARDIN, PRÈS DE L''ÉTANG.',
  "lettres" = 'D G II O RRRR S T U ';
UPDATE "compteurs" SET "nb_lettres" = 12;
INSERT INTO "journal" VALUES
  (1, '2024-05-01T20:14:05', 'LA PETIT CHAT GROS SORT PAR LA RUE DU JARDIN, PRÈS DU L''ÉTANG.',
   'LPETITCHAT', 'L* PETIT CHAT G*I* *O** **R L* *U* *U **R*I*, **È* D* L''*TA**.', 10, 39, 'Zoé'),
  (2, '2024-05-01T21:02:47', 'LE PETIT CHAT BLEU VOLE PAR LE MUR DU LAPIN, PRÈS DE L''ÉTANG.',
   'EELLEMUDUNPRSDELTNG', 'LE PETIT CHAT G*I* *O** **R LE MU* DU *A**IN, PRÈ* DE L''ÉTANG.', 19, 20, 'Max'),
  (3, '2024-05-02T08:31:12', 'LE PETIT CHAT NOIR FILE SOUS LE MUR DU JARDIN, PRÈS DE L''ÉTANG.',
   'JD', 'LE PETIT CHAT G*I* *O** **R LE MU* DU JA*DIN, PRÈ* DE L''ÉTANG.', 2, 12, '');
SQL
)"
preparer journal <<<"$partie_journal"
# "Journal des vérifications…" from its keys, Ctrl+Alt+J, then the recap's
# preview from its own, Ctrl+Alt+P.
photographier journal 1280x1024 '
xdotool windowfocus --sync "$fenetre" key ctrl+alt+j
journal="$(premiere_fenetre "^Journal des vérifications$")"
sleep 0.5
xdotool windowfocus --sync "$journal" type "Léa"
sleep 0.3
import -window "$journal" capture.png
xdotool key ctrl+alt+p
apercu="$(premiere_fenetre "^Aperçu du bilan$")"
sleep 0.5
import -window "$apercu" apercu.png'
cp "$travail/journal/capture.png" "$racine/docs/capture_journal.png"
cp "$travail/journal/apercu.png" "$racine/docs/capture_apercu.png"
echo "docs/capture_journal.png"
echo "docs/capture_apercu.png"

# The journal on a laptop's screen: no side of the main window has room, so
# it opens over the reference and the found text, clear of the proposal,
# the buttons and the counts.
preparer portable <<<"$partie_journal"
photographier portable 1366x768 '
xdotool windowfocus --sync "$fenetre" key ctrl+alt+j
journal="$(premiere_fenetre "^Journal des vérifications$")"
sleep 0.8
import -window root capture.png' 1.25
cp "$travail/portable/capture.png" "$racine/docs/capture_portable.png"
echo "docs/capture_portable.png"
